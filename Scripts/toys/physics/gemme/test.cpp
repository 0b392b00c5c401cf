#include "Scripts/toys/physics/gemme/Gemme.h"
#include "tests/support/ToyTest.h"

namespace Toys::Gemme {
namespace {

struct GemmeTest : Testing::ToyTest {
    Handle<Gemme> gioco;

    void SetUp() override {
        Open("Gemme");
        gioco = Find<Gemme>();
    }
};

TEST_F(GemmeTest, HoldingMakesGemsAndTheEleventhShowsThePress) {
    Down({0, 2, 0});
    ASSERT_TRUE(WaitUntil([&] { return gioco->numeroGemmeAttuali == 1; }, 0.3));
    EXPECT_TRUE(WaitUntil([&] { return gioco->numeroGemmeAttuali == 10; }, 6));
    EXPECT_FALSE(gioco->pulsanteEntraPressa->Owner().IsActiveSelf());
    EXPECT_TRUE(WaitUntil([&] { return gioco->numeroGemmeAttuali == 11; }, 1));
    Up();
    Step(2);
    EXPECT_TRUE(gioco->pulsanteEntraPressa->Owner().IsActiveSelf());
    EXPECT_GT(Sounds(), 0);
}

}  // namespace
}  // namespace Toys::Gemme
