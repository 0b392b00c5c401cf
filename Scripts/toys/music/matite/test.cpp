/*
 * Plays the toy through simulated fingers and judges it mostly by where the pencils are seen, not
 * by the grooves' records. The fixture opens the toy, waits for the shuffle, reads the row and can
 * sort it.
 */
#include <set>

#include "Scripts/toys/music/matite/ControllerMatiteColorate.h"
#include "Scripts/toys/music/matite/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Matite {
namespace {

struct MatiteTest : Testing::ToyTest {
    Handle<ControllerMatiteColorate> game;

    void SetUp() override {
        Open("Matite");
        game = Find<ControllerMatiteColorate>();
    }

    // Takes fractions and places off the row: 3.3 is x = -0.7, and -1.4 is x = -5.4.
    static Vec3 Groove(float place) { return {XIncavo(0) + place, yMatite, 0}; }
    bool AwaitShuffle() {
        const bool ready = WaitUntil([&] { return game->canTap; });
        // Touches are allowed as soon as the last swap is recorded, while pencils are still
        // gliding, so their positions need a moment more.
        Wait(0.5);
        return ready;
    }
    /// The number of the pencil that is seen in each groove; -1 for none.
    std::vector<int> Row() const {
        std::vector<int> row(numeroMatite, -1);
        for (int i = 0; i < numeroMatite; ++i) {
            const Vec3 body = game->listaMatiteColorate[i]->mesh->Owner().Position();
            for (int place = 0; place < numeroMatite; ++place) {
                // The body is measured, so a pencil that is still raised or between grooves leaves
                // a -1.
                if (Distance(body, Groove(place)) < 0.02f) row[place] = i;
            }
        }
        return row;
    }
    // Sorts by insertion from the left. Putting pencil i in groove i pushes others to the right
    // but leaves the finished ones before it alone, so the row is read again at each step.
    void Sort() {
        for (int i = 0; i < numeroMatite; ++i) {
            const std::vector<int> row = Row();
            const int place = std::ranges::find(row, i) - row.begin();
            if (place == i) continue;
            Drag(Groove(place), Groove(i));
            Wait(0.3);
        }
    }
};

TEST_F(MatiteTest, ACarriedPencilIsInsertedAndTheOthersStepAside) {
    ASSERT_TRUE(AwaitShuffle());
    // The cases cover both directions, a drop slightly off its own groove, and drops beyond each
    // end, which land in the last groove there. The 0.02 second flick makes the gap cross many
    // grooves in very few frames.
    const struct {
        int from;
        float to;
        int lands;
        double seconds;
    } moves[] = {
        {1, 4, 4, 0.4}, {4, 1, 1, 0.4}, {3, 3.3f, 3, 0.2}, {2, 9.4f, 8, 0.02}, {6, -1.4f, 0, 0.1}};
    for (const auto& move : moves) {
        std::vector<int> row = Row();
        const int pencil = row[move.from];
        // Taking the pencil out before inserting it gives the expected row for moves either way:
        // moving 1 to 4 turns a b c d e into a c d e b.
        row.erase(row.begin() + move.from);
        row.insert(row.begin() + move.lands, pencil);
        Flick(Groove(move.from), Groove(move.to), move.seconds);
        Wait(0.4);
        EXPECT_EQ(Row(), row) << move.from;
    }
}

TEST_F(MatiteTest, NoPencilIsTakenDuringTheIntroOffTheRowOrByASecondFinger) {
    // This finger stays down until touches are allowed, and must still hold nothing then, because
    // its press was refused.
    Down(Groove(4));
    ASSERT_TRUE(AwaitShuffle());
    EXPECT_TRUE(game->IsManoLibera());
    Up();

    const std::vector<int> row = Row();
    // At x = -5 the press is a whole unit from the nearest groove, beyond the half unit that
    // counts.
    Drag(Groove(-1), Groove(4));
    Down(Groove(2));
    Down(Groove(5), 1);
    Move(Groove(7), 0.2, 1);
    Up(1);
    EXPECT_TRUE(game->IsMatitaPresa());
    Up();
    Wait(0.4);
    EXPECT_EQ(Row(), row);
}

TEST_F(MatiteTest, EverySortedBoxIsReplacedByAShuffledOneInNewColours) {
    std::set<float> boxes;
    for (size_t round = 0; round < game->listaSchemi.size(); ++round) {
        ASSERT_TRUE(AwaitShuffle());
        EXPECT_FALSE(std::ranges::is_sorted(Row()));
        // Insertion fails on a repeat, so every schema must appear once before any returns.
        EXPECT_TRUE(boxes.insert(game->materialeScatola->GetColor(proprietaColore).g).second);
        Shot(fmt::format("box{}", round));
        Sort();
        ASSERT_FALSE(game->canTap);
        // With the 0.3 seconds at the end of Sort this makes about 1, after the confetti starts at
        // 0.6 and before the lid begins to close at 1.2.
        Wait(0.7);
        if (round == 0) Shot("goal");
        EXPECT_TRUE(WaitUntil([&] { return game->box->Position().x > 40; }));
    }
}

TEST_F(MatiteTest, TheOpenTinStaysWholeAndClearOfTheOptionsButtonAtEveryShape) {
    // By then the lid is fully open and the camera has come to rest.
    ASSERT_TRUE(AwaitShuffle());
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        const Rect scatola = OnScreen(*game->box);
        EXPECT_TRUE(Within(scatola, Whole())) << forma.x << " x " << forma.y;
        // The lid's card shows the order to sort into.
        EXPECT_FALSE(Overlap(OnScreen(*game->coperchioBox), OnScreen(*OptionsButton())))
            << forma.x << " x " << forma.y;
    }
}

}  // namespace
}  // namespace Toys::Matite
