/*
 * Plays the toy as a user would, with fingers, drags, taps and tilts, and checks what comes out:
 * the mask's pixels, the wipes in use, the text and the sounds. A test calls `Apri` first, since
 * that fills the handles which the helpers and checks go through. Short waits follow the gestures
 * because wipes notice the end of a touch in their own frame update.
 */
#include "Engine/ui/UiButton.h"
#include "Engine/ui/UiSlider.h"
#include "Scripts/toys/surface/finestraappannata/ControllerVetro.h"
#include "tests/support/ToyTest.h"

namespace Toys::FinestraAppannata {
namespace {

struct FinestraAppannataTest : Testing::ToyTest {
    Handle<ControllerVetro> gioco;
    Handle<CameraDrawTexture> superficie;

    void Apri(int variante) {
        Open("FinestraAppannata", variante);
        gioco = Find<ControllerVetro>();
        superficie = Find<CameraDrawTexture>();
        Wait(0.1);
    }
    /// A point on the glass, from its bottom left (0, 0) to its top right (1, 1).
    static Vec3 SulVetro(float u, float v) { return {4.2f * (u - 0.5f), 0.1f + 5.6f * (v - 0.5f), -0.03f}; }
    /// How clear the glass is there, 0..255.
    int Chiaro(float u, float v) const {
        // Scaling by size - 1 keeps u = 1 or v = 1 on the last pixel instead of one past it.
        const Image& maschera = superficie->CopiaRenderTextureInTextureControllo();
        return maschera.At(static_cast<int>(u * (maschera.size.x - 1)),
                           static_cast<int>(v * (maschera.size.y - 1)))
            .r;
    }
    /// Fingers 0 and 1 cross the glass together, one high and one low.
    void DueDita(float vAlto, float vBasso) {
        // Both fingers are still down when this returns, so that a test can count the wipes before
        // lifting them. They travel in opposite directions and pass each other at u = 0.5, when i
        // is 10.
        Down(SulVetro(0.15f, vAlto), 0);
        Down(SulVetro(0.85f, vBasso), 1);
        for (int i = 1; i <= 20; ++i) {
            const float f = i / 20.0f;
            Move(SulVetro(0.15f + 0.7f * f, vAlto), 0, 0);
            Move(SulVetro(0.85f - 0.7f * f, vBasso), 0, 1);
            Step(2);
        }
    }
    UiSlider& Slider() const { return *Find<UiSlider>(); }
};

TEST_F(FinestraAppannataTest, TwoFingersWipeTwoLinesThatStayWhileTheRoomIsCool) {
    Apri(0);
    EXPECT_EQ(gioco->scrittaGradi->text, "15°");
    EXPECT_EQ(gioco->vapore->ratePerSecond, 0);
    EXPECT_EQ(gioco->suonoBollore->volume, 0);
    EXPECT_EQ(Chiaro(0.5f, 0.75f), 0);

    DueDita(0.75f, 0.25f);
    EXPECT_EQ(gioco->WipeAttivi(), 2);
    Up(0);
    Up(1);
    Wait(0.1);
    EXPECT_EQ(gioco->WipeAttivi(), 0);
    Wait(3);
    // A stroke 0.62 wide covers about 0.11 of the pane's 5.6 height, so rows at 0.25 and 0.75
    // leave the middle row at 0.5 untouched.
    for (const float u : {0.3f, 0.5f, 0.7f}) {
        EXPECT_GT(Chiaro(u, 0.75f), 200) << u;
        EXPECT_GT(Chiaro(u, 0.25f), 200) << u;
        EXPECT_EQ(Chiaro(u, 0.5f), 0) << u;
    }
    EXPECT_GT(Sounds(), 0);
}

TEST_F(FinestraAppannataTest, AtThirtyFiveDegreesThePotBoilsAndTheFogComesBack) {
    Apri(0);
    DueDita(0.75f, 0.25f);
    Up(0);
    Up(1);
    // Stops here if nothing was wiped, as the wait for the fog below would then pass without the
    // fog having returned.
    ASSERT_GT(Chiaro(0.5f, 0.75f), 200);

    const Rect binario = OnScreen(Slider().Owner());
    const Vec2 schermo = Whole().max;
    // Aims 40 beyond the end of the track, so that the slider is pressed against its limit of 1
    // and the number reads exactly 35; at 0.99 it would read 34.
    Drag(Testing::Spot(Slider().knob->Owner()), Vec2(binario.max.x + 40, binario.Centre().y) / schermo);
    EXPECT_EQ(gioco->scrittaGradi->text, "35°");
    EXPECT_FLOAT_EQ(gioco->vapore->ratePerSecond, 30);
    EXPECT_FLOAT_EQ(gioco->suonoBollore->volume, 1);
    EXPECT_TRUE(WaitUntil([&] { return Chiaro(0.5f, 0.75f) < 10 && Chiaro(0.5f, 0.25f) < 10; }, 20));

    Drag(Testing::Spot(Slider().knob->Owner()), Vec2(binario.min.x - 40, binario.Centre().y) / schermo);
    EXPECT_EQ(gioco->scrittaGradi->text, "15°");
    EXPECT_EQ(gioco->suonoBollore->volume, 0);
}

TEST_F(FinestraAppannataTest, TheButtonStepsThroughTheViewsFromTheOneThatTheLaunchPicked) {
    Apri(1);
    EXPECT_EQ(gioco->panoramaCorrente, 1);
    const Handle<UiButton> bottone = Find<UiButton>();
    // Three views starting from 1: the step after 2 wraps to (2 + 1) % 3 = 0.
    for (const int atteso : {2, 0, 1}) {
        Tap(bottone);
        Wait(0.2);
        EXPECT_EQ(gioco->panoramaCorrente, atteso);
    }
    EXPECT_GE(Sounds(), 3);
}

TEST_F(FinestraAppannataTest, TiltingTheDeviceTurnsTheCameraALittle) {
    Apri(0);
    // Gravity along y alone: the controller reads x and z, so the camera must stay level.
    Tilt({0, -1, 0});
    Wait(1.5);
    // Euler angles come back in 0..360.
    const auto angoli = [&] {
        // Brings angles into -180..180, so that a turn of -1.8 read back as 358.2 compares as
        // -1.8.
        const Vec3 euler = gioco->telecamera->LocalEuler();
        return Vec3(std::remainder(euler.x, 360.0f), std::remainder(euler.y, 360.0f), 0);
    };
    EXPECT_TRUE(Testing::Near(angoli(), {}, 0.05f));
    // With 3 degrees for each g this asks for -0.6 * 3 = -1.8 about x and 0.5 * 3 = 1.5 about y.
    Tilt({0.5f, -0.6f, -0.6f});
    Wait(1.5);
    EXPECT_NEAR(angoli().x, -0.6f * gioco->potenzaTilt, 0.1f);
    EXPECT_NEAR(angoli().y, 0.5f * gioco->potenzaTilt, 0.1f);
}

TEST_F(FinestraAppannataTest, EveryFingerWipesUntilThePoolIsUsedUpAndACancelGivesItsWipeBack) {
    Apri(0);
    // Eleven fingers between u = 0.05 and 0.85 for ten wipes: the last one finds the pool empty.
    for (int dito = 0; dito < 11; ++dito) Down(SulVetro(0.08f * dito + 0.05f, 0.5f), dito);
    Wait(0.1);
    EXPECT_EQ(gioco->WipeAttivi(), 10);
    // A finger that the system takes away must not hold a place in the pool for ever.
    Cancel(0);
    for (int dito = 1; dito < 11; ++dito) Up(dito);
    Wait(0.1);
    EXPECT_EQ(gioco->WipeAttivi(), 0);
}

}  // namespace
}  // namespace Toys::FinestraAppannata
