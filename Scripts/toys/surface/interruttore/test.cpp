/*
 * Works the switch with simulated fingers and device tilt, and checks the state, score, sounds,
 * crickets and framing that follow. The fixture opens the scene anew for each test, with the light
 * on, and aims its fingers at the centres of the two touch halves. Waits are chosen to outlast the
 * fades and the smoothing, so that settled values can be compared.
 */
#include "Scripts/toys/surface/interruttore/InterruttoreRompitratta.h"
#include "tests/support/ToyTest.h"

namespace Toys::Interruttore {
namespace {

struct InterruttoreTest : Testing::ToyTest {
    Handle<InterruttoreRompitratta> gioco;

    void SetUp() override {
        Open("Interruttore");
        gioco = Find<InterruttoreRompitratta>();
    }

    Vec3 Meta(const char* nome) const { return Find(nome)->Position(); }
    /// The lever's tip is up, towards +y, when it is on.
    float AltezzaPunta() const { return (gioco->pulsante->Rotation() * Axis::up).y; }
};

TEST_F(InterruttoreTest, EachCrossingOfOneDragFlipsTheLightAndCountsOnePoint) {
    ASSERT_TRUE(gioco->acceso);
    EXPECT_GT(AltezzaPunta(), 0.5f);
    const Color acceso = gioco->materiale->GetColor();

    Down(Meta("MetaOn"));
    for (int passaggio = 1; passaggio <= 4; ++passaggio) {
        // Odd passes end in the lower half and even ones in the upper. The finger stays down
        // throughout, so each flip relies on the one before having armed the way back.
        Move(Meta(passaggio % 2 ? "MetaOff" : "MetaOn"), 0.2);
        // Longer than the 0.5 s fade, so the wall has reached its exact colour when it is
        // compared.
        Wait(0.6);
        const bool dovrebbeEssereAcceso = passaggio % 2 == 0;
        SCOPED_TRACE(passaggio);
        EXPECT_EQ(gioco->acceso, dovrebbeEssereAcceso);
        EXPECT_EQ(gioco->punti, passaggio);
        EXPECT_EQ(gioco->scrittaPunti->text, std::to_string(passaggio));
        EXPECT_EQ(AltezzaPunta() > 0.5f, dovrebbeEssereAcceso);
        EXPECT_EQ(gioco->materiale->GetColor() == acceso, dovrebbeEssereAcceso);
    }
    Up();
    EXPECT_EQ(Sounds(), 4);
    EXPECT_EQ(Vibrations(), 4);
}

TEST_F(InterruttoreTest, ADragOnlyTakesTheLeverFromTheHalfThatItStandsIn) {
    // The light is on, so a press in the lower half arms nothing and entering the upper one is
    // ignored.
    Drag(Meta("MetaOff"), Meta("MetaOn"));
    Drag(Meta("MetaOff"), Meta("MetaOn"));
    EXPECT_TRUE(gioco->acceso);
    EXPECT_EQ(gioco->punti, 0);

    Drag(Meta("MetaOn"), Meta("MetaOff"));
    ASSERT_FALSE(gioco->acceso);
    // A new drag from the lit half does nothing now that the lever is down.
    Drag(Meta("MetaOn"), Meta("MetaOff"));
    // Still one point: the press in the upper half found the light already off.
    EXPECT_EQ(gioco->punti, 1);
    Drag(Meta("MetaOff"), Meta("MetaOn"));
    EXPECT_TRUE(gioco->acceso);
    EXPECT_EQ(gioco->punti, 2);
}

TEST_F(InterruttoreTest, ASecondFingerCannotThrowTheLever) {
    Down(Meta("MetaOn"));
    Down(Meta("MetaOn"), 1);
    Move(Meta("MetaOff"), 0.2, 1);
    Up(1);
    EXPECT_TRUE(gioco->acceso);
    // The first finger can still throw the lever, which shows that lifting the second did not
    // disarm it.
    Move(Meta("MetaOff"), 0.2);
    Up();
    EXPECT_FALSE(gioco->acceso);
}

TEST_F(InterruttoreTest, CricketsRiseInTheDarkAndStopWhenTheLightComesBack) {
    EXPECT_EQ(gioco->grilli->volume, 0);
    Wait(2);
    EXPECT_EQ(gioco->grilli->volume, 0);
    Drag(Meta("MetaOn"), Meta("MetaOff"), 0.1);
    Wait(2);
    // The volume gains 0.05 a second, so 2 s bring it to about 0.1; the wider tolerance allows for
    // the last frames of the climb.
    EXPECT_NEAR(gioco->grilli->volume, 0.1f, 0.01f);
    Wait(3);
    EXPECT_NEAR(gioco->grilli->volume, 0.1f, 0.005f);
    Down(Meta("MetaOff"));
    Move(Meta("MetaOn"), 0.1);
    // Checked before the finger lifts, since the silence comes with the flip and not with the
    // release.
    EXPECT_EQ(gioco->grilli->volume, 0);
    Up();
}

TEST_F(InterruttoreTest, TiltingTheDeviceRollsTheRoomAndItSettles) {
    Tilt({0.5f, -0.8f, -0.3f});
    Wait(1.5);
    // Only the sideways part counts: 0.5 g at 6 degrees for each g gives a roll of 3 degrees.
    EXPECT_NEAR(gioco->pernoCamera->LocalEuler().z, 0.5f * gioco->angolo, 0.05f);
}

TEST_F(InterruttoreTest, TheHalvesStayOnScreenAtEveryShape) {
    for (const Int2& shape : Shapes()) {
        Resize(shape);
        Wait(0.1);
        SCOPED_TRACE(fmt::format("{} x {}", shape.x, shape.y));
        EXPECT_TRUE(Within(OnScreen(*Find("Placca")), Whole()));
    }
}

}  // namespace
}  // namespace Toys::Interruttore
