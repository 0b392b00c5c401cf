/*
 * Plays the toy through simulated touches and reads the outcome from the mask's channel means, the
 * brush position and the controller's own fields. The fixture opens the scene, finds the
 * controller and waits before a test body runs. Vec3 points land on the table and Vec2 points on
 * the controls. A drag moves the brush by the finger's displacement, and Vernicia relies on this
 * to bring it to the nail.
 */
#include "Scripts/toys/surface/unghie/ControllerNailPaint.h"
#include "Scripts/toys/surface/unghie/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Unghie {
namespace {

struct UnghieTest : Testing::ToyTest {
    Handle<ControllerNailPaint> unghia;

    void SetUp() override {
        Open("Unghie");
        unghia = Find<ControllerNailPaint>();
        Wait(2.4);
    }
    Vec3 Pennello() const { return unghia->pernoSmalto->Position(); }
    /// Per-channel means of the mask, 0..1.
    Color Smalto() const { return unghia->scriptCheDisegna->PercentualeCanaleRGBA(); }
    static Vec3 SulTavolo(float x, float z) { return {x, yPunta, z}; }

    /// From where the brush waits to the root of the nail's left side, and up and down it.
    void Vernicia(Vec3 da = SulTavolo(3, -5)) {
        // The finger's target is da plus the way from the brush to (-1.3, -0.6), so the brush must
        // be read before Down. From there the loop zigzags between z -0.6 and 2.8 and ends at x
        // 1.4.
        const Vec3 radice = da + SulTavolo(-1.3f, -0.6f) - Pennello();
        Down(da);
        Move(radice, 0.4);
        for (const float x : {0.0f, 0.6f, 1.2f, 1.8f, 2.4f}) {
            Move(radice + Vec3(x, 0, 3.4f), 0.25);
            Move(radice + Vec3(x + 0.3f, 0, 0), 0.25);
        }
        Up();
        Wait(0.1);
    }
    // The slider spans x 0.29 to 0.71 at the same height, between these two.
    static constexpr Vec2 bottoneStrumento{0.12f, 0.075f}, bottoneNuova{0.88f, 0.075f};
    /// 0..1 along the slider.
    static Vec2 Slider(float quota) { return {0.5f + (quota - 0.5f) * 0.42f, 0.075f}; }
};

TEST_F(UnghieTest, TheBrushMovesAsFarAsTheFingerWhereverItLandsAndPaintsInTheSlidersColour) {
    const Vec3 prima = Pennello();
    Down(SulTavolo(-3, -5));
    Move(SulTavolo(-5.3f, -2.4f), 0.5);
    EXPECT_NEAR(Pennello().x, prima.x - 2.3f, 0.1f);
    EXPECT_NEAR(Pennello().z, prima.z + 2.6f, 0.1f);
    // Holding still gives no buzz, even over the nail.
    Up();
    EXPECT_LT(Smalto().a, 0.01f);

    Vernicia();
    const Color rosso = Smalto();
    EXPECT_GT(rosso.a, 0.5f);
    EXPECT_GT(rosso.r, 2 * rosso.g);
    EXPECT_GT(Sounds(), 0);
    const int vibrazioni = Vibrations();
    EXPECT_GT(vibrazioni, 0);
    Down(SulTavolo(0, -5));
    Wait(1);
    Up();
    EXPECT_EQ(Vibrations(), vibrazioni);

    // A touch that slides onto the slider picks a colour between steps: the lower one.
    Drag(Slider(0), Slider(0.37f));
    EXPECT_EQ(unghia->coloreSelezionato, 4);
    EXPECT_EQ(unghia->spriteDisegnaPennellone->color, unghia->coloriDisponibili[4]);
    Vernicia();
    const Color verde = Smalto();
    EXPECT_GT(verde.g, verde.r);
}

TEST_F(UnghieTest, TheBrushStaysBesideTheNailHoweverFarTheFingerGoes) {
    Down(SulTavolo(0, -6));
    for (const Vec3& lontano : {SulTavolo(-40, 40), SulTavolo(40, -40)}) {
        // Odd steps return the finger to (0, -6), so six moves make three excursions, and the
        // limits are checked with the finger back at its start.
        for (int i = 0; i < 6; ++i) Move(i % 2 ? SulTavolo(0, -6) : lontano, 0.1);
        EXPECT_LE(std::abs(Pennello().x), unghia->limiteDestro->Position().x + 1e-4f);
        EXPECT_LE(std::abs(Pennello().z), 7 + 1e-4f);
    }
    Up();
}

TEST_F(UnghieTest, TheToolButtonCyclesThroughTheBrushesAndTheGlitterSparklesInTheMask) {
    const auto attivo = [&](const Handle<Object>& strumento) { return strumento->IsActive(); };
    // The toy starts on tool 0, so the first tap gives 1. The sequence stops at 2, which leaves
    // the glitter in hand for the painting below.
    for (const int atteso : {1, 2, 0, 1, 2}) {
        Tap(bottoneStrumento);
        EXPECT_EQ(unghia->strumentoCorrente, atteso);
        EXPECT_EQ(attivo(unghia->strumentoPennellone), atteso == 0);
        EXPECT_EQ(attivo(unghia->strumentoPennellino), atteso == 1);
        EXPECT_EQ(attivo(unghia->strumentoGlitter), atteso == 2);
    }
    Vernicia();
    // Glitter is told apart by the half alpha that it leaves.
    const Color glitter = Smalto();
    EXPECT_GT(glitter.a, 0.04f);
    EXPECT_LT(glitter.a, 0.5f);
}

TEST_F(UnghieTest, TheButtonBringsACleanNailAndIgnoresTheFingerMeanwhile) {
    Vernicia();
    ASSERT_GT(Smalto().a, 0.5f);
    Tap(bottoneNuova);
    EXPECT_TRUE(unghia->isTogliendoUnghia);
    Wait(0.5);
    // Taken half a second into the change; the drag must leave the brush at exactly this position.
    const Vec3 fermo = Pennello();
    Drag(SulTavolo(0, -5), SulTavolo(-2, -3));
    EXPECT_EQ(Pennello(), fermo);
    ASSERT_TRUE(WaitUntil([&] { return !unghia->isTogliendoUnghia; }, 3));
    EXPECT_LT(Smalto().a, 0.01f);
    EXPECT_NEAR(unghia->animatoreDito->Owner().Position().z, 0, 1e-3f);
    Vernicia();
    EXPECT_GT(Smalto().a, 0.5f);
}

TEST_F(UnghieTest, TiltingRollsTheView) {
    // This direction has length 1, and its x part times potenzaTilt is the expected roll.
    Tilt({0.6f, -0.8f, 0});
    Wait(1.5);
    EXPECT_NEAR(unghia->telecamera->LocalEuler().z, 0.6f * unghia->potenzaTilt, 0.3f);
}

}  // namespace
}  // namespace Toys::Unghie
