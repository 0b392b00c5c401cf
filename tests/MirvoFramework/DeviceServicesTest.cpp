/*
 * Drives the vibration, advertising, app lookup and network services against a simulated device
 * and a local HTTP server. Device tests change fields of device to pick a platform or a refusal,
 * then read back what the service asked of it. Network tests start requests, wait in Settle until
 * no kind is still running, and compare the answers gathered by callbacks.
 */
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Piattaforma.h"
#include "MirvoFramework/services/AdManager.h"
#include "MirvoFramework/services/NetworkManager.h"
#include "MirvoFramework/services/Taptic.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

using namespace MirvoFramework;

class VibrationTest : public EngineTest {
protected:
    // Entry 0 of the timings is the wait before the pulse, so entry 1 is its length; at() throws
    // if a vibration has no such entry.
    std::vector<int64_t> Pulses() const {
        std::vector<int64_t> lengths;
        for (const Vibration& vibration : device.vibrations)
            lengths.push_back(vibration.timings.at(1));
        return lengths;
    }

    VibrationManager& manager = *VibrationManager::Instance();
};

TEST_F(VibrationTest, DropsWaitingPulsesWhileBusyInRealTime) {
    // Game time stands still for the whole test, so the busy periods can only run out in real
    // time.
    Time::SetScale(0);
    manager.VibraLight();
    manager.VibraLight();
    // The second light pulse was dropped because the first was still running. Passing false skips
    // that check, so the 14 follows the 5 directly.
    manager.VibraHeavy(false);
    Step();
    // This pulse of 10 keeps the manager busy for 200 ms. The medium one at about 150 ms is
    // dropped, and the one at about 250 ms goes through as the 8.
    manager.Vibra(10, false, 200);
    Play(0.15);
    manager.VibraMedium();
    Play(0.1);
    manager.VibraMedium();
    Step();
    manager.SetVibrazioneAttiva(false);
    // Even a pulse that does not wait for its turn must be refused once vibration is switched off.
    manager.VibraHeavy(false);
    EXPECT_FALSE(manager.IsVibrating());
    EXPECT_EQ(Pulses(), (std::vector<int64_t>{5, 14, 10, 8}));
}

TEST_F(VibrationTest, PresetsLoseTheirAmplitudesOnOldSystems) {
    device.profile.apiLevel = 26;
    Taptic::Heavy();
    Taptic::Warning();
    // Android has amplitudes from level 26; one level below, only the timings may be passed on,
    // hence the lone {0, 80} at the end.
    device.profile.apiLevel = 25;
    Taptic::Heavy();
    const std::vector<Vibration> expected{
        {{0, 80}, {0, 255}}, {{0, 80, 20, 40}, {0, 255, 0, 120}}, {{0, 80}}};
    EXPECT_EQ(device.vibrations, expected);
}

class AdManagerTest : public EngineTest {
protected:
    AdManager& manager = Object::Create("ads").Add<AdManager>();
};

TEST_F(AdManagerTest, InitialisesAfterItsEventAndThenReportsErrors) {
    manager.gameIdAndroid = "calm";
    bool announced = false;
    // The flag turns true only if the event comes while the ads are not yet initialised, so it
    // checks the order and not just the call.
    manager.eventoPreInizializzazione.Bind([&] { announced = !device.ads.IsInitialized(); });
    Play(0.05);
    EXPECT_FALSE(device.ads.IsInitialized());
    Play(0.1);
    EXPECT_TRUE(announced);
    EXPECT_EQ(device.ads.initializedWith, "calm");
    device.ads.onError("no fill");
    EXPECT_EQ(log.Count("ADS: no fill"), 1);
}

TEST_F(AdManagerTest, ShowsFiveAtMostAndOnlyWhenNothingForbidsIt) {
    // Each condition is flipped alone and flipped back, whichever way it stands by default, so
    // every one of the four must be enough to stop the ad.
    for (bool* condition : {&device.supportsAds, &device.ads.hasAd,
                            &manager.simulaConnessioneAssente, &manager.adRimossi}) {
        *condition = !*condition;
        manager.ShowAd();
        *condition = !*condition;
    }
    EXPECT_EQ(manager.adMostrati, 0);
    // Six requests, five ads: the limit is the manager's default. The refused attempts above must
    // not have used any of it up.
    for (int i = 0; i < 6; ++i) manager.ShowAd();
    Play(0.2);
    EXPECT_EQ(device.ads.shown, std::vector<std::string>(5, "video"));
    EXPECT_EQ(log.Count("Inizializzato!"), 1);
}

using PiattaformaTest = EngineTest;

TEST_F(PiattaformaTest, OnlyAndroidIsAskedAboutApps) {
    device.installedApps = {"org.example.zen"};
    EXPECT_TRUE(ControllaSeAppInstallata("org.example.zen", false));
    EXPECT_FALSE(ControllaSeAppInstallata("org.example.other"));
    // A refused query counts as not installed, even for an app that is there.
    device.refusesAppQueries = true;
    EXPECT_FALSE(ControllaSeAppInstallata("org.example.zen"));
    device.profile.system = PlatformProfile::System::IOS;
    // On iOS the answer is yes even for an app missing from the list.
    EXPECT_TRUE(ControllaSeAppInstallata("org.example.other"));
}

TEST_F(PiattaformaTest, PrintsCurvesUnlessTheLogIsOff) {
    const Curve curve{{{.time = 0.5f, .value = 2, .inWeight = 0.25f}}};
    StampaCurvaAnimazione(curve);
    SetDebugAttivo(false);
    StampaCurvaAnimazione(curve);
    SetDebugAttivo(true);
    EXPECT_EQ(log.Count("Time: 0.5 ♦ Value: 2 ♦ InTangent: 0"), 1);
    EXPECT_EQ(log.Count("Weighted Mode: In"), 1);
}

class NetworkManagerTest : public EngineTest {
protected:
    struct Host : Component {};

    NetworkManager::CallbackTesto Note(std::string label) {
        // label is copied because the callback runs after Note has returned. A multiset is used
        // since requests of different kinds may finish in either order.
        return [this, label](const std::string& text) { answers.insert(label + text); };
    }
    void Settle() {
        EXPECT_TRUE(StepUntil([&] {
            return !network.IsCheckingConnection() && !network.IsScaricandoValore() &&
                   !network.IsCaricandoValore();
        }));
    }

    HttpServer server;
    // host is declared before network because members are initialised in this order and network
    // receives it.
    Host& host = Object::Create("host").Add<Host>();
    NetworkManager network{host};
    std::multiset<std::string> answers;
};

TEST_F(NetworkManagerTest, RunsOneRequestOfEachKindAtATime) {
    const std::string value = server.Serve("/value", {"42"});
    Event<std::string> uploaded;
    uploaded.Bind(Note("up "));
    network.CaricaValore(server.Serve("/store", {"ok"}), "a&b", uploaded);
    network.ScaricaValore(value,
                          [&](const std::string&) { network.ScaricaValore(value, Note("next ")); });
    network.ScaricaValore(value, Note("dropped "));
    Settle();
    EXPECT_EQ(answers, (std::multiset<std::string>{"next 42", "up ok"}));
    const auto requests = server.Requests();
    // One upload and two downloads; the dropped one never reached the server.
    EXPECT_EQ(requests.size(), 3u);
    // Unescaped, the & in a&b would end the form field and cut the value to a.
    EXPECT_EQ(std::ranges::count(requests, "ValoreCaricato=a%26b", &HttpServer::Request::body), 1);
}

TEST_F(NetworkManagerTest, ReportsErrorStatusRefusalAndTimeOut) {
    network.CheckConnection({}, {}, 20, server.Serve("/test", {}));
    Settle();
    EXPECT_TRUE(network.connesso);

    int failures = 0;
    // Takes any arguments, so the same counter fits failure callbacks of different signatures.
    const auto count = [&](auto&&...) { ++failures; };
    network.CheckConnection({}, count, 20, HttpServer::RefusingUrl(), false);
    network.ScaricaValore(server.Url("/missing"), Note(""), count);
    // The server never completes its answer, so only the limit of 0.2 s can end this request.
    network.CaricaValore(server.Serve("/slow", {.stalls = true}), "x", Note(""), count, 0.2f);
    Settle();
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(network.connesso);
    EXPECT_EQ(log.Count("♣ SCARICA VALORE:"), 1);
    EXPECT_EQ(log.Count("♣ CARICA VALORE:"), 1);
    EXPECT_EQ(log.Count("assente"), 0);
}

TEST_F(NetworkManagerTest, AStoppedHostDoesNotBlockLaterRequests) {
    network.ScaricaValore(server.Serve("/slow", {.stalls = true}), Note("late"), Note("late"));
    Step();
    // Deactivating the host cuts off its running work, and neither callback may report it. The
    // manager must not go on counting that download as running, or the next one would be dropped.
    host.Owner().SetActive(false).SetActive(true);
    network.ScaricaValore(server.Serve("/value", {"42"}), Note(""));
    Settle();
    EXPECT_EQ(answers, std::multiset<std::string>{"42"});
}

}  // namespace
}  // namespace Testing
