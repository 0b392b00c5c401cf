/*
 * Checks, in the running shell, that promoted games and the store's start-up logo use their videos
 * properly and never leave the player stuck. A local HTTP server supplies the trailers, so real
 * streaming and decoding are exercised. The promotion tests prepare settings and device first,
 * then call Boot, because the choice of app is made during start-up. The splash test calls Avvia
 * itself, since it has to alter the logo's player before a Controller exists.
 */
#include "Engine/ui/Ui.h"
#include "Scripts/shell/promozione/CrossPromotion.h"
#include "Scripts/shell/promozione/MoreGames.h"
#include "Scripts/shell/splash/ControllerSplashScreenStorvia.h"
#include "tests/Scripts/ShellFixture.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

using namespace Shell;

class PromozioneTest : public ShellFixture {
protected:
    /// Apps "0", "1" and so on, whose trailers are streamed.
    Configurazione Promoting(int apps) {
        Configurazione configuration{.impostazioniBuild{.crossPromotionAttiva = true}};
        const std::string film = Asset("/tests/support/red-then-blue.mp4").Read();
        for (int i = 0; i < apps; ++i) {
            const std::string name = std::to_string(i);
            // The name is also the tail of the settings key and of both links, so an opened link
            // tells which app was chosen.
            configuration.listaGiochi.push_back({.titoloGioco = name,
                                                 .bundleId = name,
                                                 .urlVideoClip = server.Serve("/" + name, {film}),
                                                 .linkAndroid = "android/" + name,
                                                 .linkIOS = "ios/" + name,
                                                 .chiavePlayerPrefs = "shown" + name});
        }
        return configuration;
    }
    /// Films are decoded by the wall clock, so this allows them a great many frames.
    bool WaitForTrailer(const Handle<VideoStreaming>& video) {
        // The image shows the player's own picture only once streaming has delivered a frame, so
        // this covers download and decoding together.
        return WaitUntil([&] { return video->rawImage->texture == video->videoPlayer->Picture(); },
                         3000);
    }

    HttpServer server;
};

TEST_F(PromozioneTest, ThePopupShowsTheFirstAppThatIsDueAndPlaysItsTrailer) {
    Configurazione configuration = Promoting(6);
    // Each of the first four apps is ruled out for a different reason: 0 was shown before, 1 is
    // installed, 2 needs more memory than the device has and 3 excludes the graphics API in use.
    // That leaves 4.
    Settings::SetInt("shown0", 1);
    device.installedApps = {"1"};
    configuration.listaGiochi[2].ramMinima = device.memorySize + 1;
    configuration.listaGiochi[3].apiEscluse = {GiocoMoreGames::apiGrafica};
    // Start-up adds one to the stored count, so this launch is number 89, the number passed by
    // hand below.
    Settings::SetInt("accensioni", 88);
    Boot(configuration);
    ASSERT_TRUE(WaitUntil([&] { return IsShown("Promozione"); }));
    const auto popup = Find<CrossPromotion>();
    EXPECT_EQ(popup->scrittaNomeGioco.GetText(), "4");
    EXPECT_TRUE(WaitForTrailer(popup->video));

    TapOn("GuardaApp");
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"android/4"});
    popup->MostraAppCrossPromotion(89);
    EXPECT_FALSE(IsShown("Promozione"));
}

TEST_F(PromozioneTest, TheOverlayPlaysTheCardsInViewAndClosesOnBack) {
    Boot(Promoting(6));
    Find<ScrollView>()->SetNormalizedPosition({0, 1});
    Tap(Find("AltriGiochi"));
    // A Back straight after the tap must not close the overlay, as the checks below still need it.
    Press(Key::Back);
    Wait(1);
    const auto overlay = Find<MoreGames>();
    const auto first = overlay->listaSchede.front(), last = overlay->listaSchede.back();
    ASSERT_TRUE(WaitForTrailer(first->videoStreaming));
    // A card out of view must not even have prepared its video.
    EXPECT_FALSE(last->videoStreaming->inizializzato);

    overlay->Owner().GetInChildren<ScrollView>()->SetNormalizedPosition({0, 0});
    ASSERT_TRUE(WaitForTrailer(last->videoStreaming));
    EXPECT_TRUE(first->videoPlayer->IsPaused());
    // Changed with the cards already built, so the link has to be picked at the tap.
    device.profile.system = PlatformProfile::System::IOS;
    Tap(last->Owner().Find("Scarica"));
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"ios/5"});

    Press(Key::Back);
    Wait(1);
    EXPECT_FALSE(overlay);
    // The overlay uses up this Back; the hub must not also take it as a wish to quit.
    EXPECT_FALSE(IsShown("ToastExit"));
}

class SplashTest : public ShellFixture, public testing::WithParamInterface<std::string> {};

TEST_P(SplashTest, TheStoreBuildGetsPastItsLogoWhateverBecomesOfIt) {
    HttpServer server;
    Avvia({.impostazioniBuild{.tipoBuild = TipoBuild::Storvia}});
    Wait(2);
    const auto splash = Find<ControllerSplashScreenStorvia>();
    EXPECT_EQ(splash->healthyTips.As<UiGroup>()->alpha, 1);

    // Without a time limit, only the clip's end or its failure can lead on. The stalling clip
    // gives neither, so it keeps the limit.
    if (GetParam() != "stalls") splash->attesaMassimaVideo = infinity;
    if (GetParam() != "plays") {
        splash->videoLogo->clip.clear();
        splash->videoLogo->url =
            server.Serve("/logo", {.body = "noise", .stalls = GetParam() == "stalls"});
    }
    bool ended = false;
    splash->videoLogo->onEnd.Bind([&] { ended = true; });
    ASSERT_TRUE(WaitUntil([] { return Controller::IsCreato(); }, 30000));
    // A broken or stalled clip must get past the logo without reporting an end.
    EXPECT_EQ(ended, GetParam() == "plays");
    controller = Controller::Instance();
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Clips, SplashTest, testing::Values("plays", "broken", "stalls"));

}  // namespace
}  // namespace Testing
