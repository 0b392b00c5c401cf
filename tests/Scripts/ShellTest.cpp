/*
 * Plays the whole shell as a user would: start-up, hub, toys, options bar, sharing, advertising,
 * rating and quitting, followed by the reading of the configuration file. Most tests seed the
 * settings or the device, call Boot, then drive the app with taps, keys and waits, and read the
 * result from the controller, the stored settings and the fake device's records. Settings that
 * start-up reads must be written before Boot, whereas thresholds on the controller can be changed
 * only after it. TapOn waits until the controller is ready again, so tests that need to catch an
 * animation or a launch halfway use Tap or CreaScena instead.
 */
#include <climits>
#include <list>
#include <set>

#include "Art/sounds/Sounds.h"
#include "Engine/input/InputFeed.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/shell/BarraOpzioni.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/shell/hub/ContatoreGiorni.h"
#include "tests/Scripts/ShellFixture.h"

namespace Testing {
namespace {

using namespace Shell;
using ShellTest = ShellFixture;

TEST_F(ShellTest, AFirstStartStoresTheDefaultsAndContactsNobody) {
    Boot();
    // The fallback of -1 tells a stored value from a missing key; without it an absent
    // visualizzaTocchi could pass for a stored 0.
    EXPECT_EQ(Settings::GetInt("volume", -1), 1);
    EXPECT_EQ(Settings::GetInt("vibrazione", -1), 1);
    EXPECT_EQ(Settings::GetInt("visualizzaTocchi", -1), 0);
    EXPECT_EQ(Settings::GetInt("accensioni"), 1);
    EXPECT_TRUE(device.keptAwake);
    EXPECT_FALSE(device.ads.IsInitialized());
    EXPECT_FALSE(IsShown("Fader") || IsShown("NotaDiVersione") || IsShown("Valutazione"));

    Wait(1);
    // A draft may come before the finished picture.
    for (int i = 0; i < 30; ++i) runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    // With IfChanged a frame reports false when there was nothing new to draw, so an animation
    // left running in the hub would fail here.
    EXPECT_FALSE(runtime.Frame(frameSeconds, Runtime::Picture::IfChanged)) << "the hub is at rest";
}

TEST_F(ShellTest, ALaterStartReadsTheStoreAndNotesAnUpdate) {
    // Only the volume and an old version are stored. This is therefore no first start, and the
    // missing vibrazione reads as off instead of getting the first-start default of 1.
    Settings::SetInt("volume", 0);
    Settings::SetString("CurrentVersion", "0.9");
    Boot();
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    EXPECT_FALSE(controller->vibrazione);
    EXPECT_EQ(Settings::GetString("CurrentVersion"), VersioneApp());
    ASSERT_TRUE(IsShown("NotaDiVersione"));
    Shot("version");
    TapOn("ChiudiNota");
    EXPECT_FALSE(IsShown("NotaDiVersione"));
}

TEST_F(ShellTest, OddValuesInTheStoreStartOnTheDefaultsAndTheCountStaysAtItsLargest) {
    const std::filesystem::path file = Folders::Current().user / "settings.json";
    // The file is written by hand because the typed setters could not store a boolean, a string or
    // a list under these keys. The launch count is already the largest int, so adding one more
    // would overflow.
    WriteFileAtomically(file, R"({"volume": true, "vibrazione": "on", "visualizzaTocchi": [1],
                                  "accensioni": 2147483647})");
    Settings::Open(file);
    Boot();
    EXPECT_TRUE(controller->volume && controller->vibrazione);
    EXPECT_FALSE(controller->visualizzaTocchi);
    EXPECT_EQ(controller->accensioni, INT_MAX);
    for (const char* key : {"\"volume\"", "\"vibrazione\"", "\"visualizzaTocchi\""})
        EXPECT_EQ(log.Count(key), 1) << key;
    // The defaults replace the odd values in the store too, so the next start finds proper
    // numbers.
    EXPECT_EQ(Settings::GetInt("volume"), 1);
    EXPECT_EQ(Settings::GetInt("visualizzaTocchi", -1), 0);
}

TEST_F(ShellTest, ATapOpensAToyAndTheBackKeyLeadsOut) {
    Boot();
    const int seed = controller->seedRandom;
    const Handle<Camera> hubCamera = Camera::Main();
    TapOn("Blank");
    ASSERT_TRUE(controller->scenaAttiva);
    // The hub's camera is only put to rest while a toy is open. The same one has to be the main
    // camera again after the return.
    EXPECT_FALSE(hubCamera->IsLive());
    EXPECT_EQ(controller->seedRandom, seed + 1);
    EXPECT_EQ(device.analytics, std::vector<std::string>{"gioco_Blank"});

    Press(Key::Back);
    EXPECT_FALSE(controller->scenaAttiva);
    EXPECT_EQ(Camera::Main(), hubCamera);
    // The first Back in the hub only shows a notice. Three seconds later it has expired, so the
    // next Back shows a new one, and only another Back soon after that quits.
    Press(Key::Back), Wait(1);
    Shot("exit");
    Wait(2), Press(Key::Back);
    EXPECT_FALSE(Runtime::IsQuitRequested()) << "the first notice has gone by now";
    Press(Key::Back);
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(ShellTest, TheReturnUndoesWhatAToyLeftBehind) {
    Boot();
    TapOn("Blank");
    // Everything set here differs from the value expected after the return, for instance a physics
    // step of 0.01 against 0.02, so a setting that is not restored shows up. With the time scale
    // at 0, the way back must not depend on scaled time either.
    Time::SetScale(0);
    Time::SetPhysicsStep(0.01f);
    Physics::SetGravity({});
    Physics2D::SetGravity({5, 0});
    Physics::SetLayersCollide(0, 8, false);
    Input::SetMultiTouch(false);
    Play(Art::Sounds::Wind());
    // Created outside the toy's own root, so removing that root alone would not take it away. The
    // handle turns false once the object is destroyed.
    const Handle<Object> stray = Object::Create("Stray");
    controller->CambiaVisualizzazioneTocchi(true);

    Press(Key::Back);
    EXPECT_EQ(Time::PhysicsStep(), 0.02f);
    EXPECT_EQ(Physics::Gravity(), Physics::defaultGravity);
    EXPECT_EQ(Physics2D::Gravity(), Physics2D::defaultGravity);
    EXPECT_TRUE(Physics::LayersCollide(0, 8));
    EXPECT_TRUE(Input::IsMultiTouchOn());
    EXPECT_EQ(Audio::SoundsPlaying(), 0);
    EXPECT_EQ(AudioManager::Instance()->maxSuoniContemporanei, 6);
    EXPECT_FALSE(stray);
    // The touch visualiser belongs to the shell and must survive the clearing that removes the
    // stray object.
    EXPECT_TRUE(controller->visualizzatoreTocco);
    TapOn("Blank");
    EXPECT_TRUE(controller->scenaAttiva);
}

TEST_F(ShellTest, NoRequestLeavesItBlocked) {
    Avvia();
    // Boot would wait until start-up has finished. Here the wait ends as soon as the launch has
    // been counted, with the loader still in play.
    WaitUntil([] { return Controller::IsCreato() && Controller::Instance()->accensioni > 0; });
    controller = Controller::Instance();
    // So that start-up comes to hide the loader just as this launch is showing it.
    Wait(0.85);
    controller->CreaScena("Blank");
    // Asked for while the toy is still launching. The toy is expected to be open afterwards, so
    // this second request has to give way without blocking the first.
    controller->CreaScena("MENU");
    Settle();
    EXPECT_TRUE(controller->scenaAttiva);

    // An unknown name is logged once and leads back to the hub, with the options bar hidden,
    // instead of leaving the loader up.
    controller->CreaScena("Nothing of the kind");
    Settle();
    EXPECT_EQ(log.Count("Nothing of the kind"), 1);
    EXPECT_TRUE(controller->menu->IsActive());
    EXPECT_FALSE(controller->opzioni->IsActive());
}

TEST_F(ShellTest, ALongHubScrollsWithoutOpeningAnythingAndKeepsItsPlace) {
    // Constructing a Giocattolo is enough to put it on the shelves, so all of them must exist
    // before Boot and live until the end of the test. A list builds them in place and does not
    // move them as it grows.
    std::list<Giocattolo> more;
    for (int i = 0; i < 130; ++i)
        more.emplace_back(Giocattolo::Scheda{fmt::format("Blank{:03}", i), "Blank", {}, -99},
                          BuildBlankToy);
    Boot();
    const Handle<UiRect> wall = Find<ScrollView>()->content;
    // The flick starts on a toy's own button, so the press must turn into a scroll and not open
    // the toy.
    Flick(Scene::Find("Blank"), Spot(Scene::Find("Blank")) + Vec2(0, 0.3f));
    const float atLift = wall->AnchoredPosition().y;
    Wait(5);
    const float atRest = wall->AnchoredPosition().y;
    // The wall has to coast on by more than 200 after the finger has left it.
    EXPECT_GT(atRest, atLift + 200);
    EXPECT_TRUE(device.analytics.empty());
    EXPECT_FALSE(IsShown("Blank"));
    // More than 130 toys are on the shelves, but only those near the view may have buttons at any
    // time.
    EXPECT_LT(FindAll<UiButton>().size(), 20u);

    Tap({0.28f, 0.5f}), Settle(), Press(Key::Back), Wait(0.5);
    EXPECT_EQ(device.analytics.size(), 1u);
    // Compared exactly: the wall must come back where it was, without settling or scrolling again.
    EXPECT_EQ(wall->AnchoredPosition().y, atRest);
}

TEST_F(ShellTest, TheDiceGoThroughEveryToyAndThenRepeat) {
    const Giocattolo second({"Second", "Second"}, BuildBlankToy);
    const Giocattolo calm({"QCalm", "Calm"}, BuildBlankToy);
    Boot();
    // Being registered also puts this toy on the quiet list, and only once.
    EXPECT_EQ(std::ranges::count(controller->listaNomiGiochiQuiet, "QCalm"), 1);
    // The lists are cut down to three toys, so that four throws are enough to see a full round and
    // the start of the next.
    controller->listaNomiGiochiFree = {"Blank", "Second"};
    controller->listaNomiGiochiQuiet = {"QCalm"};
    for (int i = 0; i < 4; ++i) TapOn("dice"), Press(Key::Back);
    const std::vector<std::string>& opened = device.analytics;
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(std::set(opened.begin(), opened.end()).size(), 3u);
    // Three different toys among four throws, with the fourth equal to the first, mean that no toy
    // comes back before the round is complete.
    EXPECT_EQ(opened[3], opened[0]);
}

TEST_F(ShellTest, TheOptionsBarSwitchesStoresAndFoldsUp) {
    Boot();
    TapOn("Blank");
    Shot("closed");
    TapOn("menu"), TapOn("sound-on"), Wait(2), TapOn("vibration-on"), TapOn("touch");
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    EXPECT_EQ(Settings::GetInt("volume", -1), 0);
    EXPECT_EQ(Settings::GetInt("vibrazione", -1), 0);
    EXPECT_EQ(Settings::GetInt("visualizzaTocchi"), 1);
    // The finger stays down while the picture is taken, so that the touch display switched on just
    // before is in it.
    Down({0.4f, 0.5f}), Wait(0.3);
    Shot("open");
    Up();
    EXPECT_TRUE(IsShown("home"));
    Wait(3.2);
    // Left alone for 3.2 seconds after the finger is lifted, the bar folds up by itself, strip
    // included.
    EXPECT_FALSE(IsShown("home") || IsShown("Striscia"));

    TapOn("menu"), TapOn("home");
    EXPECT_FALSE(controller->scenaAttiva);
    TapOn("Blank");
    // The toy before was left by way of the open bar. The next one must start with it folded
    // again.
    EXPECT_TRUE(IsShown("menu"));
    EXPECT_FALSE(IsShown("home"));
}

TEST_F(ShellTest, TheVisualiserHidesEveryHaloThatHasLostItsFinger) {
    Boot();
    TapOn("Blank");
    controller->CambiaVisualizzazioneTocchi(true);
    // Finds one halo by name and counts the active ones among its siblings. It also has to work
    // when none is active, as at the end of the test.
    const auto halos = [] {
        return std::ranges::count_if(Scene::Find("Alone")->Parent()->Children(), [](auto object) {
            return object->name == "Alone" && object->IsActive();
        });
    };
    for (int finger = 0; finger < 5; ++finger) Down({0.1f + 0.18f * finger, 0.4f}, finger);
    Wait(0.3);
    Shot("halos");
    EXPECT_EQ(halos(), 5);
    EXPECT_FALSE(IsShown("Dito"));
    // Three lifts reach the feed with no wait between them, and each of their halos must still go.
    for (int finger = 2; finger < 5; ++finger) InputFeed::FingerUp(finger);
    Wait(0.3);
    EXPECT_EQ(halos(), 2);
    Up(0), Wait(0.3);
    EXPECT_EQ(halos(), 0);
    // Finger 1 is the one left, put down at 0.1 + 0.18 = 0.28. A single finger is marked by Dito
    // and has no halo.
    EXPECT_NEAR(Spot(Scene::Find("Dito")).position.x, 0.28f, 0.001f);
}

TEST_F(ShellTest, TheSharedPictureHasNoBarInIt) {
    Boot();
    TapOn("Blank"), TapOn("menu"), TapOn("share");
    ASSERT_EQ(device.shared.size(), 1u);
    const std::filesystem::path file = device.shared[0].path;
    EXPECT_EQ(file, Folders::Current().cache / "shared img.png");
    const std::string png = ReadFile(file).value();
    // In a PNG the colour type follows the signature (8 bytes), the chunk's length and type (8),
    // width and height (8) and the bit depth (1), which makes 25. Type 2 is colour without an
    // alpha channel.
    constexpr int colourTypeAt = 25, rgb = 2;
    EXPECT_EQ(png.at(colourTypeAt), rgb);
    const Image picture = Image::Decode(png).value();
    EXPECT_EQ(picture.size, Screen::Size());
    // The toy is plain green, so every pixel has next to no red. Any part of the bar that got into
    // the picture would bring some in.
    EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.r < 4; }));
    EXPECT_TRUE(IsShown("share"));

    // A toy shares in the middle of the bar's animation, and the file cannot be written.
    std::filesystem::remove(file);
    // A folder with something in it now stands where the file should go, so writing the picture
    // fails.
    std::filesystem::create_directories(file / "in the way");
    // Tap, not TapOn, which would wait for the closing animation to finish and miss the moment.
    Tap(controller->opzioni->Find("close"));
    ASSERT_TRUE(controller->barraOpzioni->isAnimando);
    controller->Share();
    Wait(0.1), TapOn("menu");
    EXPECT_EQ(device.shared.size(), 1u);
    // The failed share must not leave the bar marked as animating, or this press on the menu
    // button would have done nothing.
    EXPECT_TRUE(controller->barraOpzioni->isMenuAperto);
}

TEST_F(ShellTest, TheOptionsBarWaitsForItsControllerAtStart) {
    // Its buttons may be pressed before the start routine has handed it the controller.
    Shell::Avvia({});
    ASSERT_TRUE(WaitUntil([] { return Shell::Controller::IsCreato(); }, 20));
    const Handle<Shell::BarraOpzioni> bar = Find<Shell::BarraOpzioni>(Search::All);
    ASSERT_TRUE(bar);
    EXPECT_NO_THROW(bar->BottoneHomePremuto());
    EXPECT_NO_THROW(bar->BottoneSharePremuto());
    controller = Shell::Controller::Instance();
    Settle();
    EXPECT_TRUE(controller->menu->IsActiveSelf());
}

TEST_F(ShellTest, APictureSharedOnTheWayOutLeavesNoBarOverTheHub) {
    Boot();
    TapOn("Blank"), TapOn("menu");
    controller->Share();
    // The toy is left while the share is still under way. The picture is still delivered, but
    // putting the bar back afterwards must not show it over the hub.
    Press(Key::Back);
    Wait(0.5);
    EXPECT_TRUE(controller->menu->IsActiveSelf());
    EXPECT_FALSE(controller->opzioni->IsActiveSelf());
    EXPECT_EQ(device.shared.size(), 1u);
}

TEST_F(ShellTest, InterstitialsWaitForTheirTimeAndStopAtFour) {
    Boot({{.adNetwork = TipoAdNetwork::Ads, .interstitialAdAttivi = true}});
    // A visit of less than six seconds shows nothing, as the first one proves. Each later visit
    // waits the full six, so one advertisement is added per visit up to the fourth, and the fifth
    // visit adds none.
    controller->sogliaInterstitialAd = 6;
    TapOn("Blank"), Press(Key::Back);
    EXPECT_TRUE(device.ads.shown.empty());
    for (size_t visit = 1; visit <= 5; ++visit) {
        TapOn("Blank"), Wait(6), Press(Key::Back);
        EXPECT_EQ(device.ads.shown.size(), std::min<size_t>(visit, 4));
    }
}

TEST_F(ShellTest, TheCountdownShowsTheBlockThatFitsTheDay) {
    Boot();
    const Handle<ContatoreGiorni> counter = Find<ContatoreGiorni>();
    const std::tuple<const char*, int, const char*> days[] = {
        {"01/07/2019 12:00:00", 17, "Notifica"},
        {"20/07/2019 12:00:00", -1, "InArrivo"},
        {"15/07/2019 12:00:00", 4, "Conto"},
        {"04/07/2019 12:00:00", 14, "Conto"}};
    for (const auto& [now, left, block] : days) {
        // The date is passed in, so the result does not depend on the day the tests run. Exactly
        // one of the three blocks may show for each date.
        counter->Scrivi(ToDateTime(now).value());
        EXPECT_EQ(counter->giorniMancanti, left);
        for (const std::string name : {"Notifica", "InArrivo", "Conto"})
            EXPECT_EQ(IsShown(name), name == block) << now;
    }
    // Tens and units are separate texts. This reads what the last row left behind, so the date
    // with 14 days must stay last.
    EXPECT_EQ(counter->scrittaGiorniDecine->text + counter->scrittaGiorniUnita->text, "14");
    Drag({0.5f, 0.8f}, {0.5f, 0.4f}), Wait(1);
    EXPECT_TRUE(Rect({0, 0.7f}, {1, 1}).Contains(Spot(counter).position));
    Shot("countdown");
}

TEST_F(ShellTest, TheKeyHintShowsForAWhileAndOnlyWithoutASensor) {
    // The order of -101 puts this toy ahead of Blank at -100, on the part of the shelves visible
    // without scrolling.
    const Giocattolo tilted({.nome = "Tilted", .ordine = -101}, [](Object& root) {
        BuildBlankToy(root);
        SuggerisciTasti(root, Movimento::InclinaEScuoti);
    });
    Boot();
    TapOn("Tilted"), Wait(0.5);
    Shot("keys");
    EXPECT_TRUE(IsShown("Pillola"));
    Wait(6);
    EXPECT_FALSE(IsShown("Pillola"));
    // In a wide window it keeps to the corner, clear of the toy in the middle.
    Press(Key::Back), Resize({1024, 768}), TapOn("Tilted");
    const Rect pill = OnScreen(*Find("Pillola"));
    EXPECT_LT(pill.max.x, 1024 * 0.25f);
    EXPECT_LT(pill.max.y, 768 * 0.2f);
    // A tilt reading means that the device has a sensor, so the keys that stand in for it need no
    // hint.
    Press(Key::Back), Tilt({0, -1, 0}), TapOn("Tilted");
    EXPECT_FALSE(IsShown("Pillola"));
}

TEST_F(ShellTest, TheButtonsKeepClearOfANotch) {
    Boot();
    TapOn("Blank");
    const float before = Scene::Find("menu")->Position().y;
    EXPECT_GT(before, 960 - 80);
    // The top 60 of the 960 pixels are now taken, and the button has to come down by the same 60.
    device.safeArea = Rect{{0, 0}, {540, 900}};
    Step(2);
    EXPECT_NEAR(Scene::Find("menu")->Position().y, before - 60, 0.1f);
}

// One start of the app: the launches counted before it, whether the question was put earlier, the
// device's language, and whether the question must appear.
struct RatingCase {
    int earlierLaunches;
    bool answered;
    Language language;
    bool asks;
};
class RatingTest : public ShellFixture, public testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTest, AsksOnceFromTheSeventhLaunch) {
    Settings::SetInt("accensioni", GetParam().earlierLaunches);
    // Stored as 0 on purpose: it is the presence of the key that stops the question, not its
    // value.
    if (GetParam().answered) Settings::SetInt("rated", 0);
    device.language = GetParam().language;
    Boot({{.valutazioneAttiva = true}});
    ASSERT_EQ(IsShown("Valutazione"), GetParam().asks);
    // Asking writes the key at once, before any answer, so the question is not repeated at the
    // next launch.
    EXPECT_EQ(Settings::Has("rated"), GetParam().asks || GetParam().answered);
    if (!GetParam().asks) return;
    Shot("rating");
    TapOn("Valuta");
    EXPECT_EQ(device.openedUrls.at(0), "market://details?id=com.Dastrel.Calmora");
    EXPECT_EQ(Settings::GetInt("rated"), 1);
    EXPECT_FALSE(IsShown("Valutazione"));
}
// Five earlier launches make this the sixth, which is too soon; six make it the seventh, which
// asks. With seven the stored key prevents it, and with nine the language does.
INSTANTIATE_TEST_SUITE_P(, RatingTest,
                         testing::Values(RatingCase{5, false, Language::English, false},
                                         RatingCase{6, false, Language::Italian, true},
                                         RatingCase{7, true, Language::English, false},
                                         RatingCase{9, false, Language::ChineseTraditional,
                                                    false}));

class BuildTypeTest : public ShellFixture, public testing::WithParamInterface<TipoBuild> {};

TEST_P(BuildTypeTest, IsPlayedThroughFromBootToQuit) {
    // The Storvia build goes its own way below: other spacing, no share button, a shorter bar, and
    // advertisements from its own network.
    const bool store = GetParam() == TipoBuild::Storvia;
    Boot({{.tipoBuild = GetParam(),
           .adNetwork = store ? TipoAdNetwork::StorviaAds : TipoAdNetwork::Ads,
           .interstitialAdAttivi = true,
           .crossPromotionAttiva = true}});
    EXPECT_EQ(controller->tipoBuild, GetParam());
    // The names are indexed by the enum's number, so both must keep the same order.
    EXPECT_EQ(log.Count(std::string("Modalità :") + nomiTipoBuild[int(GetParam())]), 1);
    EXPECT_EQ(Find<ScrollView>()->content->AnchoredPosition().y, store ? 130 : 260);

    controller->sogliaInterstitialAd = 1;
    TapOn("Blank"), TapOn("menu");
    EXPECT_EQ(IsShown("share"), !store);
    EXPECT_EQ(controller->barraOpzioni->sfondoBarraOpzioni->Size().y, store ? 258 : 308);
    TapOn("home"), Press(Key::Back), Press(Key::Back);
    EXPECT_TRUE(Runtime::IsQuitRequested());
    // The one-second threshold lets a single visit earn an advertisement. The store build's goes
    // through its own network and so is not among the device's.
    EXPECT_EQ(device.ads.shown.size(), store ? 0u : 1u);
    // The flag counts as 1 or 0, so each line is logged once in the store build and never in the
    // others.
    for (const char* line : {"STORVIA Inizializzato", "STORVIA ADS", "STORVIA Logout"})
        EXPECT_EQ(log.Count(line), store) << line;
}
INSTANTIATE_TEST_SUITE_P(, BuildTypeTest,
                         testing::Values(TipoBuild::Normale, TipoBuild::Education,
                                         TipoBuild::Storvia, TipoBuild::GovernoCinese,
                                         TipoBuild::Ombrix));

TEST(ConfigurazioneTest, ReadsAFileAndNamesWhatIsWrongWithIt) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "app.json";
    const auto load = [&](const std::string& text) {
        WriteFileAtomically(file, text);
        return Configurazione::Carica(file);
    };
    // Nothing has been written yet, so this is the case of a missing file.
    EXPECT_THROW(Configurazione::Carica(file), ErroreConfigurazione);
    const Configurazione read =
        load(R"({"tipoBuild": "Ombrix", "interstitialAdAttivi": true, "host": "https://a"})");
    EXPECT_EQ(read.impostazioniBuild.tipoBuild, TipoBuild::Ombrix);
    EXPECT_FALSE(read.impostazioniBuild.interstitialAdAttivi) << "there is no ad network";
    EXPECT_EQ(read.host, "https://a");
    // Suggestions travel in the clear only where they never leave the machine.
    for (const char* host : {"http://127.0.0.1:8080", "http://localhost/", "http://[::1]:9"})
        EXPECT_EQ(load(fmt::format(R"({{"host": "{}"}})", host)).host, host);

    // Each text is paired with a word its message must contain. Two of the hosts merely begin with
    // a loopback address and must be refused, so comparing prefixes would not do. The last text is
    // nested 100,000 deep and has to end in the same ordinary error.
    const std::pair<std::string, const char*> faults[] = {
        {"{", "parse error"},
        {"[]", "object"},
        {R"({"tipoBuild": "Other"})", "tipoBuild"},
        {R"({"valutazioneAttiva": 1})", "valutazioneAttiva"},
        {R"({"host": "file:///etc"})", "host"},
        {R"({"host": "http://example.org"})", "host"},
        {R"({"host": "http://127.0.0.1.example.org"})", "host"},
        {R"({"host": "http://[::1].example.org"})", "host"},
        {R"({"hots": ""})", "hots"},
        {R"({"host": "", "listaGiochi": )" + std::string(100'000, '[') + std::string(100'000, ']') +
             "}",
         "\"listaGiochi\" nests deeper"}};
    for (const auto& [text, word] : faults) {
        try {
            load(text);
            ADD_FAILURE() << text.substr(0, 80);
        } catch (const ErroreConfigurazione& error) {
            // The message has to open with the file's path, so that whoever edits the settings
            // knows where to look.
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(file.string()) && message.find(word) != message.npos)
                << message;
        }
    }
}

}  // namespace
}  // namespace Testing
