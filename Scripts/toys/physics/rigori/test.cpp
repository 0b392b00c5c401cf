#include "Scripts/toys/physics/rigori/ControllerCalcio.h"
#include "Scripts/toys/physics/rigori/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Rigori {
namespace {

constexpr Vec3 dischetto{0, raggioPalla, zDischetto};

struct RigoriTest : Testing::ToyTest {
    Handle<ControllerCalcio> gioco;

    void SetUp() override {
        Open("Rigori");
        gioco = Find<ControllerCalcio>();
        ASSERT_TRUE(AttendiPalla());
    }

    bool AttendiPalla() {
        return WaitUntil([&] { return static_cast<bool>(gioco->pallaCorrente); }, 3);
    }

    /// Lands on the ball, stays `indugio` seconds and slides off its side `lato` (-1 left, 1
    /// right, 0 straight on), then lifts. Returns the ball kicked.
    Handle<Body> Calcia(float lato, double indugio = 0) {
        const Handle<Body> palla = gioco->pallaCorrente;
        Down(dischetto + Vec3(0, 0, -0.05f));
        if (indugio > 0) Wait(indugio);
        Move(dischetto + Vec3(0.45f * lato, lato == 0 ? 0.5f : 0.05f, 0.4f), 0.08);
        Up();
        return palla;
    }

    /// Follows the ball until it is at rest or gone, and tells the highest it flew and where it
    /// crossed the goal line.
    struct Volo {
        float altezzaMassima = 0;
        std::optional<Vec3> sullaLinea;
    };
    Volo Segui(const Handle<Body>& palla) {
        Volo volo;
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            const Vec3 p = palla->Owner().Position();
            volo.altezzaMassima = std::max(volo.altezzaMassima, p.y);
            if (!volo.sullaLinea && p.z > 0) volo.sullaLinea = p;
        }
        return volo;
    }
    static bool InPorta(const Vec3& p) { return std::abs(p.x) < mezzaPorta && p.y < altezzaPorta; }
};

TEST_F(RigoriTest, AQuickSwipeOffTheRightSideFliesHighIntoTheRightOfTheNet) {
    const int suoni = Sounds();
    const Handle<Body> palla = Calcia(1);
    EXPECT_GT(Vibrations(), 0);
    EXPECT_GT(Sounds(), suoni);
    EXPECT_GT(palla->Speed(), 18);
    const Volo volo = Segui(palla);
    ASSERT_TRUE(volo.sullaLinea);
    EXPECT_TRUE(InPorta(*volo.sullaLinea));
    EXPECT_GT(volo.sullaLinea->x, 1.5f);
    EXPECT_GT(volo.sullaLinea->y, 1.2f);
    // The net took it: it lies inside the goal.
    const Vec3 fine = palla->Owner().Position();
    EXPECT_GT(fine.z, 0);
    EXPECT_LT(fine.z, profonditaRete + 0.2f);
    EXPECT_TRUE(gioco->pallaCorrente);
}

TEST_F(RigoriTest, ASlowSwipeOffTheLeftSideKeepsLowAndSlow) {
    const Handle<Body> palla = Calcia(-1, 1);
    EXPECT_LT(palla->Speed(), 13);
    const Volo volo = Segui(palla);
    ASSERT_TRUE(volo.sullaLinea);
    EXPECT_TRUE(InPorta(*volo.sullaLinea));
    EXPECT_LT(volo.sullaLinea->x, -1.5f);
    EXPECT_LT(volo.sullaLinea->y, 0.8f);
}

TEST_F(RigoriTest, OnlyAFingerThatSlidesOffTheBallKicksIt) {
    const Handle<Body> palla = gioco->pallaCorrente;
    // Lifted while still on the ball.
    Down(dischetto);
    Move(dischetto + Vec3(0.05f, 0, 0), 0.2);
    Up();
    // Begun beside the ball and drawn across it.
    Down(dischetto + Vec3(-0.6f, 0, 0));
    Move(dischetto + Vec3(0.6f, 0, 0), 0.15);
    Up();
    Wait(0.5);
    EXPECT_EQ(gioco->pallaCorrente, palla);
    EXPECT_TRUE(palla->IsKinematic());
    EXPECT_EQ(Vibrations(), 0);
}

TEST_F(RigoriTest, AKickWhileTheNextBallRollsInDoesNothing) {
    Calcia(0);
    ASSERT_FALSE(gioco->pallaCorrente);
    const int palle = gioco->numeroPalleInCampo;
    Calcia(0);
    EXPECT_EQ(gioco->numeroPalleInCampo, palle);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_TRUE(AttendiPalla());
}

TEST_F(RigoriTest, TheBallThatFillsThePoolRetiresTheOldest) {
    const int copie = gioco->poolPalle->numeroOggetti;
    const Handle<Object> prima = gioco->pallaCorrente->Owner();
    for (int i = 1; i < copie; ++i) {
        Calcia(i % 2 ? 1.0f : -1.0f);
        ASSERT_TRUE(AttendiPalla());
    }
    EXPECT_EQ(gioco->numeroPalleInCampo, copie);
    EXPECT_TRUE(WaitUntil([&] { return !prima->IsActiveSelf(); }, 1));
    EXPECT_EQ(std::ssize(gioco->listaPalleInCampo), copie - 1);
    // The one that went back to the pool is the next to roll in.
    Calcia(1);
    ASSERT_TRUE(AttendiPalla());
    EXPECT_EQ(&gioco->pallaCorrente->Owner(), prima.Get());
}

TEST_F(RigoriTest, WithNoFreeBallTheSpotWaitsForOne) {
    // Every free copy is taken, as if all were still on the pitch.
    std::vector<Handle<Object>> prese;
    while (const Handle<Object> copia = gioco->poolPalle->Istanzia({20, 1, 20}))
        prese.push_back(copia);
    Calcia(0);
    Wait(2);
    EXPECT_FALSE(gioco->pallaCorrente);
    EXPECT_TRUE(gioco->isEntrandoPalla);
    prese.front()->SetActive(false);
    EXPECT_TRUE(AttendiPalla());
}

TEST_F(RigoriTest, TheBallAndTheWholeGoalShowAtEveryShape) {
    const Handle<Object> palla = gioco->pallaCorrente->Owner();
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        // Big enough to aim at: a narrow window must not push the spot into the distance.
        EXPECT_GT(OnScreen(*palla).Size().x, 0.1f * std::min(forma.x, forma.y))
            << forma.x << "x" << forma.y;
        const Rect opzioni = OnScreen(*OptionsButton());
        for (const Rect& cosa : {OnScreen(*palla), OnScreen(*Find("Porta"))}) {
            EXPECT_TRUE(Within(cosa, Whole())) << forma.x << "x" << forma.y;
            EXPECT_FALSE(Overlap(cosa, opzioni)) << forma.x << "x" << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Rigori
