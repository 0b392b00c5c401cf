/*
 * Drives the drawing pad with simulated fingers and judges the result by reading the paint mask
 * back. Each test starts from a freshly opened toy, strokes or taps the sheet, then samples points
 * both on and off the expected line. High values mean graphite and low ones bare paper, so stray
 * marks are caught as well as missing ones.
 */
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/surface/blocconote/Modelli.h"
#include "Scripts/toys/surface/blocconote/SketchController.h"
#include "tests/support/ToyTest.h"

namespace Toys::BloccoNote {
namespace {

struct BloccoNoteTest : Testing::ToyTest {
    Handle<SketchController> gioco;

    void SetUp() override {
        Open("BloccoNote");
        gioco = Find<SketchController>();
        Wait(0.3);
    }

    static Vec3 Sul(float x, float z) { return {x, yFoglio, z}; }
    // Sheet coordinates are centred, so dividing by the sheet's size and adding 0.5 gives 0..1:
    // (0, 0) reads the middle pixel. Points must lie inside the sheet, as its far edge would give
    // an index one past the last.
    float Grafite(float x, float z) const {
        const Image maschera = gioco->scriptCheDisegna->RenderTextureOutput()->Read();
        const Int2 pixel = (Vec2(x, z) / dimensioniFoglio + 0.5f) * Vec2(maschera.size);
        return maschera.At(pixel.x, pixel.y).r / 255.0f;
    }
};

TEST_F(BloccoNoteTest, APressSetsThePencilDownAndOnlyADragDraws) {
    const int suoni = Sounds();
    Down(Sul(-1, 1));
    Wait(0.1);
    EXPECT_NEAR(Distance(gioco->matita->Position(), Sul(-1, 1)), 0, 0.02f);
    EXPECT_EQ(Sounds(), suoni + 1);
    Up();
    // No drag began, so the release lifts the pencil at once, without waiting a frame.
    EXPECT_NEAR(gioco->matita->Position().y, yFoglio + 0.05f, 0.01f) << "raised a little";
    EXPECT_LT(Grafite(-1, 1), 0.05f);

    Drag(Sul(-1.5f, 0), Sul(1.5f, 0), 0.5);
    EXPECT_GT(Grafite(0, 0), 0.8f);
    EXPECT_GT(Grafite(1.4f, 0), 0.8f) << "to the end of the stroke";
    EXPECT_LT(Grafite(0, 0.1f), 0.05f) << "a fine line";
    EXPECT_LT(Grafite(-1, 0.5f), 0.05f) << "no streak from where the pencil waited";
    Wait(0.05);
    EXPECT_FALSE(gioco->IsDisegnando());
}

TEST_F(BloccoNoteTest, ClearingWipesTheSheetAndTheNextLineStartsAfresh) {
    Drag(Sul(-1.5f, 1), Sul(1.5f, 1), 0.4);
    ASSERT_GT(Grafite(0, 1), 0.8f);
    Tap(Find<UiButton>());
    // The pencil waits while the drawing fades.
    Tap(Sul(1, -1));
    EXPECT_GT(Distance(gioco->matita->Position(), Sul(1, -1)), 0.5f);
    // Outlasts the fade of 0.35 s, until whose end presses are ignored.
    Wait(0.4);
    EXPECT_LT(Grafite(0, 1), 0.05f);
    Drag(Sul(0, -2), Sul(0, -1), 0.3);
    EXPECT_GT(Grafite(0, -1.5f), 0.8f);
    EXPECT_LT(Grafite(0, 1), 0.05f);
}

TEST_F(BloccoNoteTest, TheSecondFingerNeitherMovesThePencilNorEndsTheLine) {
    Down(Sul(-1.5f, -1));
    Move(Sul(-0.5f, -1), 0.2);
    Down(Sul(1, 2), 1);
    Move(Sul(1.5f, 2.2f), 0.2, 1);
    Move(Sul(0.5f, -1), 0.3);
    Up(1);
    Move(Sul(1.5f, -1), 0.3);
    EXPECT_TRUE(gioco->IsDisegnando());
    Up();
    EXPECT_GT(Grafite(0, -1), 0.8f);
    EXPECT_GT(Grafite(1.2f, -1), 0.8f);
    // The first place is on the second finger's path; the next is halfway between the fingers at
    // (0.5, -1) and (1, 2), where a jump would leave a streak.
    for (const Vec2& altrove : {Vec2(1.2f, 2.1f), Vec2(0.75f, 0.5f), Vec2(1, 1.5f)})
        EXPECT_LT(Grafite(altrove.x, altrove.y), 0.05f) << altrove.x << ", " << altrove.y;
}

}  // namespace
}  // namespace Toys::BloccoNote
