/*
 * Plays with the bear as a child would, by pressing, lifting, throwing and tapping the button, and
 * checks its fields, its sounds and where it shows on the screen. The fixture opens the toy and
 * gives the bear a second to settle. The first tests cover behaviour: hopping, holding, throwing,
 * changing look and blinking. The later ones resize the window and need the bear to stay whole,
 * clear of the buttons and within reach. Many expected values come from the bear's own fields, so
 * tuning the scene seldom means editing them here.
 */
#include "Engine/render/Camera.h"
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/physics/peluche/Modelli.h"
#include "Scripts/toys/physics/peluche/Peluche.h"
#include "tests/support/ToyTest.h"

namespace Toys::Peluche {
namespace {

struct PelucheTest : Testing::ToyTest {
    Handle<Peluche> orso;

    void SetUp() override {
        Open("Peluche");
        orso = Find<Peluche>();
        // This second already counts towards the first hop and the first blink.
        Wait(1);
    }

    Vec3 Dove() const { return orso->Owner().Position(); }
    /// The belly, which every look has.
    Vec3 Pancia() const { return Dove() + Vec3(0, 0.55f - centro, -0.4f); }
    /// Where the bear shows on the screen, to the pixel, in every look.
    Rect Disegnato() const {
        // An inside-out rectangle, so the first vertex sets both corners whatever its position.
        Rect dove{Vec2(infinity), Vec2(-infinity)};
        for (const Handle<MeshRenderer>& parte : orso->modello->GetAllInChildren<MeshRenderer>()) {
            for (const Vertex& vertice : parte->mesh->Data().vertices) {
                const Vec2 punto(
                    Camera::Main()->WorldToScreen(parte->Owner().PointToWorld(vertice.position)));
                dove = {glm::min(dove.min, punto), glm::max(dove.max, punto)};
            }
        }
        return dove;
    }
    bool Seduto() const { return orso->myRigid->Speed() < 0.01f && Dove().y < 2 * centro; }
};

TEST_F(PelucheTest, ABearOnTheFloorHopsAtItsIntervalAndKeepsItsTimerInTheAir) {
    const float soglia = orso->sogliaTempoSalto;
    float piuAlto = 0;
    int salti = 0;
    bool inAria = false;
    // About three intervals; it lands and sits between hops.
    for (int frame = 0; frame < static_cast<int>(soglia * 3.3f * 60); ++frame) {
        Step();
        piuAlto = std::max(piuAlto, Dove().y);
        const bool ora = Dove().y > centro + 0.15f;
        // Counts the moment of rising past the height, so a hop of many frames is one hop.
        if (ora && !inAria) ++salti;
        inAria = ora;
    }
    EXPECT_GE(salti, 2);
    EXPECT_LE(salti, 4);
    EXPECT_GT(piuAlto, centro + 0.3f);
    EXPECT_GT(Sounds(), 1);
    // Between hops it sits still, soon after it lands.
    ASSERT_TRUE(WaitUntil([&] { return Dove().y > centro + 0.15f; }, soglia + 0.5));
    EXPECT_TRUE(WaitUntil([&] { return Seduto() && Length(orso->myRigid->Spin()) < 0.01f; }, 2.5));
}

TEST_F(PelucheTest, HeldItOpensItsMouthAndBuzzesAndASlowReleaseIsSilent) {
    EXPECT_EQ(orso->bocca->SharedMaterial(), orso->boccaChiusa);
    Down(Pancia());
    EXPECT_TRUE(orso->preso);
    EXPECT_EQ(orso->bocca->SharedMaterial(), orso->boccaAperta);
    Move(Pancia() + Vec3(0.6f, 1.2f, 0), 0.6);
    Wait(0.4);
    EXPECT_GT(Dove().y, centro + 0.5f);
    EXPECT_GT(Vibrations(), 0);
    // Held, it never hops.
    const float timer = orso->timerSalto;
    // Longer than a whole interval, so a timer that ran while the bear was held would have been
    // seen to change.
    Wait(orso->sogliaTempoSalto + 0.5);
    EXPECT_FLOAT_EQ(orso->timerSalto, timer);
    // Taken just before letting go, which leaves the gasp of the press out of the comparison.
    const int suoni = Sounds();
    Up();
    EXPECT_FALSE(orso->preso);
    EXPECT_EQ(orso->bocca->SharedMaterial(), orso->boccaChiusa);
    EXPECT_EQ(Sounds(), suoni);
}

TEST_F(PelucheTest, AFastThrowSqueaksAndTheRoomKeepsTheBear) {
    const int suoni = Sounds();
    Flick(Pancia(), Pancia() + Vec3(1.5f, 1.5f, 0), 0.1);
    EXPECT_GT(Sounds(), suoni);
    EXPECT_GT(orso->myRigid->Speed(), orso->velocitaLancioSuono);
    // Three seconds of flight and bouncing. The limits are the room's greatest half width and
    // height, which the walls never exceed at any window shape.
    for (int i = 0; i < 60; ++i) {
        Wait(0.05);
        EXPECT_LT(std::abs(Dove().x), 1.2f);
        EXPECT_GT(Dove().y, 0);
        EXPECT_LT(Dove().y, 3.8f);
    }
}

TEST_F(PelucheTest, TheButtonCyclesBrownPandaAndPolar) {
    using Tipo = Peluche::TipoOrso;
    struct Caso {
        Tipo orso;
        bool bruno, panda;
        MaterialPtr peli, peliOrecchie;
    };
    // In the order of the button, starting after Bruno, so the third tap also proves the wrap back
    // to the first look. Polare expects the panda's light fur on body and ears alike.
    const std::vector<Caso> casi{
        {Tipo::Panda, false, true, orso->peliPanda, orso->peliOrecchiePanda},
        {Tipo::Polare, false, false, orso->peliPanda, orso->peliPanda},
        {Tipo::Bruno, true, false, orso->peliBruno, orso->peliBruno}};
    EXPECT_EQ(orso->orso, Tipo::Bruno);
    EXPECT_TRUE(orso->visoBruno->IsActive());
    for (const Caso& caso : casi) {
        Tap(Find<UiButton>());
        Wait(0.3);
        EXPECT_EQ(orso->orso, caso.orso);
        EXPECT_EQ(orso->visoBruno->IsActive(), caso.bruno);
        EXPECT_EQ(orso->visoPanda->IsActive(), caso.panda);
        // Index 1 is the fur; index 0 is the skin of the paws and ears.
        EXPECT_EQ(orso->meshOrso->materials.at(1), caso.peli);
        EXPECT_EQ(orso->orecchie->materials.at(1), caso.peliOrecchie);
    }
}

TEST_F(PelucheTest, ItBlinksAndTheBlinkIntervalNeverDriftsToNothing) {
    int chiusi = 0;
    bool eraChiuso = false;
    // Twelve seconds are enough for three blinks even if every drift is the longest: 2.8 + 3.0 +
    // 3.2 = 9.0. A double blink counts as two.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Step();
        const bool chiuso = orso->occhi->SharedMaterial() == orso->occhiChiusi;
        if (chiuso && !eraChiuso) ++chiusi;
        eraChiuso = chiuso;
    }
    EXPECT_GE(chiusi, 3);
    // Started at its least, it may only drift up or stay.
    orso->sogliaOcchi = orso->sogliaOcchiMinima;
    // Looks every half second for two minutes, 240 times in all, as the drift is random and one
    // blink proves little.
    for (int frame = 0; frame < 120 * 60; frame += 30) {
        Wait(0.5);
        ASSERT_GE(orso->sogliaOcchi, orso->sogliaOcchiMinima);
    }
}

TEST_F(PelucheTest, TheBearAndTheButtonAreWholeAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        // Two frames let the new window size reach the camera and the layout before anything is
        // measured.
        Step(2);
        const Rect dove = OnScreen(orso->meshOrso->Owner());
        EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
        EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton()))) << forma.x << " x " << forma.y;
        EXPECT_FALSE(Overlap(dove, OnScreen(Find<UiButton>()->Owner())))
            << forma.x << " x " << forma.y;
    }
}

TEST_F(PelucheTest, LiftedHighOrPulledAsideItStaysWholeAtEveryShape) {
    for (const Int2& forma : {Int2(1024, 768), Int2(1280, 600), Int2(400, 900), Int2(540, 960)}) {
        Resize(forma);
        // Resizing may have moved the walls, so the bear is given time to settle before it is
        // taken by the belly.
        Wait(2);
        Down(Pancia());
        // Up to the top edge, then along it to either side, and down the side to the floor.
        for (const Vec2& meta : {Vec2(0.5f, 1), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0.3f)}) {
            // A Vec2 target is a fraction of the window, not a point in the room, so the same path
            // reaches the edges at every shape.
            Move(meta, 0.4);
            Wait(0.8);
            // Measured on the drawn vertices, because arms and ears reach past the colliders that
            // the walls stop.
            EXPECT_TRUE(Within(Disegnato(), Whole()))
                << forma.x << " x " << forma.y << " to " << meta.x << ", " << meta.y;
        }
        Up();
    }
}

TEST_F(PelucheTest, ThrownTowardsTheCameraItComesToRestClearOfTheButtonAndIsTakenAgain) {
    Resize({1024, 768});
    Wait(2);
    const Rect bottone = OnScreen(Find<UiButton>()->Owner());
    // All low in the window, which pulls the bear down towards the button.
    const Vec2 mete[]{{0.5f, 0.02f}, {0.2f, 0.02f}, {0.8f, 0.02f}, {0.5f, 0.1f}, {0.3f, 0.05f}};
    for (int giro = 0; giro < 2; ++giro) {
        for (const Vec2& meta : mete) {
            // The second round repeats the five throws more slowly, over 0.09 seconds in place of
            // 0.06.
            Flick(Pancia(), meta, 0.06 + 0.03 * giro);
            Wait(3.5);
            EXPECT_FALSE(Overlap(Disegnato(), bottone)) << meta.x << ", " << meta.y;
            // Presses where the bear came to rest: if something else took the touch there, `preso`
            // would stay false.
            Down(Dove());
            EXPECT_TRUE(orso->preso) << meta.x << ", " << meta.y;
            Up();
        }
    }
}

}  // namespace
}  // namespace Toys::Peluche
