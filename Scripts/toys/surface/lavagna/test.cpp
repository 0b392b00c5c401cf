/*
 * Plays the finished toy with simulated fingers and reads the result back from the mask, the
 * brush's position and the counts of sounds and vibrations. The fixture opens the scene and turns
 * places on the slate into mask pixels. The waits between steps matter, because the brush trails
 * the finger and the tools move by tweens.
 */
#include "Scripts/toys/surface/lavagna/ControllerLavagna.h"
#include "Scripts/toys/surface/lavagna/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Lavagna {
namespace {

struct LavagnaTest : Testing::ToyTest {
    Handle<ControllerLavagna> gioco;
    Handle<CameraDrawTexture> superficie;
    Vec3 centro;

    void SetUp() override {
        Open("Lavagna");
        gioco = Find<ControllerLavagna>();
        superficie = Find<CameraDrawTexture>();
        centro = Find("Lavagna")->Position();
        // Outlasts the 0.1 s before white is chosen and the 0.15 s that its chalk takes to rise.
        Wait(0.3);
    }

    /// From the middle of the slate.
    Vec3 Sulla(float x, float y) const { return centro + Vec3(x, y, 0); }
    // The slate's middle maps to the mask's middle, and y = 1 to 1 / 6.5 + 0.5, about 0.65 of its
    // height. Points must lie inside the slate: x = 2.3 would already give a column one past the
    // last.
    Pixel Gesso(float x, float y) const {
        const Image maschera = superficie->RenderTextureOutput()->Read();
        const Int2 pixel = (Vec2(x, y) / dimensioniLavagna + 0.5f) * Vec2(maschera.size);
        return maschera.At(pixel.x, pixel.y);
    }
    // Alpha is tested apart and then set to 1, so the colour has to match exactly while the
    // coverage may vary. A soft rim with alpha between 10 and 200 counts as neither chalk nor
    // empty.
    bool HaGesso(float x, float y, Color colore) const {
        const Pixel pixel = Gesso(x, y);
        return pixel.a > 200 && pixel.ToColor().WithAlpha(1) == colore;
    }
    bool Vuota(float x, float y) const { return Gesso(x, y).a < 10; }
};

TEST_F(LavagnaTest, ChalkOfEachColourTrailsTheFingerAndTheWiderEraserWipesIt) {
    Drag(Sulla(-1.5f, 1), Sulla(1.5f, 1), 0.6);
    Wait(0.2);
    EXPECT_TRUE(HaGesso(0, 1, Colors::white));
    // The stroke reaches 0.075 to either side of y = 1, so this point must stay empty.
    EXPECT_TRUE(Vuota(0, 1.3f));

    Tap(gioco->controlli_rosso);
    EXPECT_EQ(gioco->gesso, ControllerLavagna::TipoGesso::Rosso);
    Down(Sulla(-1.5f, -1));
    Move(Sulla(1.5f, -1), 0.2);
    // The chalk lags behind the finger, and catches up once it stands still.
    EXPECT_LT(gioco->gessetto->Position().x, Sulla(1.2f, 0).x);
    Wait(0.5);
    EXPECT_NEAR(gioco->gessetto->Position().x, Sulla(1.5f, 0).x, 0.05f);
    Up();
    EXPECT_TRUE(HaGesso(0, -1, Colors::red));

    // White that red crossed is red where they meet.
    Tap(gioco->controlli_verde);
    // One stroke down crosses both the white line at y = 1 and the red one at y = -1.
    Drag(Sulla(0.5f, 1.8f), Sulla(0.5f, -1.8f), 0.8);
    Wait(0.2);
    EXPECT_TRUE(HaGesso(0.5f, 0, Colors::green));
    EXPECT_TRUE(HaGesso(0.5f, 1, Colors::green));
    EXPECT_TRUE(HaGesso(-1, 1, Colors::white));

    const int suoni = Sounds(), vibrazioni = Vibrations();
    Tap(gioco->controlli_cancellino);
    Down(Sulla(-2, 1));
    // The eraser reaches 0.4 round its path, so stopping at x = 0.6 clears up to about x = 1 and
    // spares the white checked at 1.3.
    Move(Sulla(0.6f, 1), 0.8);
    Wait(0.3);
    Up();
    EXPECT_TRUE(Vuota(-1, 1));
    // A green stroke a hand's width from where it went has gone too.
    EXPECT_TRUE(Vuota(0.5f, 1.2f)) << "the eraser is no wider than the chalk";
    EXPECT_TRUE(HaGesso(1.3f, 1, Colors::white));
    EXPECT_TRUE(HaGesso(0.5f, 0, Colors::green));
    // Only the eraser's pick-up sounded: it touches the board in silence, but is felt.
    EXPECT_EQ(Sounds(), suoni + 1);
    EXPECT_GT(Vibrations(), vibrazioni);
}

TEST_F(LavagnaTest, ATapLeavesADotAndTheChalkNeverLeavesTheSlate) {
    const int suoni = Sounds();
    Tap(Sulla(1, 2));
    Wait(0.1);
    EXPECT_TRUE(HaGesso(1, 2, Colors::white));
    // A tap's dot is 0.195 wide, so 0.2 from its middle is already off it.
    EXPECT_TRUE(Vuota(1.2f, 2));
    EXPECT_GT(Sounds(), suoni);

    // Twice as far from the centre as the slate's edge, so the clamp has to act.
    const Vec3 fuori = Sulla(dimensioniLavagna.x, 0);
    Down(Sulla(1.5f, -2.5f));
    Move(fuori, 0.3);
    Move(fuori + Vec3(0, 2, 0), 0.3);
    Wait(0.5);
    const Vec3 punta = gioco->gessetto->Position() - centro;
    EXPECT_LT(punta.x, dimensioniLavagna.x / 2);
    // The clamp holds the brush at 2.225, between 2.2 and 2.3. The mark looked for below, at 2.26,
    // is within the chalk's half width of that line.
    EXPECT_GT(punta.x, dimensioniLavagna.x / 2 - 0.1f);
    EXPECT_NEAR(punta.y, 2, 0.05f);
    Up();
    // It went along the edge, not off it.
    EXPECT_FALSE(Vuota(dimensioniLavagna.x / 2 - 0.04f, 1));
}

TEST_F(LavagnaTest, PickingTheChalkInHandAgainChangesNothing) {
    Wait(0.3);
    const int suoni = Sounds();
    const float y = gioco->controlli_bianco->Position().y;
    Tap(gioco->controlli_bianco);
    Wait(0.3);
    EXPECT_EQ(Sounds(), suoni);
    // Exact equality holds because CambiaGesso returns before it starts a tween.
    EXPECT_EQ(gioco->controlli_bianco->Position().y, y);
    EXPECT_GT(y, gioco->controlli_rosso->Position().y);
}

TEST_F(LavagnaTest, ASecondFingerOffTheBoardNeitherPullsTheChalkNorStreaks) {
    Down(Sulla(-1.5f, 1.5f));
    Move(Sulla(-1, 1.5f), 0.2);
    // Picks blue off the ledge, while the first finger writes on.
    Down(Testing::Spot(gioco->controlli_blu), 1);
    Move(Sulla(1.5f, 1.5f), 0.5);
    Up(1);
    // The second finger has gone, and the first must still own the brush for this leg to be
    // written.
    Move(Sulla(1.5f, -1.5f), 0.5);
    Wait(0.3);
    EXPECT_NEAR(Distance(gioco->gessetto->Position(), Sulla(1.5f, -1.5f)), 0, 0.05f);
    Up();
    EXPECT_EQ(gioco->gesso, ControllerLavagna::TipoGesso::Blu);
    // These points lie between the written path and the blue chalk on the ledge, where a jump to
    // the second finger would leave its mark.
    for (const Vec2& tra : {Vec2(0, 0), Vec2(-0.8f, -0.8f), Vec2(0.5f, 0.4f)})
        EXPECT_TRUE(Vuota(tra.x, tra.y)) << "a streak at " << tra.x << ", " << tra.y;
    // This leg was written after the pick, so the stroke under way has taken the new colour.
    EXPECT_TRUE(HaGesso(1.5f, 0, Colors::blue));
}

}  // namespace
}  // namespace Toys::Lavagna
