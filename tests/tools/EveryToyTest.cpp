#include "Engine/render/Graphics.h"
#include "Scripts/shell/Catalogo.h"
#include "tests/support/ToyTest.h"
#include "tools/play/Monkey.h"

namespace Testing {
namespace {

using namespace Headless;

class EveryToyTest : public ToyTest, public testing::WithParamInterface<std::string> {};

// Each shot is drawn over the one before it, only where they differ, and must come out whole.
TEST_P(EveryToyTest, PlaysItsDemo) {
    ASSERT_TRUE(Open(GetParam()));
    Script::DemoOf(GetParam()).Perform(*this, [](const std::string& shot, const Image& patched) {
        if (shot == "icon") return;  // Only a part of the screen.
        Graphics::Loop::DrawScreen(false);
        const Image whole = Graphics::CaptureScreen();
        EXPECT_LT(std::ranges::count(whole.pixels, whole.pixels.front()), std::ssize(whole.pixels))
            << "the shot \"" << shot << "\" is blank";
        int stale = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i) {
            stale += Distance(Vec3(patched.pixels[i].ToColor().Vector()),
                              Vec3(whole.pixels[i].ToColor().Vector())) > 0.03f;
        }
        EXPECT_EQ(stale, 0) << "in the shot \"" << shot << '"';
    });
}

// `calmora-play monkey NAME --seconds 6` plays the same, and saves it as a script.
TEST_P(EveryToyTest, SurvivesRandomPlay) {
    ASSERT_TRUE(Open(GetParam()));
    Script(MonkeyScript(GetParam(), 1, 6), "monkey").Perform(*this);
}

// Whatever it shows at start: each control whole, and clear of the options button and of the
// others.
TEST_P(EveryToyTest, KeepsItsControlsWholeAndClearAtEveryShape) {
    if (GetParam() == Player::hub) return;
    ASSERT_TRUE(Open(GetParam()));
    Wait(1.5);
    for (const Int2& shape : Shapes()) {
        SCOPED_TRACE(fmt::format("at {} x {}", shape.x, shape.y));
        Resize(shape);
        Step(3);
        const Rect options = OnScreen(*OptionsButton());
        ASSERT_TRUE(Within(options, Whole()));
        const std::vector<Handle<Object>> controls = ShownControls();
        for (size_t i = 0; i < controls.size(); ++i) {
            const Rect control = OnScreen(*controls[i]);
            EXPECT_TRUE(Within(control, Whole())) << controls[i]->name;
            EXPECT_FALSE(Overlap(control, options)) << controls[i]->name;
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Overlap(control, OnScreen(*controls[j])))
                    << controls[i]->name << " and " << controls[j]->name;
            }
        }
    }
}

std::vector<std::string> HubAndToys() {
    std::vector<std::string> names{Player::hub};
    for (const Shell::Giocattolo* toy : Shell::Catalogo::Giocattoli())
        names.push_back(toy->scheda.nome);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, EveryToyTest, testing::ValuesIn(HubAndToys()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Testing
