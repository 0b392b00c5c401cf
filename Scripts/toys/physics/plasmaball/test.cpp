/*
 * Plays the globe through simulated fingers and checks how the controller and its rays answer.
 * Each test opens the toy afresh and waits until the controller reports itself ready, then reads
 * the controller's public fields. The finger tests press on or beside a ray's rest tip, let time
 * run so that eased values can settle, and end by lifting and waiting for the whole globe to come
 * back to rest.
 */
#include "Scripts/toys/physics/plasmaball/ControllerPlasmaBall.h"
#include "tests/support/ToyTest.h"

namespace Toys::PlasmaBall {
namespace {

class PlasmaBallTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("PlasmaBall");
        globo = Find<ControllerPlasmaBall>();
        ASSERT_TRUE(WaitUntil([&] { return globo->IsPronto(); }));
        Step();
    }

    /// The rest tip of ray `i`, where a finger catches it.
    Vec3 Punta(size_t i) const { return globo->raggi[i]->posizioneIniziale; }

    int DitaAttive() const {
        return static_cast<int>(std::ranges::count_if(
            globo->tocchiPlasmaBall, [](const auto& dito) { return dito->isAttivo; }));
    }

    bool Segue(size_t i) const { return globo->raggi[i]->PrendiTocco() != nullptr; }

    // The two extra seconds are for the easing: intensity and glow approach their rest values
    // gradually and are compared with a tolerance, while the volume has to match exactly.
    void AttendiQuiete() {
        EXPECT_TRUE(WaitUntil([&] { return globo->NumeroRaggiToccati() == 0; }));
        Wait(2);
        EXPECT_EQ(globo->audioScosse->volume, globo->volumeBasso);
        EXPECT_NEAR(globo->luce->color.a, globo->coloreLuceFioca.a, 0.01f);
        for (const auto& raggio : globo->raggi)
            EXPECT_NEAR(raggio->intensita, globo->intensitaDefault, 0.01f);
    }

    Handle<ControllerPlasmaBall> globo;
};

TEST_F(PlasmaBallTest, AFingerDrawsARayPullsTheNearestAlongAndLiftingLetsThemWander) {
    // Ray 0 leans towards the eye, so its tip lies just inside the front of the glass.
    Down(Punta(0));
    Wait(0.6);
    // Fatal on failure, because the search below dereferences its result, which would be the end
    // of the list if no finger were active.
    ASSERT_EQ(DitaAttive(), 1);
    const auto& dito = *std::ranges::find_if(globo->tocchiPlasmaBall,
                                             [](const auto& d) { return d->isAttivo; });
    const Vec3 verso = Normalized(dito->toccoAssociato->posizioneWorld);
    EXPECT_GT(Dot(dito->Owner().Up(), verso), 0.999f);
    EXPECT_TRUE(Segue(0));
    EXPECT_GT(Dot(globo->raggi[0]->Owner().Up(), verso), 0.999f);
    EXPECT_GT(globo->raggi[0]->intensita, 0.9f);
    EXPECT_LT(globo->raggi[1]->intensita, 0.3f);
    EXPECT_EQ(globo->audioScosse->volume, globo->volumeAlto);
    EXPECT_GT(globo->luce->color.a, 0.8f);
    EXPECT_GT(Vibrations(), 0);

    // Dragged far from its rest, the caught ray lets go and swings back; the finger's own stays.
    const Vec3 lontano = -Normalized(Punta(0)) * 2.2f;
    // Ray 0 points along about (0.84, 0.22, -0.5), so `lontano` is about (-1.84, -0.49, 1.1); its
    // z is replaced by -1 to stay on the side that faces the camera. In x alone that is well over
    // `distanzaMassimaRaggi` from the tip.
    Move(Vec3(lontano.x, lontano.y, -1.0f), 0.6);
    EXPECT_FALSE(Segue(0));
    EXPECT_GT(Dot(globo->raggi[0]->Owner().Up(), Normalized(Punta(0))), 0.999f);
    EXPECT_EQ(DitaAttive(), 1);

    Up();
    EXPECT_EQ(DitaAttive(), 0);
    AttendiQuiete();
}

TEST_F(PlasmaBallTest, AFingerThatSlidesOntoTheGlassFreesItsRayWhenItLifts) {
    // This press misses the glass, so the finger gets no ray of its own, yet sliding on still
    // catches ray 0.
    Down(Vec2(0.05f, 0.04f));
    Move(Punta(0), 0.4);
    EXPECT_TRUE(Segue(0));
    EXPECT_EQ(DitaAttive(), 0);
    Up();
    Step(2);
    EXPECT_FALSE(Segue(0));
    AttendiQuiete();
}

TEST_F(PlasmaBallTest, EachRayFollowsOneFingerAndALiftReleasesOnlyItsOwn) {
    Down(Punta(0), 0);
    Wait(0.2);
    ASSERT_TRUE(Segue(0));
    const ToccoPtr primo = globo->raggi[0]->PrendiTocco();
    // A small step aside on the screen keeps this finger within reach of ray 0, which must refuse
    // it because it is taken.
    Down(Testing::Spot(Punta(0)) + Vec2(0.02f, 0), 1);
    Wait(0.2);
    EXPECT_EQ(globo->raggi[0]->PrendiTocco(), primo);
    EXPECT_EQ(DitaAttive(), 2);

    Down(Punta(2), 2);
    Wait(0.2);
    ASSERT_TRUE(Segue(2));
    const ToccoPtr terzo = globo->raggi[2]->PrendiTocco();
    Up(0);
    // The first finger's ray is let go, and the second finger, still beside its tip, takes it.
    EXPECT_NE(globo->raggi[0]->PrendiTocco(), primo);
    EXPECT_TRUE(Segue(0));
    EXPECT_EQ(globo->raggi[2]->PrendiTocco(), terzo);
    EXPECT_EQ(DitaAttive(), 2);
    Up(1);
    Up(2);
    AttendiQuiete();
}

TEST_F(PlasmaBallTest, TheRaysStayInsideTheGlassAndTheGlobeInViewAtEveryShape) {
    for (int i = 0; i < 40; ++i) {
        Step(3);
        for (const auto& raggio : globo->raggi)
            for (const Vec3& punto : raggio->linea->points)
                EXPECT_LT(Length(raggio->Owner().PointToWorld(punto)), 2.25f);
    }
    for (const Int2& forma : Shapes()) {
        // Packs both sides into one number for the failure message: 1080 by 1920 reads 10801920.
        SCOPED_TRACE(forma.x * 10000 + forma.y);
        Resize(forma);
        Step(2);
        const Rect posto = OnScreen(*Find("Vetro"));
        EXPECT_TRUE(Within(posto, Whole()));
        EXPECT_FALSE(Overlap(posto, OnScreen(*OptionsButton())));
    }
}

}  // namespace
}  // namespace Toys::PlasmaBall
