/*
 * Plays the toy through simulated touches and steps, and checks the ball, its string, its spikes
 * and its sounds. Each test starts from a freshly opened toy and measures from where the ball
 * hangs then. Positions in the world are offsets from that place, while a pair of numbers is a
 * place on the screen, from 0 to 1.
 */
#include "Engine/physics/Joint.h"
#include "Scripts/toys/physics/pallapelosa/Modelli.h"
#include "Scripts/toys/physics/pallapelosa/PufferBall.h"
#include "tests/support/ToyTest.h"

namespace Toys::PallaPelosa {
namespace {

struct PallaPelosaTest : Testing::ToyTest {
    Handle<PufferBall> stringa;
    Handle<Ciuffi> ciuffi;
    Handle<Body> corpo;

    void SetUp() override {
        Open("PallaPelosa");
        stringa = Find<PufferBall>();
        ciuffi = Find<Ciuffi>();
        corpo = ciuffi->corpo;
        // Time for the ball to settle, since the tests take its place now as its rest.
        Wait(0.5);
    }

    Vec3 Palla() const { return corpo->Owner().Position(); }
    /// The ball's tips, left, right, above and below, are all on the screen.
    bool InVista() const {
        for (const Vec3& verso : {Axis::left, Axis::right, Axis::up, Axis::down}) {
            const Vec2 dove = Testing::Spot(Palla() + verso * raggioPunte).position;
            if (dove.x < 0 || dove.x > 1 || dove.y < 0 || dove.y > 1) return false;
        }
        return true;
    }
    bool SegueLaPalla() const {
        // Exact equality holds because the string copies these same positions in its late frame.
        return stringa->linea->points ==
               std::vector<Vec3>{stringa->startPoint->Position(), stringa->endPoint->Position()};
    }
};

TEST_F(PallaPelosaTest, PulledAsideItFollowsTheFingerAndTheStringFollowsIt) {
    const Vec3 riposo = Palla();
    EXPECT_TRUE(SegueLaPalla());
    Down(corpo->Owner());
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    for (int passo = 1; passo <= 6; ++passo) {
        // Ends 0.72 to the right and 0.3 down, in small moves so that the string is checked on the
        // way.
        Move(riposo + Vec3(0.12f * passo, -0.05f * passo, 0), 0.1);
        ASSERT_TRUE(SegueLaPalla()) << passo;
    }
    Wait(0.5);
    // Less than the finger's 0.72, as the string holds the ball back.
    EXPECT_GT(Palla().x, riposo.x + 0.4f);
    EXPECT_TRUE(SegueLaPalla());
    EXPECT_NEAR(Palla().z, riposo.z, 1e-3f) << "it stays in front of the stand";
    Up();
    EXPECT_EQ(Sounds(), 2) << "the string twangs";
}

TEST_F(PallaPelosaTest, LetGoItSwingsBackWobblingAndHangsStillUnderTheKnot) {
    const Vec3 riposo = Palla();
    Down(corpo->Owner());
    Move(riposo + Vec3(-1.5f, 1.2f, 0), 0.4);
    Wait(0.3);
    Up();
    float scosse = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        scosse = std::max(scosse, Length(ciuffi->Scarto()));
        ASSERT_TRUE(SegueLaPalla());
    }
    EXPECT_GT(scosse, 0.05f) << "the spikes lag and wobble";
    // The margin covers rounding when the lag is scaled back to its limit.
    EXPECT_LE(scosse, ciuffi->scartoMassimo + 1e-4f);
    EXPECT_EQ(ciuffi->materiale->GetVector("_Scarto"), Vec4(ciuffi->Scarto(), 0));

    // The ball must be still first, as each change of its speed stirs the spikes again.
    EXPECT_TRUE(WaitUntil([&] { return corpo->IsAsleep(); }, 20));
    EXPECT_NEAR(Palla().x, riposo.x, 0.1f);
    EXPECT_NEAR(Palla().y, riposo.y, 0.1f);
    // Can be compared with zero exactly, because Ciuffi clears the lag once it is small and slow.
    EXPECT_TRUE(WaitUntil([&] { return ciuffi->Scarto() == Vec3(0); }, 3));
    EXPECT_EQ(ciuffi->materiale->GetVector("_Scarto"), Vec4(0));
}

TEST_F(PallaPelosaTest, FlungHardItStaysInViewAtEveryShape) {
    for (const Int2& forma : {Int2(400, 900), Int2(540, 960), Int2(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << forma.x << " x " << forma.y);
        Resize(forma);
        Wait(0.1);
        const Vec3 riposo = Palla();
        Down(corpo->Owner());
        Move(riposo + Vec3(-1.2f, -1.5f, 0), 0.4);
        // The finger aims at about x = 2.9 and y = 6.4, past the wall at 2.6 and the ceiling at
        // 5.7, so the limits have to hold the ball.
        Move(riposo + Vec3(2, 4, 0), 0.08);
        Up();
        float piuAlta = -infinity;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            piuAlta = std::max(piuAlta, Palla().y);
            ASSERT_TRUE(InVista()) << frame;
        }
        // Proves that the ball really flew up; otherwise staying in view would show little.
        EXPECT_GT(piuAlta, riposo.y + 1);
        // The next shape reads riposo anew, so the ball has to hang still by then.
        EXPECT_TRUE(WaitUntil([&] { return corpo->IsAsleep(); }, 20));
    }
}

TEST_F(PallaPelosaTest, AFingerBesideTheBallLeavesItHanging) {
    const Vec3 riposo = Palla();
    // A place on the screen away from the ball; the touch starts there and must not take hold
    // later.
    Down({0.9f, 0.9f});
    Move({0.1f, 0.2f}, 0.4);
    Up();
    Wait(0.5);
    EXPECT_LT(Distance(Palla(), riposo), 0.01f);
    EXPECT_EQ(Sounds(), 0);
}

}  // namespace
}  // namespace Toys::PallaPelosa
