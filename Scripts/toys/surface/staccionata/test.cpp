#include "Scripts/toys/surface/staccionata/ControllerStaccionata.h"
#include "Scripts/toys/surface/staccionata/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Staccionata {
namespace {

struct StaccionataTest : Testing::ToyTest {
    Handle<ControllerStaccionata> gioco;

    void SetUp() override {
        Open("Staccionata");
        gioco = Find<ControllerStaccionata>();
        Wait(0.2);
    }
    /// From the bottom left corner of what can be seen of the boards, in fractions of its width
    /// and height.
    static Vec3 SulleAssi(float x, float y) {
        return {(x - 0.5f) * dimensioniVernice.x, yVernice + y * dimensioniVernice.y, -0.15f};
    }
    /// Strokes along the boards, left to right and back, from the top down; lifts at the end.
    void Dipingi(float da = 1.05f, float a = -0.05f) {
        Down(SulleAssi(-0.05f, da));
        bool destra = true;
        for (float y = da; y >= a; y -= 0.25f) {
            Move(SulleAssi(destra ? 1.05f : -0.05f, y), 0.5);
            Move(SulleAssi(destra ? 1.05f : -0.05f, y - 0.25f), 0.1);
            destra = !destra;
        }
        Up();
    }
    float Dipinto() const { return gioco->scriptCheDisegna->PercentualeNero(); }
};

TEST_F(StaccionataTest, AReleaseOnAWhollyPaintedFenceCountsAMetreAndABareOneRisesInItsPlace) {
    // Half a fence is no metre.
    Dipingi(1.05f, 0.5f);
    EXPECT_FALSE(gioco->isMovingMondo);
    EXPECT_EQ(gioco->metriDipinti, 0);
    EXPECT_GT(Dipinto(), 0.3f);

    const Handle<Object> dipinta = gioco->staccionataCorrente;
    const float xErba = gioco->livelloErba->Position().x;
    const float xColline = gioco->livelloSfondo->Position().x;
    const float xNuvole = gioco->livelloNuvole->Position().x;
    Dipingi();
    ASSERT_TRUE(gioco->isMovingMondo) << gioco->IsPulito();
    EXPECT_EQ(gioco->scrittaMetri->text, "1");
    EXPECT_FALSE(gioco->triggerTouchable->IsEnabled());
    ASSERT_TRUE(WaitUntil([&] { return !gioco->isMovingMondo; }, 3));

    // The painted fence has gone far enough to leave the new one room.
    EXPECT_NE(gioco->staccionataCorrente, dipinta);
    EXPECT_LT(glm::distance(gioco->staccionataCorrente->Position(),
                            gioco->posizioneStaccionataNormale->Position()),
              1e-4f);
    EXPECT_GE(std::abs(dipinta->Position().x), dimensioniStaccionata.x);
    EXPECT_LT(Dipinto(), 0.01f);
    // Farther layers move less, and the grass, a whole period on, has jumped back.
    EXPECT_FLOAT_EQ(gioco->livelloErba->Position().x, xErba);
    const float colline = xColline - gioco->livelloSfondo->Position().x;
    const float nuvole = xNuvole - gioco->livelloNuvole->Position().x;
    EXPECT_GT(colline, nuvole);
    EXPECT_GT(nuvole, 0);
    EXPECT_GE(Sounds(), 4);
    EXPECT_GT(Vibrations(), 0);

    Dipingi();
    ASSERT_TRUE(WaitUntil([&] { return !gioco->isMovingMondo && gioco->metriDipinti == 2; }, 3));
    EXPECT_EQ(gioco->staccionataCorrente, dipinta);
}

TEST_F(StaccionataTest, OnlyTheFingerThatPressedTheFenceMovesTheBrush) {
    Down(SulleAssi(0.2f, 0.5f));
    Move(SulleAssi(0.3f, 0.5f), 0.3);
    const Vec3 posto = gioco->pennelloTransform->Position();

    // One finger lands in the sky, the other on the fence; neither steers nor paints.
    Down(Testing::Spot(0.5f, 0.95f), 1);
    Move(Testing::Spot(0.6f, 0.9f), 0.3, 1);
    const float prima = Dipinto();
    Down(SulleAssi(0.8f, 0.2f), 2);
    Move(SulleAssi(0.9f, 0.8f), 0.3, 2);
    EXPECT_LT(glm::distance(gioco->pennelloTransform->Position(), posto), 0.01f);
    EXPECT_NEAR(Dipinto(), prima, 0.002f);
    Up(2);
    Up(1);

    Move(SulleAssi(0.6f, 0.5f), 0.3);
    EXPECT_NEAR(gioco->pennelloTransform->Position().x, SulleAssi(0.6f, 0.5f).x, 0.01f);

    // A touch that the system takes away lets go of the brush too, and counts no metre.
    Cancel();
    EXPECT_FALSE(gioco->pennelloScia->emitting);
    Down(SulleAssi(0.1f, 0.9f));
    Move(SulleAssi(0.2f, 0.9f), 0.3);
    EXPECT_NEAR(gioco->pennelloTransform->Position().x, SulleAssi(0.2f, 0.9f).x, 0.01f);
    Up();
}

TEST_F(StaccionataTest, APressWithoutMovingPaintsNothing) {
    Down(SulleAssi(0.5f, 0.5f));
    Wait(0.5);
    Up();
    EXPECT_EQ(Dipinto(), 0);
    // An empty fence reads the one point thrown in.
    EXPECT_EQ(gioco->IsPulito(), 1);
}

}  // namespace
}  // namespace Toys::Staccionata
