#include "Engine/physics/Body.h"
#include "Scripts/toys/surface/sabbia/ColtelloKineticSand.h"
#include "Scripts/toys/surface/sabbia/ControllerKineticSand.h"
#include "tests/support/ToyTest.h"

namespace Toys::Sabbia {
namespace {

class SabbiaTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Sabbia");
        toy = Find<ControllerKineticSand>();
    }

    int Loose() const {
        return std::ranges::count_if(toy->containerFette->GetAllInChildren<Body>(),
                                     [](const auto& slice) { return !slice->IsKinematic(); });
    }

    /// Lifts the knife above the block and draws it down to the tray.
    void CutOne() {
        Move({0.47f, 0.85f}, 0.5);
        Wait(0.2);
        Move({0.47f, 0.22f}, 1.0);
        Wait(0.3);
    }

    Handle<ControllerKineticSand> toy;
};

TEST_F(SabbiaTest, AStrokeDownFreesASliceAndCountsItAtTheTable) {
    Down({0.45f, 0.8f});
    Move({0.45f, 0.62f}, 0.3);
    Move({0.45f, 0.25f}, 1.2);
    Wait(0.5);
    EXPECT_EQ(Loose(), 1);
    EXPECT_EQ(toy->fetteTagliate, 1);
    // A second touch of the table before the lift counts nothing.
    Move({0.45f, 0.35f}, 0.3);
    Move({0.45f, 0.25f}, 0.3);
    EXPECT_EQ(toy->fetteTagliate, 1);
    Move({0.47f, 0.85f}, 0.8);
    Wait(0.3);
    Move({0.47f, 0.25f}, 1.2);
    Wait(0.5);
    EXPECT_EQ(Loose(), 2);
    EXPECT_EQ(toy->fetteTagliate, 2);
}

TEST_F(SabbiaTest, CuttingTheWholeBlockBringsOneInTheNextColour) {
    const Vec3 start = toy->coltello->Owner().Position();
    const int colour = toy->coloreCorrente;
    const Color first = toy->materialeOpaco->GetColor();
    const int slices = toy->numeroFette;
    Down({0.45f, 0.8f});
    for (int i = 0; i < slices; ++i) CutOne();
    EXPECT_GT(Vibrations(), slices);
    // While the next block is built the knife does not follow the finger, and it starts again
    // where it first stood.
    Move({0.2f, 0.6f}, 0.5);
    EXPECT_TRUE(toy->isResettando);
    ASSERT_TRUE(WaitUntil([&] { return toy->canTap; }));
    EXPECT_EQ(toy->coltello->Owner().Position(), start);
    EXPECT_EQ(toy->coloreCorrente, (colour + 1) % std::ssize(toy->colori));
    EXPECT_NE(toy->materialeOpaco->GetColor(), first);
    EXPECT_EQ(toy->fetteTagliate, 0);
    EXPECT_EQ(Loose(), 0);
    EXPECT_EQ(std::ssize(toy->containerFette->Children()), toy->numeroFette);
    EXPECT_NEAR(toy->telecamera->Position().x, 0, 1e-3f);
    Up();
}

}  // namespace
}  // namespace Toys::Sabbia
