#include <numeric>

#include "Engine/ui/TextRenderer.h"
#include "Scripts/toys/music/quindici/VassoioQuindici.h"
#include "tests/support/ToyTest.h"

namespace Toys::Quindici {
namespace {

struct QuindiciTest : Testing::ToyTest {
    Handle<ControllerFifteen> deal;
    Handle<VassoioQuindici> tray;

    void SetUp() override {
        Open("Quindici");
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
    int place = 0, steps = 0;
    do {
        place = numbers[place] - 1;
        ++steps;
    } while (place != 0);
    return steps == std::ssize(numbers);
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

TEST_F(QuindiciTest, TheLastTileHomeBringsANewDeal) {
    // Four moves from home: 15, 11 and 12 turned round the corner.
    std::iota(deal->numeri.begin(), deal->numeri.end(), 1);
    deal->numeri[10] = 15;
    deal->numeri[11] = 11;
    deal->numeri[14] = 12;
    deal->AssegnaNumeri();
    for (const int cell : {14, 10, 11}) {
        Slide(cell);
        EXPECT_FALSE(tray->IsRisolto());
    }
    const int before = Sounds();
    Slide(15);
    EXPECT_TRUE(tray->IsRisolto());
    EXPECT_EQ(Sounds(), before + 3);
    Tap(Cell(11));
    EXPECT_EQ(tray->Vuota(), 15);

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
