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
