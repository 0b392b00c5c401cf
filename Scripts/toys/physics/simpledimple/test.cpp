/*
 * Presses bubbles and flips the boards, and checks meshes, directions, sounds and shadow darkness.
 * Bubbles are found as one list across the boards, three to each, so index 4 belongs to the middle
 * one. `Su` is the shared check that a bubble has settled, and the sound count shows which presses
 * were accepted and which were ignored.
 */
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/physics/simpledimple/SimpleDimple.h"
#include "tests/support/ToyTest.h"

namespace Toys::SimpleDimple {
namespace {

struct SimpleDimpleTest : Testing::ToyTest {
    Handle<ControllerSimpleDimple> toy;
    std::vector<Handle<BollaSimpleDimple>> bolle;

    void SetUp() override {
        Open("SimpleDimple");
        toy = Find<ControllerSimpleDimple>();
        bolle = FindAll<BollaSimpleDimple>();
        Wait(0.3);
    }

    /// Has come to rest on that side, in its record and in its mesh.
    static bool Su(const BollaSimpleDimple& bolla, Direzione lato) {
        // Blend shape 0 is the bubble standing up and shape 1 the bubble pushed through. At rest
        // one is full and the other is zero, so a bubble caught halfway fails.
        const int forma = lato == Direzione::Up ? 0 : 1;
        return bolla.direzioneBolla == lato && !bolla.isAnimando &&
               bolla.skinnedMesh->BlendWeight(forma) > 99.9f &&
               bolla.skinnedMesh->BlendWeight(1 - forma) == 0;
    }
    float Alfa() const { return toy->materialeOmbra->GetFloat("_Alfa"); }
};

TEST_F(SimpleDimpleTest, EveryBubbleStandsUpAndAPressPushesItThroughOnce) {
    ASSERT_EQ(bolle.size(), 9u);
    for (const auto& bolla : bolle) EXPECT_TRUE(Su(*bolla, Direzione::Up));
    EXPECT_FLOAT_EQ(Alfa(), 0.47f);

    Down(bolle[4]);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    // Under way at once, and through in a fifth of a second.
    Step();
    EXPECT_LT(bolle[4]->skinnedMesh->BlendWeight(0), 99);
    // As long as `durataAnimazioneBolla`, and the step before it adds a frame of margin.
    Wait(0.2);
    Up();
    EXPECT_TRUE(Su(*bolle[4], Direzione::Down));
    for (int i = 0; i < 9; ++i)
        if (i != 4) {
            EXPECT_TRUE(Su(*bolle[i], Direzione::Up)) << i;
        }

    // Already through: another press gives nothing.
    Tap(bolle[4]);
    Wait(0.3);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(SimpleDimpleTest, TheFlipTurnsEveryBoardOnceWithOneFadeAndThePushedComeBack) {
    Tap(bolle[0]);
    Tap(bolle[7]);
    Wait(0.3);
    // Counted from here on, so the checks below don't depend on how many sounds the first two
    // presses made.
    const int suoni = Sounds();
    const Handle<UiButton> gira = Find<UiButton>();
    Tap(gira);
    ASSERT_TRUE(toy->isGirando);
    EXPECT_EQ(Sounds(), suoni + 1);
    // A second press while they turn starts nothing and says nothing.
    Tap(gira);
    // All the boards refuse the second turn, so the controller doesn't start its effect or play
    // its sound again.
    EXPECT_EQ(Sounds(), suoni + 1);
    float piuChiara = 1;
    // The lowest point of the fade is brief, so the darkness is sampled at every frame and the
    // smallest value kept.
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        piuChiara = std::min(piuChiara, Alfa());
    }
    EXPECT_LT(piuChiara, 0.05f);
    Wait(0.4);
    EXPECT_FALSE(toy->isGirando);
    EXPECT_FLOAT_EQ(Alfa(), 0.47f);
    for (const auto& plancia : toy->simpleDimples) {
        EXPECT_EQ(plancia->direzioneAttuale, Direzione::Down);
        // The board's own up axis points down, so it has really turned over and not just changed
        // its record.
        EXPECT_NEAR(plancia->Owner().Up().y, -1, 1e-4f);
        EXPECT_NEAR(plancia->ombra->LocalScale().x, -1, 1e-4f);
    }

    // From this face the pushed ones stand up, and go back through.
    Tap(bolle[0]);
    Tap(bolle[7]);
    // This one was never pushed, so it already stands where a press from this face would send it.
    Tap(bolle[1]);
    Wait(0.3);
    EXPECT_TRUE(Su(*bolle[0], Direzione::Up));
    EXPECT_TRUE(Su(*bolle[7], Direzione::Up));
    EXPECT_TRUE(Su(*bolle[1], Direzione::Up));
    // One sound for the flip and one each for bubbles 0 and 7. Bubble 1 adds none, which makes
    // three.
    EXPECT_EQ(Sounds(), suoni + 3);

    // And over again: the shadows mirror back.
    Tap(gira);
    Wait(0.6);
    for (const auto& plancia : toy->simpleDimples) {
        EXPECT_EQ(plancia->direzioneAttuale, Direzione::Up);
        EXPECT_NEAR(plancia->ombra->LocalScale().x, 1, 1e-4f);
    }
}

TEST_F(SimpleDimpleTest, ABubblePressedInTheTurnIsPushedAwayFromTheFaceThatWasUp) {
    Tap(Find<UiButton>());
    // A few frames in, the board is between its faces, which the next check confirms before the
    // press is made.
    Step(3);
    ASSERT_TRUE(toy->simpleDimples[1]->isGirando);
    Down(bolle[4]);
    EXPECT_TRUE(bolle[4]->isAnimando);
    Up();
    Wait(0.6);
    // The bubble ends `Down`, just as if it had been pressed before the turn, although by then the
    // board has turned as well.
    EXPECT_TRUE(Su(*bolle[4], Direzione::Down));
    EXPECT_EQ(toy->simpleDimples[1]->direzioneAttuale, Direzione::Down);
}

TEST_F(SimpleDimpleTest, EveryBoardShowsWholeAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        // Both buttons are measured again for each shape, because they move with the screen.
        const Rect opzioni = OnScreen(*OptionsButton());
        const Rect bottone = OnScreen(Find<UiButton>()->Owner());
        for (const auto& plancia : toy->simpleDimples) {
            const Rect dove = OnScreen(plancia->Owner());
            EXPECT_TRUE(Within(dove, Whole())) << forma.x << "x" << forma.y;
            EXPECT_FALSE(Overlap(dove, opzioni)) << forma.x << "x" << forma.y;
            EXPECT_FALSE(Overlap(dove, bottone)) << forma.x << "x" << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::SimpleDimple
