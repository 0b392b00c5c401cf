/*
 * Plays the game through simulated taps and waits, checking the counter, the open tiles and the
 * new deal. The waits are tuned to the half-second flip and to the controller's delays, so
 * changing either means changing them as well.
 */
#include "Engine/ui/UiText.h"
#include "Scripts/toys/music/memory/ControllerMemory.h"
#include "tests/support/ToyTest.h"

namespace Toys::Memory {
namespace {

struct MemoryTest : Testing::ToyTest {
    Handle<ControllerMemory> game;

    void SetUp() override {
        Open("Memory");
        game = Find<ControllerMemory>();
    }

    /// The tiles by fruit, two of each.
    std::vector<std::vector<Handle<TesseraMemory>>> Pairs() const {
        std::vector<std::vector<Handle<TesseraMemory>>> pairs(frutti);
        for (const Handle<TesseraMemory>& tile : game->tessere)
            pairs[static_cast<int>(tile->frutto)].push_back(tile);
        return pairs;
    }
    // Counts landed tiles: coperta switches at the end of a flip, so a tile being covered still
    // counts as up.
    int FaceUp() const {
        return static_cast<int>(
            std::ranges::count_if(game->tessere, [](const auto& t) { return !t->coperta; }));
    }
};

TEST_F(MemoryTest, AMismatchTurnsBackAndBlocksATouchMeanwhile) {
    const auto pairs = Pairs();
    for (const auto& pair : pairs) ASSERT_EQ(pair.size(), 2u);
    Tap(pairs[0][0]);
    // The repeated tap is refused while the tile is turning, so the counter stays at 1.
    Tap(pairs[0][0]);
    Wait(0.6);
    EXPECT_EQ(game->scrittaTentativi->text, "1");
    Tap(pairs[1][0]);
    Wait(0.2);
    // Two different fruits are up and canInput is false, so this third tap isn't counted.
    Tap(pairs[2][0]);
    EXPECT_EQ(game->scrittaTentativi->text, "2");
    Wait(0.3);
    EXPECT_EQ(FaceUp(), 2);
    // The tiles start back about 0.5 s after the second tap and land near 1 s; input returns near
    // 0.7 s.
    Wait(0.8);
    EXPECT_EQ(FaceUp(), 0);
    EXPECT_TRUE(game->canInput);
}

TEST_F(MemoryTest, NinePairsBringApplauseAndANewDeal) {
    const auto pairs = Pairs();
    for (const auto& pair : pairs) {
        Tap(pair[0]);
        // Outlasts both the 0.5 s flip and the 0.3 s pause after a found pair.
        Wait(0.55);
        Tap(pair[1]);
        Wait(0.55);
    }
    EXPECT_EQ(FaceUp(), 18);
    EXPECT_EQ(game->scrittaTentativi->text, "18");
    // About 1.05 s after the last tap, just past the redeal at 1 s; the tiles are still turning
    // down.
    Wait(0.5);
    EXPECT_EQ(game->scrittaTentativi->text, "0");
    EXPECT_EQ(game->punti, 0);
    Wait(0.6);
    EXPECT_EQ(FaceUp(), 0);
    for (const auto& pair : Pairs()) EXPECT_EQ(pair.size(), 2u);
    Tap(game->tessere.front());
    Wait(0.6);
    EXPECT_EQ(FaceUp(), 1);
}

TEST_F(MemoryTest, EveryTileTurnsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        // Pairs are read again for each shape, because finishing a game deals new fruits.
        for (const auto& pair : Pairs()) {
            Tap(pair[0]);
            Wait(0.55);
            Tap(pair[1]);
            Wait(0.55);
        }
        EXPECT_EQ(FaceUp(), 18) << forma.x << " x " << forma.y;
        Wait(1.5);
    }
}

}  // namespace
}  // namespace Toys::Memory
