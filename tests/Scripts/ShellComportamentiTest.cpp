/*
 * Tries the shell's small behaviours one at a time on a single interface element, without starting
 * the app unless a rule needs its settings. Element builds a fresh screen with the component under
 * test, then the tests change the device, move a finger or let time pass. Results are read from
 * the fake device's records, event counters or the element's own state. Device values such as
 * density and safe area are set before the element is built.
 */
#include "Engine/input/InputFeed.h"
#include "Engine/ui/Ui.h"
#include "Scripts/shell/BuildDependentVisibility.h"
#include "Scripts/shell/comportamenti/AreaSicura.h"
#include "Scripts/shell/comportamenti/Dispositivo.h"
#include "Scripts/shell/comportamenti/Interfaccia.h"
#include "tests/Scripts/ShellFixture.h"

namespace Testing {
namespace {

using namespace Shell;

class ShellComportamentiTest : public ShellFixture {
protected:
    /// A square of 100 in the middle of a screen of its own, described by `build`.
    static Object& Element(const Builder& build) {
        // Build hands back the new root, and the element is then found by name. The caller's
        // function runs during the building, so fields it sets are in place before Build returns.
        return *Build("Screen", [&](Object& root) {
                    Object& canvas = Ui::AddCanvas(root, "Canvas").Owner();
                    build(Ui::AddRect(canvas, "Element", UiLayout::Centred(Vec2(100))).Owner());
                }).Find("Element");
    }
};

TEST_F(ShellComportamentiTest, AVisibilityRuleReadsTheBuildSettingsAndNeedsAController) {
    using Rule = BuildDependentVisibility;
    const auto staysActive = [](Rule::TipoAzione action, std::vector<TipoBuild> builds) {
        return Element([&](Object& element) {
                   Rule& rule = element.Add<Rule>();
                   rule.attivazione = Rule::TipoAttivazione::Runtime;
                   rule.azione = action;
                   rule.tipoBuild = builds;
               })
            .IsActive();
    };
    // No Controller exists yet, so the rule does nothing. The same empty list hides the element
    // once the app has been booted.
    EXPECT_TRUE(staysActive(Rule::TipoAzione::MostraSe, {}));
    Boot({{.tipoBuild = TipoBuild::Ombrix}});
    // The controller's copy now disagrees with the build settings. The results below follow
    // Ombrix, so the rule must read the settings.
    controller->tipoBuild = TipoBuild::Normale;
    EXPECT_FALSE(staysActive(Rule::TipoAzione::MostraSe, {}));
    EXPECT_TRUE(staysActive(Rule::TipoAzione::MostraSe, {TipoBuild::Storvia, TipoBuild::Ombrix}));
    EXPECT_FALSE(staysActive(Rule::TipoAzione::NascondiSe, {TipoBuild::Ombrix}));
}

TEST_F(ShellComportamentiTest, ScenesFitThemselvesToTheScreen) {
    // The safe area starts at 96, and the setter takes that from its initial coordinate: 10 - 96 =
    // -86.
    device.safeArea = Rect{{0, 96}, {540, 960}};
    Camera& camera = Object::Create("Camera").Add<Camera>();
    int resizes = 0;
    const ListenerId id = CanvasHelper::OnResolutionOrOrientationChanged.Listen([&] { ++resizes; });
    Object& element = Element([](Object& object) {
        object.Add<SafeAreaSetter>().coordinataIniziale = 10;
        object.Parent()->Add<CanvasHelper>();
        object.Root().Add<CanvasHelper>();
        object.Root().Add<AdattaOrtographicSize>().rink =
            object.Root().Add<SpriteRenderer>(Sprite{.size = Vec2(10)});
    });
    Step();
    EXPECT_NEAR(element.Get<UiRect>()->AnchoredPosition().y, -86, 0.01f);
    // The rink is 10 wide and must fill the width of a 540 by 960 screen: 10 * 960 / 540 / 2 =
    // 8.89, as the size is half the height.
    EXPECT_NEAR(camera.orthographicSize, 8.89f, 0.01f);
    Resize({960, 540}), Step(2);
    // Two helpers watch the screen, yet one resize must be announced once.
    EXPECT_EQ(resizes, 1);
    // The listener refers to a local counter, so it must be gone before the test returns.
    CanvasHelper::OnResolutionOrOrientationChanged.Unlisten(id);
}

TEST_F(ShellComportamentiTest, TheDragThresholdFollowsTheDensity) {
    device.density = 440;
    int drags = 0;
    Element([&](Object& object) {
        object.Add<NonDrawingImage>();
        object.Add<AdaptingEventSystemDragThreshold>();
        object.Add<UiDragEvents>().onBegin.Bind([&] { ++drags; });
    });
    // The finger starts at 270 pixels. At 304 it has moved 34 and is still a press; at 306 it has
    // moved 36 and drags, so the threshold for this density lies between.
    Down({0.5f, 0.5f}), Move({304 / 540.0f, 0.5f});
    EXPECT_EQ(drags, 0);
    Move({306 / 540.0f, 0.5f});
    EXPECT_EQ(drags, 1);
}

TEST_F(ShellComportamentiTest, AButtonPressesItselfAtEachEnabling) {
    Object& element = Element([](Object& object) {
        UiButton& button = Ui::MakeButton(object);
        button.onClick.Bind(object.Add<OpenUrl>(), &OpenUrl::ApriUrl);
        object.Add<PrimoTocco>().button = button;
    });
    Wait(0.4);
    EXPECT_TRUE(device.openedUrls.empty());
    // The first press has come by the end of the first wait, and switching the element off and on
    // brings exactly one more.
    Wait(1), element.SetActive(false).SetActive(true), Wait(1);
    EXPECT_EQ(device.openedUrls.size(), 2u);
}

TEST_F(ShellComportamentiTest, OnlySlidingOntoTheTestElementVibrates) {
    Element([](Object& object) { object.Add<NonDrawingImage>(), object.Add<Shell::Test>(); });
    // The touch begins on the element, moves within it and then leaves. None of that is an entry
    // from outside; the return to the middle is.
    Down({0.5f, 0.5f}), Move({0.52f, 0.5f}), Move({0.9f, 0.5f});
    EXPECT_TRUE(device.vibrations.empty());
    Move({0.5f, 0.5f}), Wait(0.2);
    EXPECT_EQ(device.vibrations.size(), 1u);
}

}  // namespace
}  // namespace Testing
