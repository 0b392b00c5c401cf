/*
 * Plays the mouse toy through simulated fingers and checks the cursor, the score, the wheel and
 * the handling of several touches. The fixture opens the toy and derives its touch points from the
 * live scene, so they follow the mouse wherever it has slid. Sposta makes one stroke, and Mira
 * repeats strokes until the controller reports the cursor on the target. The tests then read the
 * controller's and the buttons' public state.
 */
#include "Scripts/toys/physics/mouse/ControllerMouse.h"
#include "tests/support/ToyTest.h"

namespace Toys::Mouse {
namespace {

using Tipo = ClickDelMouse::PulsanteDelMouse;

struct MouseTest : Testing::ToyTest {
    Handle<ControllerMouse> gioco;

    void SetUp() override {
        Open("Mouse");
        gioco = Find<ControllerMouse>();
    }

    // Gives an empty handle when no button has that type; the tests dereference the result
    // directly.
    Handle<ClickDelMouse> Bottone(Tipo tipo) const {
        for (const auto& bottone : FindAll<ClickDelMouse>())
            if (bottone->pulsante == tipo) return bottone;
        return {};
    }
    /// The middle of what a finger presses for it.
    static Vec3 Sopra(const ClickDelMouse& bottone) {
        const Object& area = *bottone.Owner().Find("Area");
        const auto scatola = area.Get<BoxCollider>();
        // The middle of the box's top face, carried to the world through the area's transform. For
        // the left button at the start its height is 0.06 + 1.05 * 0.38 = 0.459.
        return area.PointToWorld(scatola->Centre() + Vec3(0, scatola->Size().y / 2, 0));
    }
    // Lies over the palm rest, behind the buttons. It is computed from the body's current place,
    // so a later call gives another point once the mouse has moved.
    Vec3 Palmo() const { return gioco->mouseRigid->Owner().Position() + Vec3(0, 0.3f, -0.55f); }
    // Cursor and target share the parent Display, so their local positions can be subtracted
    // directly.
    Vec2 Cursore() const { return Vec2(gioco->cursore->LocalPosition()); }
    Vec2 Bersaglio() const { return Vec2(gioco->bottone->LocalPosition()); }

    /// Slides the mouse by `di` on the mat in `secondi`, and lets it come to rest.
    void Sposta(Vec2 di, double secondi) {
        // Taken once before the press, so the stroke is measured from where it began and not from
        // the moving mouse.
        const Vec3 da = Palmo();
        Down(da);
        Move(da + Vec3(di.x, 0, di.y), secondi);
        Wait(0.05);
        Up();
        Wait(0.6);
    }
    /// Brings the cursor onto the target, with quick strokes from afar and slow ones near it,
    /// and slides the mouse slowly back to the middle of the mat where it would run off.
    bool Mira() {
        const Vec3 centro = Find("Tappetino")->Position();
        // The cap of 40 strokes keeps a cursor that never arrives from hanging the test; Mira then
        // returns false.
        for (int colpo = 0; colpo < 40 && !gioco->isOnBottone; ++colpo) {
            const Vec3 mouse = gioco->mouseRigid->Owner().Position();
            const Vec2 resto = Bersaglio() - Cursore();
            const bool lontano = Length(resto) > 0.4f;
            // The cursor gains more from a quick stroke, so a far one is shortened and a near one
            // lengthened. At the start the rest is (1.06, 0.375), longer than 0.4, so the mouse
            // goes (0.64, 0.225) in 0.15 seconds.
            const Vec2 corsa = resto * (lontano ? 0.6f : 1.6f);
            const Vec2 dopo = Vec2(mouse.x, mouse.z) + corsa - Vec2(centro.x, centro.z);
            // The walls stop the mouse's middle about 1.4 and 0.7 from the mat's centre, so these
            // bounds turn it back earlier. The return takes 4 seconds because a slow slide carries
            // the cursor back less.
            if (std::abs(dopo.x) > 1.2f || std::abs(dopo.y) > 0.6f)
                Sposta(Vec2(centro.x - mouse.x, centro.z - mouse.z), 4);
            else
                Sposta(corsa, lontano ? 0.15 : 0.5);
        }
        return gioco->isOnBottone;
    }
};

TEST_F(MouseTest, TheCursorFollowsTheMouseFurtherTheFasterItGoesAndNeverLeavesTheScreen) {
    Vec2 prima = Cursore();
    Wait(1);
    EXPECT_EQ(Cursore(), prima) << "a mouse at rest moves nothing";

    Sposta({0.8f, 0}, 1);
    const float piano = Cursore().x - prima.x;
    EXPECT_GT(piano, 0.1f);
    EXPECT_NEAR(Cursore().y, prima.y, 0.02f);
    prima = Cursore();
    // The same distance as before in a tenth of the time, so any difference comes from speed.
    Sposta({-0.8f, 0}, 0.1);
    const float svelto = prima.x - Cursore().x;
    EXPECT_GT(svelto, 2 * piano);

    prima = Cursore();
    Sposta({0, 0.5f}, 0.3);
    EXPECT_GT(Cursore().y, prima.y + 0.1f) << "forwards is up the screen";

    const Vec3 altoSx = gioco->limiteSchermoAltoSx->LocalPosition();
    for (int colpo = 0; colpo < 3; ++colpo) {
        // A slow slide towards the near right, then a quick one to the far left: each pair moves
        // the cursor further up and left, until it is pinned in the corner. Exact equality then
        // holds because it stops on the limit itself.
        Sposta({1.2f, -0.5f}, 3);
        Sposta({-2.4f, 1.0f}, 0.12);
    }
    EXPECT_EQ(Cursore().x, altoSx.x);
    EXPECT_EQ(Cursore().y, altoSx.y);
}

TEST_F(MouseTest, AClickOnTheTargetScoresAndMovesItButOneBesideItDoesNot) {
    const auto sinistro = Bottone(Tipo::Sinistro);
    const Vec2 posto = Bersaglio();
    Tap(Sopra(*sinistro));
    EXPECT_EQ(gioco->punteggio, 0);
    EXPECT_EQ(Bersaglio(), posto);
    EXPECT_GT(Vibrations(), 0);
    EXPECT_EQ(Sounds(), 2) << "down and up";

    ASSERT_TRUE(Mira());
    EXPECT_TRUE(gioco->cursoreManina->IsActive());
    EXPECT_FALSE(gioco->cursorePuntatore->IsActive());
    for (const Tipo tipo : {Tipo::Destro, Tipo::Rotellina}) {
        // The target jumps after a hit, so the cursor has to be brought onto it again for the
        // second button.
        ASSERT_TRUE(Mira());
        const int punti = gioco->punteggio;
        Tap(Sopra(*Bottone(tipo)));
        EXPECT_EQ(gioco->punteggio, punti + 1);
        EXPECT_EQ(gioco->scrittaPunti->text, std::to_string(punti + 1));
        EXPECT_NE(Bersaglio(), posto);
        EXPECT_TRUE(gioco->bottone->IsActive());
    }
    // Leaves the controller a few frames to notice that the target has gone from under the cursor.
    Wait(0.1);
    EXPECT_TRUE(gioco->cursorePuntatore->IsActive());
}

TEST_F(MouseTest, OnlyTheWheelRollsAndOnlyUnderTheFingerThatPressedIt) {
    const auto sinistro = Bottone(Tipo::Sinistro);
    const auto rotellina = Bottone(Tipo::Rotellina);
    const Quat giro = rotellina->pulsanteMesh->LocalRotation();
    const Quat giroSinistro = sinistro->pulsanteMesh->LocalRotation();

    Down(Sopra(*sinistro));
    Move(Sopra(*sinistro) + Vec3(0, 0, -0.4f), 0.3);
    EXPECT_EQ(rotellina->pulsanteMesh->LocalRotation(), giro);
    EXPECT_EQ(sinistro->pulsanteMesh->LocalRotation(), giroSinistro);
    EXPECT_EQ(rotellina->suonoRotellina->volume, 0);
    Up();
    EXPECT_FALSE(sinistro->isPressed);

    // Finger 0 holds the wheel while finger 1 drags the mouse by its palm rest.
    Down(Sopra(*rotellina));
    Down(Palmo(), 1);
    Move(Palmo() + Vec3(0, 0, 0.3f), 0.2, 1);
    EXPECT_EQ(rotellina->pulsanteMesh->LocalRotation(), giro) << "another finger rolls nothing";
    // Sopra is asked again because the drag has carried the wheel along with the mouse.
    Move(Sopra(*rotellina) + Vec3(0, 0, 0.25f), 0.15);
    EXPECT_NE(rotellina->pulsanteMesh->LocalRotation(), giro);
    EXPECT_GT(rotellina->suonoRotellina->volume, 0);
    Up(1);
    EXPECT_TRUE(rotellina->isPressed);
    Up();
    EXPECT_FALSE(rotellina->isPressed);
    EXPECT_EQ(rotellina->suonoRotellina->volume, 0);
}

TEST_F(MouseTest, ASecondFingerNeitherPressesNorReleasesAHeldButton) {
    const auto destro = Bottone(Tipo::Destro);
    Down(Sopra(*destro));
    // Counted after the press, so the one sound added by the end is the release.
    const int suoni = Sounds();
    Down(Sopra(*destro), 1);
    Up(1);
    EXPECT_TRUE(destro->isPressed);
    EXPECT_EQ(Sounds(), suoni);
    Up();
    EXPECT_FALSE(destro->isPressed);
    EXPECT_EQ(Sounds(), suoni + 1);
}

}  // namespace
}  // namespace Toys::Mouse
