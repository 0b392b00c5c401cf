/*
 * Plays the daisy toy with simulated taps and timed waits, then reads its state back. Before each
 * test the fixture opens the toy, finds its controller and runs one step. The tests compare three
 * things that must agree: the controller's count of plucked petals, each petal's own flag, and
 * what can be seen or heard, such as positions, colours and sounds.
 */
#include <algorithm>

#include "Scripts/toys/physics/margherita/GestoreMargherita.h"
#include "tests/support/ToyTest.h"

namespace Toys::Margherita {
namespace {

class MargheritaTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Margherita");
        fiore = Find<GestoreMargherita>();
        Step();
    }

    /// Where a finger plucks petal `i`, away from the heart.
    Vec3 SuPetalo(size_t i) const { return fiore->petali[i]->PointToWorld({0, 1.5f, 0}); }

    bool Strappato(size_t i) const {
        return fiore->petali[i]->Get<PetaloMargherita>()->IsStrappato();
    }

    Handle<GestoreMargherita> fiore;
};

TEST_F(MargheritaTest, APluckedPetalFallsAndTheLastToReachTheGroundBringsANewFlower) {
    // Kept before the tap, since the fall is measured against it.
    const Vec3 riposo = fiore->petali[0]->Position();
    Tap(SuPetalo(0));
    EXPECT_TRUE(Strappato(0));
    EXPECT_EQ(fiore->strappati, 1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    Wait(0.3);
    EXPECT_LT(fiore->petali[0]->Position().y, riposo.y - 0.1f);
    // A touch on a petal that is already falling plucks nothing more.
    Tap(SuPetalo(0));
    EXPECT_EQ(fiore->strappati, 1);
    EXPECT_EQ(Sounds(), 1);

    // Starts at 1 because petal 0 is already plucked and counted.
    for (size_t i = 1; i < fiore->petali.size(); ++i) Tap(SuPetalo(i));
    EXPECT_EQ(fiore->strappati, static_cast<int>(fiore->petali.size()));
    // Plucked is not fallen: the flower waits for the last petal to reach the ground.
    Wait(0.5);
    EXPECT_EQ(fiore->strappati, static_cast<int>(fiore->petali.size()));
    // The count going back to zero marks the new flower; the checks below make sense only after
    // that, hence the assertion that stops the test.
    ASSERT_TRUE(WaitUntil([&] { return fiore->strappati == 0; }));

    // The new flower starts at under a fifth of its size and must be exactly full size 0.55
    // seconds later.
    EXPECT_LT(fiore->containerPetali->LocalScale().x, 0.2f);
    Wait(0.55);
    EXPECT_EQ(fiore->containerPetali->LocalScale(), Vec3(1));
    // One petal gives the reference colour: it must come from the palette, and the loop then
    // expects it on every petal.
    const Color colore = fiore->petali[0]->Get<SpriteRenderer>()->color;
    EXPECT_NE(std::ranges::find(fiore->colori, colore), fiore->colori.end());
    for (size_t i = 0; i < fiore->petali.size(); ++i) {
        EXPECT_FALSE(Strappato(i));
        EXPECT_NEAR(Distance(fiore->petali[i]->Position(), fiore->posizioniIniziali[i]), 0, 1e-3f);
        EXPECT_EQ(fiore->petali[i]->Get<SpriteRenderer>()->color, colore);
    }
    // The new flower is played just as the first.
    Tap(SuPetalo(4));
    EXPECT_EQ(fiore->strappati, 1);
}

TEST_F(MargheritaTest, TwoFingersPluckTwoPetalsInOneFrameAndTheHeartPlucksNone) {
    Tap(fiore->containerPetali->Position());
    EXPECT_EQ(fiore->strappati, 0);

    // Both fingers are down before either lifts, so the two plucks overlap.
    Down(SuPetalo(2), 0);
    Down(SuPetalo(8), 1);
    EXPECT_TRUE(Strappato(2));
    EXPECT_TRUE(Strappato(8));
    EXPECT_EQ(fiore->strappati, 2);
    Up(0);
    Up(1);
    for (size_t i = 0; i < fiore->petali.size(); ++i)
        if (i != 2 && i != 8) {
            EXPECT_FALSE(Strappato(i));
        }
}

TEST_F(MargheritaTest, TheFlowerStaysWholeOnScreenAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        // Packs the shape into one number for the failure message: 1080 by 1920 reads 10801920.
        SCOPED_TRACE(forma.x * 10000 + forma.y);
        Resize(forma);
        Step(2);
        for (const Handle<Object>& petalo : fiore->petali) {
            EXPECT_TRUE(Within(OnScreen(*petalo), Whole()));
            EXPECT_FALSE(Overlap(OnScreen(*petalo), OnScreen(*OptionsButton())));
        }
    }
}

}  // namespace
}  // namespace Toys::Margherita
