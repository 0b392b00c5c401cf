/*
 * Plays the toy through simulated touches and checks the lawn's layout, driving, cutting, the
 * wheels and regrowth. The fixture opens the toy and holds each test back until the lawn is laid,
 * since `Muovi` ignores touches before that. The tests then read the component's public state.
 */
#include "Scripts/toys/surface/tagliaerba/TagliaErba.h"
#include "tests/support/ToyTest.h"

namespace Toys::TagliaErba {
namespace {

struct TagliaErbaTest : Testing::ToyTest {
    Handle<TagliaErba> gioco;

    void SetUp() override {
        Open("TagliaErba");
        gioco = Find<TagliaErba>();
        ASSERT_TRUE(WaitUntil([&] { return gioco->inizializzato; }, 4));
        // Outlasts the camera's half-second glide, which starts just as `inizializzato` is set.
        Wait(0.6);
    }
    Vec3 Macchina() const { return gioco->mesh->Position(); }
    int Rimasti() const {
        int rimasti = 0;
        for (const Handle<Object>& filo : gioco->fili) rimasti += filo->IsActive();
        return rimasti;
    }
};

TEST_F(TagliaErbaTest, TheLawnIsLaidOnAJitteredGridInsideItsCorners) {
    ASSERT_GT(gioco->numeroFili, 800);
    EXPECT_EQ(static_cast<int>(gioco->fili.size()), gioco->numeroFili);
    EXPECT_EQ(Rimasti(), gioco->numeroFili);
    const Vec3 a = gioco->angoloAltoSx->Position(), b = gioco->angoloBassoDx->Position();
    // Jitter only adds to x and z, so the lower bounds are exact and the upper ones allow one more
    // step.
    for (const Handle<Object>& filo : gioco->fili) {
        const Vec3 p = filo->Position();
        EXPECT_GE(p.x, a.x);
        EXPECT_LE(p.x, b.x + gioco->distanzaTraFili);
        EXPECT_LE(p.z, a.z + gioco->distanzaTraFili);
        EXPECT_GE(p.z, b.z);
    }
}

TEST_F(TagliaErbaTest, ItDrivesToTheFingerCuttingWhatItPassesAndCountsMetres) {
    const float pitchFermo = gioco->altoparlante->pitch;
    EXPECT_FLOAT_EQ(pitchFermo, 1);
    Down(Vec3(0, 0, 3));
    bool acuto = false;
    WaitUntil(
        [&] {
            // The pitch jumps to 1.4 at a cut and falls by 1 a second, so it is above 1.2 only
            // briefly and has to be caught along the way.
            acuto = acuto || gioco->altoparlante->pitch > 1.2f;
            // The mower stops once it is within 0.8 of the finger; 0.9 leaves some slack.
            return Length(Macchina() - Vec3(0, 0, 3)) < 0.9f;
        },
        6);
    Up();
    EXPECT_LT(Length(Macchina() - Vec3(0, 0, 3)), 0.9f);
    EXPECT_TRUE(acuto);
    const int tagliati = gioco->numeroFili - Rimasti();
    EXPECT_GT(tagliati, 60);
    EXPECT_EQ(gioco->filiTagliati, tagliati);
    EXPECT_NEAR(gioco->metriTagliati, tagliati * 0.01f, 1e-3f);
    EXPECT_GT(Sounds(), 1);
    EXPECT_GT(Vibrations(), 1);
    // The counter is rewritten once a second and drops the fraction: 150 tufts make 1.5 and show
    // "1".
    Wait(1.1);
    EXPECT_EQ(gioco->scrittaPunti->text, std::to_string(tagliati / 100));
    // The note sinks back once the cutting is over.
    Wait(1);
    EXPECT_FLOAT_EQ(gioco->altoparlante->pitch, 1);
}

TEST_F(TagliaErbaTest, AFingerNearTheMowerTurnsItsWheelsButMovesItNoFurther) {
    const Vec3 qui = Macchina();
    const Vec3 raggio = gioco->ruote.front()->Up();
    // This point is about 0.54 from the mower and the next 0.5, both inside the 0.8 at which it
    // stays put. It still turns to the finger, but about the vertical, which leaves an upright
    // wheel's `Up` alone, so a change there means the wheel rolled.
    Down(qui + Vec3(0.5f, 0, 0.2f));
    Move(qui + Vec3(-0.4f, 0, 0.3f), 0.4);
    Up();
    EXPECT_NEAR(Length(Macchina() - qui), 0, 1e-4f);
    EXPECT_LT(Dot(gioco->ruote.front()->Up(), raggio), 0.999f);
}

TEST_F(TagliaErbaTest, MowingEveryBladeGrowsTheLawnBackAndTheMetresCountOn) {
    // Lanes up and down the lawn, a mower's width apart, until no blade stands.
    const Vec3 a = gioco->angoloAltoSx->Position(), b = gioco->angoloBassoDx->Position();
    std::vector<Vec3> corsie;
    // The lanes are closer together than the cutting volume is wide, so they overlap.
    for (float x = a.x + 0.3f; x <= b.x + 0.6f; x += 0.8f)
        for (const float z : {b.z - 0.2f, a.z + 0.5f}) corsie.push_back({x, 0, z});
    Down(Macchina());
    for (const Vec3& punto : corsie) {
        Move(punto, 0.3);
        // The mower halts about 0.8 short of each point, so waiting for less than that could time
        // out.
        WaitUntil([&] { return Length(Macchina() - punto) < 0.85f; }, 6);
    }
    // Whatever the lanes missed, one at a time.
    for (int giro = 0; giro < 200 && gioco->filiTagliati > 0; ++giro) {
        Handle<Object> resto;
        for (const Handle<Object>& filo : gioco->fili)
            if (filo->IsActive()) resto = filo;
        if (!resto) break;
        const Vec3 p = resto->Position();
        Move({p.x, 0, p.z}, 0.2);
        // The last tuft may be standing again after the reset, so a zero count also ends the wait.
        WaitUntil([&] { return !resto->IsActive() || gioco->filiTagliati == 0; }, 3);
    }
    Up();
    ASSERT_EQ(gioco->filiTagliati, 0);
    const float metri = gioco->metriTagliati;
    EXPECT_GE(metri, gioco->numeroFili * 0.01f - 1e-3f);
    // The tufts come back half a second after the reset, all at once and below ground, so the lawn
    // is still low when this first holds. The rise takes 1 second.
    ASSERT_TRUE(WaitUntil([&] { return Rimasti() == gioco->numeroFili; }, 2));
    EXPECT_LT(gioco->containerFili->Position().y, -0.3f);
    Wait(1.2);
    EXPECT_NEAR(gioco->containerFili->Position().y, 0, 1e-3f);
    // The count runs on through the new lawn: what grows up under the mower is cut again.
    EXPECT_GE(gioco->metriTagliati, metri);
}

}  // namespace
}  // namespace Toys::TagliaErba
