/*
 * Plays the drawing toy with simulated fingers and judges the strokes by their trail points, by
 * the button states and by the handles that the component exposes. The fixture opens the scene
 * anew for each test and names points by x and z alone, since the ink lies on a flat sheet. The
 * tests follow one stroke from touch to rest, then cover undo and clear, strokes that end off the
 * sheet or by a cancel, several screen shapes and the pen button. Waits after a lift matter,
 * because the stroke still glides and the pen still fades for some frames.
 */
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/core/Colori.h"
#include "Scripts/toys/surface/inchiostromorbido/Modelli.h"
#include "Scripts/toys/surface/inchiostromorbido/SmoothInk.h"
#include "tests/support/ToyTest.h"

namespace Toys::InchiostroMorbido {
namespace {

struct InchiostroMorbidoTest : Testing::ToyTest {
    Handle<SmoothInk> gioco;

    void SetUp() override {
        Open("InchiostroMorbido");
        gioco = Find<SmoothInk>();
        Wait(0.2);
    }

    static Vec3 Sul(float x, float z) { return {x, yFoglio, z}; }
    // The first renderer found under the pen stands for the whole pen.
    float AlfaPenna() const {
        return GetAlpha(*gioco->pennello->GetAllInChildren<Renderer>().front()).front();
    }
    bool Mostrato(const char* nome) const { return Find(nome)->IsActive(); }
    // Measures to the trail's recorded points, not to the segments between them, so a line that
    // passes exactly through `punto` can still give up to half the spacing of its points. A trail
    // without points gives infinity, which fails every "less than" check.
    static float Vicinanza(const Handle<Object>& tratto, Vec3 punto) {
        float minima = infinity;
        for (const Vec3& p : tratto->Get<TrailRenderer>()->Points())
            minima = std::min(minima, Distance(Vec2(p.x, p.z), Vec2(punto.x, punto.z)));
        return minima;
    }
};

TEST_F(InchiostroMorbidoTest, TheTipGlidesAfterTheFingerWithThePenAndRoundsTheCorners) {
    // The touch begins and lifts without a Moved phase, so Tocca never gets as far as Inizia: no
    // sound, no stroke and no buttons.
    Tap(Sul(0, 0));
    Wait(0.2);
    EXPECT_EQ(Sounds(), 0) << "a tap that never moves draws nothing";
    EXPECT_EQ(gioco->Tratti(), 0);
    EXPECT_FALSE(Mostrato("undo"));
    EXPECT_FALSE(Mostrato("trash"));

    const Vec3 inizio = Sul(-1.5f, 1.5f), angolo = Sul(1.5f, 1.5f), fine = Sul(1.5f, -1.5f);
    Down(inizio);
    Move(angolo, 0.3);
    ASSERT_TRUE(gioco->SciaAttuale());
    EXPECT_EQ(Sounds(), 1);
    EXPECT_TRUE(Mostrato("undo"));
    EXPECT_TRUE(Mostrato("trash"));
    const Vec3 punta = gioco->SciaAttuale()->Position();
    // Each frame covers only a share of the gap that is left, so a moving finger stays ahead. This
    // one does 3 units in 0.3 s, or 10 a second; with a `velocitaLerp` of 8 the gap would tend
    // towards 10 / 8 = 1.25 units.
    EXPECT_GT(Distance(punta, angolo), 0.3f) << "it lags behind the finger";
    EXPECT_LT(Distance(gioco->pennello->Position(), punta), 1e-4f) << "the pen rides on the tip";
    EXPECT_GT(AlfaPenna(), 0.99f);

    Move(fine, 0.3);
    const Handle<Object> tratto = gioco->SciaAttuale();
    Up();
    EXPECT_FALSE(gioco->SciaAttuale());
    // Finisci hands the same object from `sciaAttuale` to `oldScia`; the lift makes no copy.
    EXPECT_EQ(gioco->OldScia(), tratto);
    EXPECT_EQ(gioco->InArrivo(), 1);
    ASSERT_TRUE(WaitUntil([&] { return gioco->InArrivo() == 0; }, 2));
    // FinisciTratto measures the gap before it takes its last step, so the tip comes to rest
    // nearer than the 1 unit at which the loop stops.
    EXPECT_LT(Distance(Vec2(tratto->Position().x, tratto->Position().z), Vec2(fine.x, fine.z)), 1)
        << "it glides on after the lift";
    Wait(0.15);
    EXPECT_LT(AlfaPenna(), 0.01f) << "and the pen fades";
    // The tip turns towards the new target before it has reached the old one, so the trail passes
    // inside the corner.
    EXPECT_GT(Vicinanza(tratto, angolo), 0.15f) << "the corner is cut round";
    EXPECT_LT(Vicinanza(tratto, Sul(0, 1.5f)), 0.3f);
    // It begins where the finger is in the first frame that it moves.
    EXPECT_LT(Vicinanza(tratto, inizio), 0.2f) << "and the line starts where the finger did";
}

TEST_F(InchiostroMorbidoTest, UndoTakesBackTheLastFinishedStrokeAndClearTakesAll) {
    Drag(Sul(-1, 2), Sul(1, 2), 0.3);
    const Handle<Object> primo = gioco->OldScia();
    Drag(Sul(-1, 0), Sul(1, 0), 0.3);
    const Handle<Object> secondo = gioco->OldScia();
    ASSERT_EQ(gioco->Tratti(), 2);

    // While the third is being drawn, the second is the one taken back.
    Down(Sul(-1, -2));
    Move(Sul(1, -2), 0.3);
    // The third stroke becomes `oldScia` only when its finger lifts, so until then undo still
    // refers to the second.
    Tap(*Find("undo"));
    EXPECT_FALSE(secondo);
    EXPECT_TRUE(primo);
    EXPECT_TRUE(gioco->SciaAttuale());
    EXPECT_FALSE(Mostrato("undo"));
    Up();
    Wait(0.5);
    // The first and the third are left. The lift also brings back the undo button that the tap had
    // hidden.
    EXPECT_EQ(gioco->Tratti(), 2);
    EXPECT_TRUE(Mostrato("undo"));

    Tap(*Find("trash"));
    Wait(0.1);
    EXPECT_EQ(gioco->Tratti(), 0);
    EXPECT_FALSE(Mostrato("undo"));
    // Cancella hides the undo button alone.
    EXPECT_TRUE(Mostrato("trash"));
    EXPECT_GE(Sounds(), 5) << "three strokes and two buttons";
}

TEST_F(InchiostroMorbidoTest, AStrokeEndsHoweverItsFingerLeaves) {
    // The two endings take different paths: off the sheet the ray misses and OnFrame ends the
    // stroke at `ultimoColpo`, while a cancel on the sheet still hits it and ends through Tocca.
    enum class Uscita { FuoriDalFoglio, Annullato };
    for (const Uscita uscita : {Uscita::FuoriDalFoglio, Uscita::Annullato}) {
        SCOPED_TRACE(uscita == Uscita::FuoriDalFoglio ? "lifted off the sheet" : "cancelled");
        Drag(Sul(-1, 2), Sul(1, 2), 0.3);
        // An older finished stroke, kept to show that undo removes no more than the one just
        // ended.
        const Handle<Object> finito = gioco->OldScia();
        Down(Sul(-1, 0));
        Move(Sul(0.5f, 0), 0.3);
        const Handle<Object> tratto = gioco->SciaAttuale();
        ASSERT_TRUE(tratto);
        if (uscita == Uscita::FuoriDalFoglio) {
            // The sheet's edge is at half its size from the middle, so this target lies well past
            // it and the finger crosses the edge on its way.
            Move(Sul(0.5f, -dimensioniFoglio.y), 0.2);
            Up();
        } else {
            Cancel();
        }
        Wait(0.5);
        EXPECT_FALSE(gioco->SciaAttuale());
        EXPECT_LT(AlfaPenna(), 0.01f);
        // It glides on to where the finger last touched the sheet: its edge, or where it stopped.
        const Vec3 ultimo =
            uscita == Uscita::FuoriDalFoglio ? Sul(0.5f, -dimensioniFoglio.y / 2) : Sul(0.5f, 0);
        // The tolerance is the distance at which the glide may stop, so nothing tighter is
        // promised.
        EXPECT_LT(Vicinanza(tratto, ultimo), 1);
        Tap(*Find("undo"));
        EXPECT_FALSE(tratto) << "undo takes back the stroke just ended";
        EXPECT_TRUE(finito);

        // The next finger starts a stroke of its own.
        Drag(Sul(-1, -2), Sul(1, -2), 0.3);
        EXPECT_TRUE(finito);
        // A trail that starts beside its own finger shows that nothing was carried on from the
        // stroke before.
        EXPECT_LT(Vicinanza(gioco->OldScia(), Sul(-1, -2)), 0.2f);
        Tap(*Find("trash"));
    }
}

TEST_F(InchiostroMorbidoTest, TheFingerReachesEveryCornerOfTheSheetAtEveryShape) {
    // Half the sheet less 0.2 on each axis, so that the strokes start just inside the edges.
    const Vec2 mezzo = dimensioniFoglio / 2.0f - 0.2f;
    for (const Int2& forma : Shapes()) {
        SCOPED_TRACE(testing::Message() << forma.x << " x " << forma.y);
        Resize(forma);
        for (const Vec2& angolo : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            // The signs in `angolo` choose the corner, and the end lies 0.6 nearer the middle on
            // both axes: (-1, -1) runs from -mezzo to -(mezzo - 0.6).
            const Vec2 da = angolo * mezzo, a = angolo * (mezzo - 0.6f);
            Drag(Sul(da.x, da.y), Sul(a.x, a.y), 0.2);
            EXPECT_LT(Vicinanza(gioco->OldScia(), Sul(da.x, da.y)), 0.25f);
        }
        Tap(*Find("trash"));
    }
}

TEST_F(InchiostroMorbidoTest, ThePenButtonPutsThePenAwayAndBack) {
    ASSERT_TRUE(gioco->pennello->IsActive());
    Tap(*Find("pencil"));
    EXPECT_FALSE(gioco->pennello->IsActive());
    // Inizia doesn't ask whether the pen is active, so putting it away leaves the drawing as it
    // was.
    Drag(Sul(-1, 0), Sul(1, 0), 0.3);
    EXPECT_EQ(gioco->Tratti(), 1) << "the ink still flows";
    Tap(*Find("pencil"));
    EXPECT_TRUE(gioco->pennello->IsActive());
}

}  // namespace
}  // namespace Toys::InchiostroMorbido
