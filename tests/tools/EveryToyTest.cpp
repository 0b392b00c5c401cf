#include "Scripts/shell/Catalogo.h"
#include "tests/support/ToyTest.h"
#include "tools/play/Monkey.h"

namespace Testing {
namespace {

using namespace Headless;

class EveryToyTest : public ToyTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryToyTest, PlaysItsDemo) {
    ASSERT_TRUE(Open(GetParam()));
    Script::DemoOf(GetParam()).Perform(*this, [](const std::string& shot, const Image& picture) {
        const auto alike = std::ranges::count(picture.pixels, picture.pixels.front());
        EXPECT_LT(alike, std::ssize(picture.pixels)) << "the shot \"" << shot << "\" is blank";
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
