/*
 * Drives the toy through simulated touches and checks the controller's state as bricks are dragged
 * into slots, mortar is spread and the remote brings the finished wall down. Each test opens the
 * scene anew and lays bricks mostly through Lay, which pairs the nearest loose brick with the
 * first active slot. A full wall has rows of 3, 2, 3, 2, 3, 2 and 3 bricks, 18 in all.
 */
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/physics/mattoni/ControllerMattoni.h"
#include "Scripts/toys/physics/mattoni/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Mattoni {
namespace {

class MattoniTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Mattoni");
        game = Find<ControllerMattoni>();
        Wait(0.5);
    }

    int Cemented() const { return std::ranges::count_if(game->mattoni, &Body::IsKinematic); }
    int Strips() const {
        return std::ranges::count_if(game->poolMalta->oggettiPool, &Object::IsActive);
    }
    // Needs at least one active slot, since the search result is dereferenced as it comes.
    Object& FreeSlot() const { return **std::ranges::find_if(game->incavi, &Object::IsActive); }
    Object& Brick(int index) const { return game->mattoni[index]->Owner(); }

    /// The loose brick nearest the camera, which no other hides.
    Object& NearestBrick() const {
        const Vec3 eye = game->telecamera->Owner().Position();
        return std::ranges::min(game->mattoni, {},
                                [&](const Handle<Body>& brick) {
                                    // Cemented bricks rank at infinity, so one is chosen only when
                                    // no loose brick is left.
                                    return brick->IsKinematic()
                                               ? infinity
                                               : Distance(brick->Owner().Position(), eye);
                                })
            ->Owner();
    }

    void Lay(int bricks) {
        // Both are looked up anew for each brick, since the drag before cemented one brick and
        // used up a slot.
        for (int i = 0; i < bricks; ++i) Drag(NearestBrick(), FreeSlot());
    }

    Handle<ControllerMattoni> game;
};

TEST_F(MattoniTest, SevenRowsAreLaidBlownUpAndLaidAgain) {
    // The second pass shows that bringing the wall down resets the row count and leaves bricks and
    // slots fit to build with again.
    for (int wall = 0; wall < 2; ++wall) {
        for (int row = 0; row < 7; ++row) {
            ASSERT_EQ(game->rigaCorrente, row);
            EXPECT_FALSE(game->telecomando->IsActive());
            Tap(Find<UiButton>());
            Wait(3);
            Lay(row % 2 == 0 ? 3 : 2);
        }
        ASSERT_EQ(Cemented(), 18);
        ASSERT_TRUE(WaitUntil([&] { return game->canTap; }, 1));

        Tap(game->bottoneTelecomando);
        Wait(4);
        EXPECT_EQ(Cemented(), 0);
        EXPECT_EQ(Strips(), 0);
        EXPECT_FALSE(game->telecomando->IsActive());
        for (const auto& brick : game->mattoni) EXPECT_LT(brick->Owner().Position().y, 8);
    }
}

TEST_F(MattoniTest, TheLineRunsAlongTheTopOfTheRowBeingLaid) {
    const Handle<Object> line = Find("Filo");
    const auto top = [&](int row) {
        // Half a row up is the middle of the row, and half a brick more is its top: row 1 gives
        // the offset, 1.5 rows and half a brick.
        const float middle = game->offsetAltezzaMattoni + game->altezzaRigaMattoni * (row + 0.5f);
        return middle + misureMattone.y / 2;
    };
    EXPECT_NEAR(line->Position().y, top(0), 1e-4f);
    Lay(3);
    EXPECT_NEAR(line->Position().y, top(1), 1e-4f);
    // With the 3 already laid this makes 18, the whole wall, so no row is left to mark.
    Lay(15);
    EXPECT_FALSE(line->IsActive());

    ASSERT_TRUE(WaitUntil([&] { return game->canTap; }, 1));
    Tap(game->bottoneTelecomando);
    Wait(1);
    ASSERT_TRUE(line->IsActive());
    EXPECT_NEAR(line->Position().y, top(0), 1e-4f);
}

TEST_F(MattoniTest, ABrickGlidesIntoASlotAndIsHandedBackWhenTheFingerLeaves) {
    Object& brick = NearestBrick();
    const Vec3 slot = FreeSlot().Position(), away(0, 9, -4);
    Down(brick);
    Move(slot);
    Wait(0.3);
    EXPECT_LT(Distance(brick.Position(), slot), 0.05f);

    Move(away, 0.05);
    Wait(0.6);
    EXPECT_LT(Distance(brick.Position(), away), 1.5f);
    Up();
    Wait(1.5);
    EXPECT_LT(brick.Position().y, 4);
    EXPECT_EQ(Cemented(), 0);
}

TEST_F(MattoniTest, WithTwoFingersTheReleasedBrickIsTheOneCemented) {
    Object &first = Brick(15), &second = Brick(17);
    // Kept as a value, because FreeSlot() gives another slot once the first brick is cemented.
    const Vec3 slot = FreeSlot().Position();
    Down(first, 0);
    Move(slot, 0.3, 0);
    Wait(0.3);
    Down(second, 1);
    Up(0);
    EXPECT_EQ(first.Position(), slot);
    EXPECT_EQ(Cemented(), 1);

    Move(FreeSlot(), 0.3, 1);
    Up(1);
    EXPECT_EQ(game->incaviPosizionati, 2);
    EXPECT_TRUE(second.Get<Body>()->IsKinematic());
}

TEST_F(MattoniTest, ALooseBrickLyingInASlotIsNotWalledIn) {
    Brick(9).SetPosition(FreeSlot().Position()).SetRotation({});
    Lay(18);
    EXPECT_EQ(Cemented(), 18);
}

TEST_F(MattoniTest, APressThatComesTooEarlyLeavesTheRemoteInPlace) {
    // With a single row as the whole wall, three bricks finish it and bring out the remote.
    game->righeMassime = 1;
    Lay(3);
    Step(9);
    // Guards the premise: were canTap already set, the next press would not be an early one.
    ASSERT_FALSE(game->canTap);
    Tap(game->bottoneTelecomando);
    Wait(1);
    EXPECT_EQ(Cemented(), 3);
    ASSERT_TRUE(game->telecomando->IsActive());

    Tap(game->bottoneTelecomando);
    Wait(1);
    EXPECT_EQ(Cemented(), 0);
}

TEST_F(MattoniTest, MortarIsSpreadOnceAtATimeOnTheCurrentRow) {
    Lay(3);
    Tap(Find<UiButton>());
    Wait(1);
    // Pressed while the first strip is still being spread, so it must not add a second.
    Tap(Find<UiButton>());
    ASSERT_TRUE(WaitUntil([&] { return !game->isMettendoMalta; }));
    ASSERT_EQ(Strips(), 1);
    const Object& strip = *game->poolMalta->oggettiPool.front();
    EXPECT_NEAR(strip.Position().y, game->offsetAltezzaMattoni + 2, 1e-4f);
    EXPECT_NEAR(Distance(strip.LocalScale(), Vec3(1, 0.1f, 1)), 0, 0.01f);
    EXPECT_FALSE(game->cazzuola->IsActive());
}

}  // namespace
}  // namespace Toys::Mattoni
