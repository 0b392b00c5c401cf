/*
 * Plays the game through taps and checks the board, the marks shown and the turn flags after timed
 * waits. The phone may answer at random, so the helpers read matrice to find the cells that
 * complete, block or avoid a line, and the two long games loop until the wanted ending comes. The
 * waits are tied to the 0.5 s fade of a mark and the 0.8 s fade of a winning line, so a change to
 * either has to be followed here.
 */
#include <algorithm>

#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/music/tris/TrisController.h"
#include "tests/support/ToyTest.h"

namespace Toys::Tris {
namespace {

constexpr int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                             {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

struct TrisTest : Testing::ToyTest {
    Handle<TrisController> game;

    void SetUp() override {
        Open("Tris");
        game = Find<TrisController>();
    }

    int Marks(int mark) const { return static_cast<int>(std::ranges::count(game->matrice, mark)); }
    int Shown() const {
        int shown = 0;
        for (int i = 0; i < 9; ++i) shown += game->xObj[i]->IsActive() + game->oObj[i]->IsActive();
        return shown;
    }
    void TapCell(int cell) { Tap(game->xObj[cell]->Position()); }
    /// A cross, its fade, the phone's nought and its fade.
    void Move(int cell) {
        TapCell(cell);
        // Two fades of 0.5 s follow each other, with some slack for the frames between.
        Wait(1.15);
    }
    /// The empty cell that completes a line of `mark`, or -1.
    int Completing(int mark) const {
        for (const auto& line : lines) {
            int own = 0, empty = -1;
            for (const int cell : line) {
                own += game->matrice[cell] == mark;
                if (game->matrice[cell] == 0) empty = cell;
            }
            // If the other side holds the third cell, empty stays -1 and the line is passed over.
            if (own == 2 && empty >= 0) return empty;
        }
        return -1;
    }
    bool Won(int mark) const {
        return std::ranges::any_of(lines, [&](const auto& line) {
            return std::ranges::all_of(line, [&](int cell) { return game->matrice[cell] == mark; });
        });
    }
    /// Whether a cross there would finish a line.
    bool Finishes(int cell) const {
        for (const auto& line : lines) {
            if (std::ranges::find(line, cell) == std::end(line)) continue;
            // The cell itself is left out of the count, so the answer holds before the cross is
            // placed.
            if (std::ranges::count_if(
                    line, [&](int c) { return c != cell && game->matrice[c] == 1; }) == 2)
                return true;
        }
        return false;
    }
    int FirstEmpty(const std::vector<int>& order) const {
        for (const int cell : order)
            if (game->matrice[cell] == 0) return cell;
        return -1;
    }
};

TEST_F(TrisTest, ACrossIsAnsweredByOneNoughtAndTapsWaitForTheFades) {
    const int sounds = Sounds();
    TapCell(4);
    EXPECT_EQ(game->matrice[4], 1);
    EXPECT_EQ(Sounds(), sounds + 1);
    EXPECT_EQ(Vibrations(), 1);
    // At 0.2 s the cross is still fading, so both taps are refused; 0.4 s later its 0.5 s fade has
    // ended and the phone has answered.
    Wait(0.2);
    TapCell(0);
    TapCell(4);
    EXPECT_EQ(Marks(1), 1);
    EXPECT_EQ(Marks(2), 0);
    Wait(0.4);
    EXPECT_EQ(Marks(2), 1);
    EXPECT_EQ(game->matrice[game->doveMetteNemico], 2);
    EXPECT_EQ(Sounds(), sounds + 2);
    TapCell(game->doveMetteNemico);
    Wait(0.6);
    EXPECT_EQ(Marks(1), 1);
    // The fades are over now, so it is the occupied cell alone that refuses this tap.
    TapCell(game->doveMetteNemico);
    EXPECT_EQ(Marks(1), 1);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(TrisTest, ThePhoneBlocksTwoNeighbouringCrosses) {
    Move(4);
    // Each pair with the middle, and the cell that the phone must take against it.
    const int threats[][2] = {{3, 5}, {5, 3}, {1, 7}, {7, 1}, {0, 8}, {8, 0}, {2, 6}, {6, 2}};
    for (const auto& [cross, block] : threats) {
        // The first nought is random and may spoil a pair: on 3 it rules out the first two
        // entries, and cross 1 against 7 is tried.
        if (game->matrice[cross] || game->matrice[block]) continue;
        Move(cross);
        EXPECT_EQ(game->doveMetteNemico, block);
        return;
    }
    FAIL() << "no free pair";
}

TEST_F(TrisTest, ALineShowsInTheWinnersColourAndThenTheUserOpens) {
    // The phone blocks only neighbouring crosses, so going for both ends of a line wins soon.
    for (int moves = 0; moves < 80 && !Won(1); ++moves) {
        if (!game->tuoTurno || game->cantTouch) {
            Wait(0.1);
            continue;
        }
        const int cell = Completing(1);
        TapCell(cell >= 0 ? cell : FirstEmpty({0, 2, 8, 6, 4, 1, 3, 5, 7}));
        // There is no wait after the winning tap, so the line is inspected before its 0.8 s fade
        // can clear the board.
        if (!Won(1)) Wait(0.55);
    }
    ASSERT_TRUE(Won(1) && game->vinto);
    const auto line =
        std::ranges::find_if(game->lineeVittoria, [](auto& l) { return l->IsActive(); });
    ASSERT_NE(line, game->lineeVittoria.end());
    const Color colour = (*line)->Get<SpriteRenderer>()->color;
    EXPECT_NEAR(colour.b, game->colori[1].b, 0.01f);
    EXPECT_NEAR(colour.r, game->colori[1].r, 0.01f);

    const int crosses = Marks(1);
    TapCell(FirstEmpty({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    Wait(0.6);
    EXPECT_EQ(Marks(1), crosses);
    Wait(0.3);
    EXPECT_EQ(Marks(0), 9);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE((*line)->IsActive());
    // After a draw the phone would have opened within this time; after a win the board has to stay
    // empty.
    Wait(0.5);
    EXPECT_EQ(Marks(0), 9) << "after a win the user opens";
    Move(4);
    EXPECT_EQ(Marks(1), 1);
    EXPECT_EQ(Marks(2), 1);
}

TEST_F(TrisTest, ADrawClearsAtOnceAndItsLastFadeLetsThePhoneOpen) {
    bool draw = false;
    for (int moves = 0; moves < 120 && !draw; ++moves) {
        if (!game->tuoTurno || game->cantTouch) {
            Wait(0.1);
            continue;
        }
        // Block the phone, and never finish a line of crosses.
        int cell = Completing(2);
        std::vector<int> order{4, 0, 2, 6, 8, 1, 3, 5, 7};
        if (cell >= 0) order.insert(order.begin(), cell);
        // This can drop the blocking cell too, when a cross there would finish a line.
        std::erase_if(order, [&](int c) { return game->matrice[c] != 0 || Finishes(c); });
        if (order.empty()) order = {FirstEmpty({0, 1, 2, 3, 4, 5, 6, 7, 8})};
        // Read before the tap, because a draw empties the board within it. Up to the first draw
        // the user opens every game, so the ninth mark is a cross.
        const bool last = Marks(0) == 1;
        const int sounds = Sounds();
        TapCell(order.front());
        draw = last && !game->vinto;
        if (draw)
            EXPECT_EQ(Sounds(), sounds + 2) << "a pencil stroke and the draw's";
        else
            Wait(0.55);
    }
    ASSERT_TRUE(draw);
    EXPECT_EQ(Marks(0), 9);
    EXPECT_EQ(Shown(), 0);

    // The last cross still fades: a tap now would be answered twice.
    TapCell(4);
    EXPECT_EQ(Marks(1), 0);
    Wait(0.6);
    EXPECT_EQ(Marks(2), 1) << "the phone opens the next game";
    Wait(0.5);
    TapCell(FirstEmpty({4, 0, 1}));
    Wait(2);
    EXPECT_EQ(Marks(1), 1);
    // The opening nought and one answer; a third would mean that the cross was answered twice.
    EXPECT_EQ(Marks(2), 2);
    EXPECT_TRUE(game->tuoTurno);
    EXPECT_FALSE(game->cantTouch);
}

}  // namespace
}  // namespace Toys::Tris
