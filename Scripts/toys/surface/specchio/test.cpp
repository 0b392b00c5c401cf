/*
 * Plays the mirror drawing scene with simulated touches and checks what they leave: the children
 * of the strokes' container, the points of their trails and the buttons that show. The fixture
 * opens the scene and reads the height of the drawing plane, so that the tests can give their
 * points as x and z alone. Each stroke adds two children, itself and then its reflection, which is
 * why the expected counts are even and a stroke has an even index.
 */
#include "Scripts/toys/surface/specchio/MirrorPaint.h"
#include "tests/support/ToyTest.h"

namespace Toys::Specchio {
namespace {

struct DisegnoSpecchioTest : Testing::ToyTest {
    Handle<MirrorPaint> gioco;
    float y = 0;

    void SetUp() override {
        Open("DisegnoSpecchio");
        gioco = Find<MirrorPaint>();
        y = Find("Piano")->Position().y;
        Wait(0.2);
    }

    Vec3 Sul(float x, float z) const { return {x, y, z}; }
    std::vector<Vec3> Punti(const Handle<Object>& scia) const {
        return scia->Get<TrailRenderer>()->Points();
    }
    int Scie() const { return static_cast<int>(gioco->containerScie->Children().size()); }
    bool Mostrato(const Handle<Object>& pulsante) const { return pulsante->IsActive(); }
};

TEST_F(DisegnoSpecchioTest, ADragDrawsAStrokeAndItsMirrorAndATapDrawsNothing) {
    Tap(Sul(1, 1));
    Wait(0.1);
    EXPECT_EQ(Scie(), 0);
    EXPECT_FALSE(Mostrato(gioco->pulsanteUndo));
    EXPECT_FALSE(Mostrato(gioco->pulsanteCancella));

    // Counted after the tap, so that only the drag can account for a higher number.
    const int suoni = Sounds();
    Drag(Sul(0.5f, -2), Sul(2, 1), 0.4);
    Wait(0.1);
    ASSERT_EQ(Scie(), 2);
    EXPECT_GT(Sounds(), suoni);
    EXPECT_TRUE(Mostrato(gioco->pulsanteUndo));
    EXPECT_TRUE(Mostrato(gioco->pulsanteCancella));
    const std::vector<Vec3> tratto = Punti(gioco->sciaAttuale);
    const std::vector<Vec3> riflesso = Punti(gioco->sciaAttualeMirror);
    // An assertion, not an expectation: calling front() or back() on an empty vector is undefined,
    // so the test has to stop here.
    ASSERT_GT(tratto.size(), 4u);
    // The start has a wider tolerance than the end, because a tap draws nothing and so the stroke
    // begins only once the finger has moved a little.
    EXPECT_NEAR(Distance(tratto.front(), Sul(0.5f, -2)), 0, 0.15f);
    EXPECT_NEAR(Distance(tratto.back(), Sul(2, 1)), 0, 0.05f);
    EXPECT_NEAR(Distance(riflesso.back(), Sul(-2, 1)), 0, 0.05f);
    EXPECT_NEAR(Distance(riflesso.front(), Sul(-0.5f, -2)), 0, 0.15f);
}

TEST_F(DisegnoSpecchioTest, UndoTakesBackTheLastPairAndClearTakesThemAll) {
    Drag(Sul(0.5f, -2), Sul(2, -1));
    Drag(Sul(0.5f, 2), Sul(2, 1));
    ASSERT_EQ(Scie(), 4);
    // A handle to the oldest stroke. It must still be valid after the undo, which shows that the
    // newer pair went and not this one.
    const Handle<Object> primo = gioco->containerScie->Children().front();

    Tap(gioco->pulsanteUndo);
    Wait(0.1);
    EXPECT_EQ(Scie(), 2);
    EXPECT_TRUE(primo);
    // Undo reaches back a single pair: its button hides although another pair is left, and Clear
    // stays.
    EXPECT_FALSE(Mostrato(gioco->pulsanteUndo));
    EXPECT_TRUE(Mostrato(gioco->pulsanteCancella));

    Drag(Sul(-1, 0), Sul(-2, 1));
    EXPECT_TRUE(Mostrato(gioco->pulsanteUndo)) << "a new stroke can be taken back again";
    Tap(gioco->pulsanteCancella);
    Wait(0.1);
    EXPECT_EQ(Scie(), 0);
    EXPECT_FALSE(Mostrato(gioco->pulsanteUndo));
    EXPECT_FALSE(Mostrato(gioco->pulsanteCancella));
}

// A stroke belongs to the finger that drew it: another finger, or one that slides onto the plane,
// begins its own where it first meets the plane, and never drags the old one over to it.
TEST_F(DisegnoSpecchioTest, ATouchFromOffThePlaneOrALaterFingerBeginsAStrokeOfItsOwn) {
    Drag(Sul(0.5f, -3), Sul(2, -3));
    const std::vector<Vec3> vecchio = Punti(gioco->sciaAttuale);

    // The plane ends at x = 2.6, half of 5.2, so this finger lands outside it. It crosses the edge
    // at 7.5 units a second, which is why the first point is allowed 0.25 of slack.
    Down(Sul(4, 0));
    Move(Sul(2.5f, 0), 0.2);
    Move(Sul(1, 0), 0.3);
    Up();
    ASSERT_EQ(Scie(), 4);
    // Compared exactly, as the earlier stroke must not gain or move a single point.
    EXPECT_EQ(Punti(gioco->containerScie->Children()[0]), vecchio);
    const std::vector<Vec3> entrato = Punti(gioco->sciaAttuale);
    EXPECT_NEAR(entrato.front().x, 2.6f, 0.25f) << "begins at the plane's edge";
    EXPECT_NEAR(entrato.front().z, 0, 0.05f);

    Down(Sul(1, 2));
    Move(Sul(2, 2), 0.2);
    // The second finger lands while the first still holds its stroke, and draws after the first
    // lifts. Each makes a pair, so 4 children become 8 and the first finger's stroke is at index
    // 4.
    Down(Sul(1, 3), 1);
    Up(0);
    Move(Sul(2, 3), 0.3, 1);
    Up(1);
    ASSERT_EQ(Scie(), 8);
    const std::vector<Vec3> ultimo = Punti(gioco->sciaAttuale);
    EXPECT_NEAR(ultimo.front().z, 3, 0.05f);
    for (const Vec3& punto : Punti(gioco->containerScie->Children()[4]))
        EXPECT_NEAR(punto.z, 2, 0.05f) << "the first finger's stroke stays on its line";
}

TEST_F(DisegnoSpecchioTest, TheButtonsThatComeWithAStrokeStayWholeAndClearAtEveryShape) {
    Drag(Sul(0.5f, -2), Sul(2, 1));
    for (const Int2& forma : Shapes()) {
        SCOPED_TRACE(testing::Message() << forma.x << " x " << forma.y);
        Resize(forma);
        // Gives the layout a few frames to settle in the new shape before anything is measured.
        Step(3);
        const Rect opzioni = OnScreen(*OptionsButton());
        const Rect undo = OnScreen(*gioco->pulsanteUndo);
        const Rect cancella = OnScreen(*gioco->pulsanteCancella);
        const Rect lastra = OnScreen(*Find("Lastra"));
        for (const Rect& pulsante : {undo, cancella}) {
            EXPECT_TRUE(Within(pulsante, Whole()));
            EXPECT_FALSE(Overlap(pulsante, opzioni));
            EXPECT_FALSE(Overlap(pulsante, lastra));
        }
        EXPECT_FALSE(Overlap(undo, cancella));
        EXPECT_TRUE(Within(lastra, Whole()));
    }
}

}  // namespace
}  // namespace Toys::Specchio
