/*
 * Plays the tray through simulated touches and checks both what it stores and what the player sees
 * and hears. Shown reads the cells back as numbers, OneCycle checks that a deal is one single
 * cycle, and Solution searches for the taps that bring such a deal home, which the last test then
 * carries out one by one. The waits matter: a tap made before the previous tile has landed is
 * ignored, as input is off until then.
 */
#include <numeric>
#include <queue>
#include <unordered_map>

#include "Engine/ui/TextRenderer.h"
#include "Scripts/toys/music/quindici/VassoioQuindici.h"
#include "tests/support/ToyTest.h"

namespace Toys::Quindici {
namespace {

struct QuindiciTest : Testing::ToyTest {
    Handle<ControllerFifteen> deal;
    Handle<VassoioQuindici> tray;

    void SetUp() override {
        Open("GiocoDelQuindici");
        deal = Find<ControllerFifteen>();
        tray = Find<VassoioQuindici>();
    }

    /// The top of the tile in a cell, in the world.
    Vec3 Cell(int cell) const {
        return tray->Owner().PointToWorld(tray->Centro(cell) + Vec3(0, 0.3f, 0));
    }
    Vec3 TilePlace(int tile) const { return deal->cubetti[tile]->LocalPosition(); }
    /// The number that each cell shows, 0 for the gap.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const int tile : tray->griglia)
            shown.push_back(tile < 0 ? 0 : std::stoi(deal->cubettiText[tile]->text));
        return shown;
    }
    void Slide(int cell) {
        Drag(Cell(cell), Cell(tray->Vuota()), 0.2);
        Wait(0.2);
    }
};

/// Whether the numbers 1..n, so arranged, make one cycle through every place.
bool OneCycle(const std::vector<int>& numbers) {
    // Goes from each place to the one its number belongs to. {2, 3, 1} leads through 0, 1, 2 and
    // back to 0 in 3 steps, so it passes; {2, 1, 3} is back after 2 and fails. The numbers must be
    // a permutation of 1..n, or the walk may not end.
    int place = 0, steps = 0;
    do {
        place = numbers[place] - 1;
        ++steps;
    } while (place != 0);
    return steps == std::ssize(numbers);
}

/// The cells to tap, one after another, to bring every number home: a best-first search that
/// prefers short paths, which is quick and finds a solution some tens of moves long.
std::vector<int> Solution(const std::vector<int>& start) {
    using State = uint64_t;
    const auto pack = [](const std::vector<int>& cells) {
        State state = 0;
        // Sixteen cells of 4 bits fill the 64 exactly, with cell 0 in the lowest bits; the values
        // 0 to 15 just fit.
        for (int i = 0; i < celle; ++i) state |= State(cells[i]) << (4 * i);
        return state;
    };
    const auto at = [](State state, int cell) { return int(state >> (4 * cell) & 15); };
    const auto distance = [&](State state) {
        int d = 0;
        for (int cell = 0; cell < celle; ++cell) {
            const int number = at(state, cell);
            if (number == 0) continue;
            d += std::abs(cell % 4 - (number - 1) % 4) + std::abs(cell / 4 - (number - 1) / 4);
        }
        return d;
    };
    std::vector<int> goal(celle);
    // Stops short of the last cell, whose 0 stands for the gap.
    std::iota(goal.begin(), goal.end() - 1, 1);
    const State home = pack(goal);
    struct Step {
        State from;
        int cell, moves;
    };
    // The start's cell of -1 marks where the walk back at the bottom ends.
    std::unordered_map<State, Step> seen{{pack(start), {0, -1, 0}}};
    std::priority_queue<std::pair<int, State>, std::vector<std::pair<int, State>>, std::greater<>>
        open;
    open.push({0, pack(start)});
    while (!open.empty() && !seen.contains(home)) {
        const State state = open.top().second;
        open.pop();
        int gap = 0;
        while (at(state, gap) != 0) ++gap;
        for (const int next : {gap - 4, gap + 4, gap - 1, gap + 1}) {
            // A step sideways may not wrap: from gap 3, cell 4 is in range but differs in both row
            // and column.
            if (next < 0 || next >= celle || (next / 4 != gap / 4 && next % 4 != gap % 4)) continue;
            const State tile = State(at(state, next));
            // The gap's own 4 bits are 0, so once the tile's bits are cleared at `next` it can
            // simply be or-ed in.
            const State moved = (state & ~(State(15) << (4 * next))) | (tile << (4 * gap));
            const int moves = seen[state].moves + 1;
            if (seen.contains(moved)) continue;
            seen[moved] = {state, next, moves};
            // The threefold weight favours nearness to the goal over a short path: 10 moves in,
            // with a distance of 20, the key is 70.
            open.push({moves + 3 * distance(moved), moved});
        }
    }
    std::vector<int> cells;
    // Walks back from the goal, putting each cell in front so that the first tap comes first. A
    // goal that was not reached gives an empty list, which the caller asserts against.
    for (State state = home; seen.contains(state) && seen[state].cell >= 0;
         state = seen[state].from)
        cells.insert(cells.begin(), seen[state].cell);
    return cells;
}

TEST_F(QuindiciTest, EveryDealMovesEveryNumberAndCanBeSolved) {
    for (const int size : {1, 2, 3, 15}) {
        for (int round = 0; round < 200; ++round) {
            std::vector<int> numbers(size);
            std::iota(numbers.begin(), numbers.end(), 1);
            ControllerFifteen::ShuffleArray(std::span(numbers));
            // One cycle of an odd number of items is an even arrangement, which with the gap in
            // its corner is one that slides home.
            ASSERT_TRUE(OneCycle(numbers)) << size;
            for (int i = 0; i < size && size > 1; ++i) ASSERT_NE(numbers[i], i + 1);
        }
    }
    const std::vector<int> shown = Shown();
    ASSERT_EQ(shown.back(), 0);
    for (int cell = 0; cell < celle - 1; ++cell) EXPECT_NE(shown[cell], cell + 1);
    EXPECT_TRUE(OneCycle({shown.begin(), shown.end() - 1}));
}

TEST_F(QuindiciTest, OnlyATileNextToTheGapSlidesAndOnlyPastItsThreshold) {
    const int tile = tray->griglia[14];
    const Vec3 home = TilePlace(tile);
    Down(Cell(14));
    Move(Mix(Cell(14), Cell(15), 0.3f), 0.2);
    EXPECT_NEAR(TilePlace(tile).x - home.x, 0.3f, 0.02f);
    Move(Mix(Cell(14), Cell(13), 0.5f), 0.2);
    EXPECT_NEAR(TilePlace(tile).x, home.x, 0.001f);
    Move(Mix(Cell(14), Cell(15), 0.3f), 0.2);
    Up();
    Wait(0.3);
    EXPECT_EQ(tray->griglia[14], tile);
    EXPECT_NEAR(Distance(TilePlace(tile), home), 0, 0.001f);

    const int before = Sounds();
    // Cell 0 is far from the gap and cell 10 touches it only at a corner, so both presses are
    // refused without a sound.
    Tap(Cell(0));
    Drag(Cell(10), Cell(15));
    Wait(0.3);
    EXPECT_EQ(tray->Vuota(), 15);
    EXPECT_EQ(Sounds(), before);

    Drag(Cell(14), Mix(Cell(14), Cell(15), 0.6f));
    Wait(0.3);
    EXPECT_EQ(tray->griglia[15], tile);
    EXPECT_NEAR(Distance(TilePlace(tile), tray->Centro(15)), 0, 0.001f);
    EXPECT_EQ(Sounds(), before + 2);
    EXPECT_EQ(Vibrations(), 1);

    const int above = tray->griglia[10];
    Tap(Cell(10));
    Wait(0.3);
    EXPECT_EQ(tray->griglia[14], above);
    EXPECT_EQ(tray->Vuota(), 10);
}

TEST_F(QuindiciTest, TheDealIsSlidHomeByFingersAndThenDealtAgain) {
    const std::vector<int> cells = Solution(Shown());
    ASSERT_FALSE(cells.empty());
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        Tap(Cell(cells[i]));
        Wait(0.15);
        ASSERT_FALSE(tray->IsRisolto());
    }
    const int before = Sounds();
    Tap(Cell(cells.back()));
    Wait(0.15);
    ASSERT_TRUE(tray->IsRisolto());
    EXPECT_EQ(Sounds(), before + 3) << "a slide, a knock and the tray done";
    for (int cell = 0; cell < celle - 1; ++cell)
        EXPECT_EQ(deal->cubettiText[tray->griglia[cell]]->color, tray->coloreACasa);
    // Cell 11 lies right above the gap and would slide if input were on.
    Tap(Cell(11));
    Wait(0.2);
    EXPECT_EQ(tray->Vuota(), 15) << "no tile moves until the next deal";

    // Covers the pause of about 1.6 s and the 0.4 s hop after which input returns.
    Wait(2.2);
    EXPECT_TRUE(tray->canInput);
    const std::vector<int> shown = Shown();
    for (int cell = 0; cell < celle - 1; ++cell) EXPECT_NE(shown[cell], cell + 1);
    EXPECT_TRUE(OneCycle({shown.begin(), shown.end() - 1}));
    for (int cell = 0; cell < celle - 1; ++cell)
        EXPECT_EQ(tray->griglia[cell], cell) << "the tiles are dealt in reading order";
    Slide(14);
    EXPECT_EQ(tray->Vuota(), 14);
}

}  // namespace
}  // namespace Toys::Quindici
