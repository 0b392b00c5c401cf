#include "Scripts/toys/surface/segatronco/ControllerSega.h"
#include "tests/support/ToyTest.h"

namespace Toys::SegaTronco {
namespace {

struct SegaTroncoTest : Testing::ToyTest {
    Handle<ControllerSega> gioco;

    void SetUp() override {
        Open("SegaTronco");
        gioco = Find<ControllerSega>();
    }

    /// Strokes of a finger up and down the screen, over the ground in front of the log.
    void Sega(int colpi, float da = 0.28f, float a = 0.72f, double secondi = 0.18) {
        Down(Vec2(0.5f, da));
        for (int i = 0; i < colpi; ++i) Move(Vec2(0.5f, i % 2 ? da : a), secondi);
        Up();
    }
    /// Saws until the end slice falls, and waits for the log to move on.
    Handle<TrancioTronco> Taglia() {
        const Handle<TrancioTronco> trancio = gioco->trancioAttuale;
        const int prima = gioco->tagli;
        for (int i = 0; i < 12 && !gioco->isCambiandoTrancio; ++i) Sega(8);
        EXPECT_TRUE(WaitUntil([&] { return gioco->tagli == prima + 1 && gioco->canTap; }));
        Wait(0.3);
        return trancio;
    }
    /// The log's slices, none missing, one slice width apart and ending where the first did.
    void ControllaTronco(float xFine) {
        ASSERT_EQ(gioco->listaTranci.size(), 12u);
        for (size_t i = 0; i < 12; ++i) {
            ASSERT_TRUE(gioco->listaTranci[i]) << i;
            EXPECT_TRUE(gioco->listaTranci[i]->myRigidbody->IsKinematic());
            EXPECT_NEAR(gioco->listaTranci[i]->Owner().Position().x,
                        xFine - gioco->larghezzaTrancio * float(11 - i), 1e-3f);
        }
        EXPECT_EQ(gioco->trancioAttuale, gioco->listaTranci.back());
    }
};

// Slices far along the log are out of view from the start, and must still be there when the log
// brings them to the saw; the cut ones fall, count and can be picked up.
TEST_F(SegaTroncoTest, SawingToAndFroCutsSliceAfterSliceAndTheLogMovesOn) {
    const float xFine = gioco->trancioAttuale->Owner().Position().x;
    ASSERT_FALSE(Overlap(OnScreen(gioco->listaTranci.front()->Owner()), Whole()));
    for (int taglio = 1; taglio <= 3; ++taglio) {
        const Vec3 posto = gioco->trancioAttuale->Owner().Position();
        const Handle<TrancioTronco> tagliato = Taglia();
        ASSERT_TRUE(tagliato);
        EXPECT_FALSE(tagliato->myRigidbody->IsKinematic());
        EXPECT_TRUE(tagliato->draggable->IsEnabled());
        EXPECT_GT(Distance(tagliato->Owner().Position(), posto), 0.5f);
        EXPECT_EQ(gioco->scrittaPunteggio->text, std::to_string(taglio));
        ControllaTronco(xFine);
        EXPECT_NEAR(gioco->sega->Position().y, gioco->posizioneSegaAlto->Position().y, 1e-3f);
    }
    EXPECT_GT(Sounds(), 5);
    EXPECT_GT(Vibrations(), 0);
}

TEST_F(SegaTroncoTest, OnlyTheSawsOwnTravelWithinItsStrokeCounts) {
    // Far past the stroke's ends: the saw stops at them, and each way adds one stroke's length.
    Sega(6, 0.02f, 0.98f, 0.5);
    Wait(0.5);
    const float corsa =
        gioco->posizioneSegaMassima->Position().z - gioco->posizioneSegaMinima->Position().z;
    EXPECT_GT(gioco->progresso, 4 * corsa);
    EXPECT_LT(gioco->progresso, 6.5f * corsa);
    const float z = gioco->sega->Position().z;
    EXPECT_GE(z, gioco->posizioneSegaMinima->Position().z - 1e-3f);
    EXPECT_LE(z, gioco->posizioneSegaMassima->Position().z + 1e-3f);
}

TEST_F(SegaTroncoTest, TheFingerIsIgnoredWhileTheCutSliceFalls) {
    while (!gioco->isCambiandoTrancio) Sega(4);
    const Vec3 sega = gioco->sega->Position();
    Sega(2);
    EXPECT_EQ(gioco->progresso, 0);
    EXPECT_LE(Distance(gioco->sega->Position(), sega), Distance(sega, gioco->sega->Position()));
    EXPECT_TRUE(WaitUntil([&] { return gioco->canTap; }));
    EXPECT_EQ(gioco->tagli, 1);
    EXPECT_EQ(gioco->progresso, 0);
}

TEST_F(SegaTroncoTest, ACutSliceGoesWhereTheFingerTakesItAndTheSawStaysPut) {
    const Handle<TrancioTronco> tagliato = Taglia();
    Wait(1);
    const Vec3 prima = tagliato->Owner().Position();
    const Vec3 sega = gioco->sega->Position();
    Drag(tagliato->presa, Vec2(0.75f, 0.25f), 0.6);
    Wait(0.5);
    ASSERT_TRUE(tagliato);
    EXPECT_GT(Distance(tagliato->Owner().Position(), prima), 0.5f);
    EXPECT_EQ(gioco->sega->Position(), sega);
    EXPECT_EQ(gioco->progresso, 0);
}

TEST_F(SegaTroncoTest, TiltingTheDeviceTiltsTheView) {
    // Held still, the view opens leant as the device is, and stays so.
    const Quat inizio = gioco->pernoCamera->Rotation();
    Wait(1.5);
    EXPECT_LT(Angle(gioco->pernoCamera->Rotation(), inizio), 0.1f);

    Tilt({0, -1, 0});
    Wait(1.5);
    EXPECT_LT(Angle(gioco->pernoCamera->Rotation(), gioco->pernoCameraSu->Rotation()), 1);
    Tilt({0, 0, -1});
    Wait(1.5);
    EXPECT_LT(Angle(gioco->pernoCamera->Rotation(), gioco->pernoCameraGiu->Rotation()), 1);
}

}  // namespace
}  // namespace Toys::SegaTronco
