/*
 * Plays the Hanoi toy through simulated touches and checks the stacks, the move count and the
 * restarts. The fixture opens the toy and finds its controller; the tests then drag discs between
 * pegs and compare where they stand.
 */
#include "Engine/ui/UiSlider.h"
#include "Engine/ui/UiText.h"
#include "Scripts/toys/music/hanoi/ControllerHanoi.h"
#include "tests/support/ToyTest.h"

namespace Toys::Hanoi {
namespace {

using Heights = std::array<int, 3>;

struct HanoiTest : Testing::ToyTest {
    Handle<ControllerHanoi> game;

    void SetUp() override {
        Open("Hanoi");
        game = Find<ControllerHanoi>();
    }

    Vec3 Peg(int peg) const { return game->torri[peg]->Owner().Position() + Axis::up; }
    void Carry(int from, int to) {
        Drag(Peg(from), Peg(to), 0.25);
        Wait(0.25);
    }
    // The peg numbers add up to 3, so 3 - from - to is the spare one: from 0 to 1 it is 2. Three
    // discs take 7 carries.
    void CarryTower(int discs, int from, int to) {
        if (discs == 0) return;
        CarryTower(discs - 1, from, 3 - from - to);
        Carry(from, to);
        CarryTower(discs - 1, 3 - from - to, to);
    }
    /// -1 is the slider's left end and 1 its right.
    void Slide(float place) { Tap(Testing::Spot(game->sliderDifficolta) + Vec2(0.27f * place, 0)); }
    /// Counts the discs by where they are seen.
    Heights Stacks() const {
        Heights heights{};
        // The expected height rises by 0.5 with each disc met on a peg, so the children must come
        // widest first.
        for (const auto& disc : game->containerDischi->Children()) {
            const int peg = game->TrovaTorreDaCoordinataX(disc->Position().x);
            const Vec3 slot(Peg(peg).x, 0.5f * heights[peg]++, 0);
            EXPECT_LT(Distance(disc->Position(), slot), 0.001f);
        }
        return heights;
    }
};

TEST_F(HanoiTest, OnlyAMoveOntoAWiderDiscOrAnEmptyPegCounts) {
    const struct {
        int from, to;
        Heights stacks;
        const char* count;
    } moves[] = {
        {0, 0, {5, 0, 0}, "0"}, {1, 2, {5, 0, 0}, "0"}, {0, 2, {4, 0, 1}, "1"},
        {0, 2, {4, 0, 1}, "1"}, {0, 1, {3, 1, 1}, "2"}, {2, 1, {3, 2, 0}, "3"},
    };
    // The game opens with five discs. The fourth move tries a wider disc on the narrowest one, so
    // stacks and count stay as they were.
    for (const auto& move : moves) {
        Carry(move.from, move.to);
        EXPECT_EQ(Stacks(), move.stacks);
        EXPECT_EQ(game->scrittaMosse->text, move.count);
    }
}

TEST_F(HanoiTest, OnlyTheRightPegWinsAndThenTheTowerIsBuiltAgain) {
    Slide(-1);
    CarryTower(3, 0, 1);
    Wait(1.5);
    EXPECT_EQ(Stacks(), (Heights{0, 3, 0}));

    CarryTower(3, 1, 2);
    const int sounds = Sounds();
    // Two towers of 7 moves make 14. This carry comes after the win and must change nothing.
    Carry(2, 1);
    EXPECT_EQ(Stacks(), (Heights{0, 0, 3}));
    EXPECT_EQ(game->mosse, 14);
    Wait(0.6);
    EXPECT_EQ(Sounds(), sounds + 1);
    EXPECT_EQ(Stacks(), (Heights{3, 0, 0}));
    EXPECT_EQ(game->mosse, 0);
    EXPECT_TRUE(game->canInput);
}

TEST_F(HanoiTest, TheSliderRestartsTheGameEvenWithADiscInTheAir) {
    Drag(Peg(0), Peg(1));
    Slide(1);
    Wait(0.5);
    EXPECT_EQ(Stacks(), (Heights{7, 0, 0}));
    EXPECT_EQ(game->scrittaMosse->text, "0");
    Carry(0, 2);
    EXPECT_EQ(Stacks(), (Heights{6, 0, 1}));
}

TEST_F(HanoiTest, ASecondFingerNeitherTakesNorSteersNorDropsADisc) {
    Carry(0, 1);
    Down(Peg(0));
    Move(Peg(2), 0.4);
    // The second finger presses a peg that has a disc, yet the first finger's disc must stay above
    // peg 2.
    Down(Peg(1), 1);
    Wait(0.4);
    EXPECT_LT(Distance(game->discoPreso->Owner().Position(), Vec3(Peg(2).x, 4, 0)), 0.05f);
    Up(1);
    Up();
    Wait(0.3);
    EXPECT_EQ(Stacks(), (Heights{3, 1, 1}));
}

}  // namespace
}  // namespace Toys::Hanoi
