/*
 * Plays the stretch ball with one and two simulated fingers and checks stretch, face, squeal,
 * launch and return. The tests read the component's public fields, and ACasa sums up the state
 * that a round should end in: not flying, exactly at the origin, asleep. Step lets a frame pass
 * after a release before the flight is checked, and WaitUntil bounds the time for the way home.
 */
#include "Scripts/toys/surface/pallaelastica/StretchBall.h"
#include "tests/support/ToyTest.h"

namespace Toys::PallaElastica {
namespace {

struct PallaElasticaTest : Testing::ToyTest {
    Handle<StretchBall> palla;

    void SetUp() override {
        Open("PallaElastica");
        palla = Find<StretchBall>();
    }

    Vec3 Dove() const { return palla->pallaContainer->Position(); }
    bool Dorme() const { return palla->materiale->GetTexture("_Matcap") == palla->textureDorme; }
    // The exact comparison with 0 works because OnFrame snaps the ball onto the resting point,
    // which lies at the origin.
    bool ACasa() const { return !palla->isFliyng && Length(Dove()) == 0 && Dorme(); }
    float Peso(int forma) const { return palla->meshPalla->BlendWeight(forma); }
};

TEST_F(PallaElasticaTest, ALongPullIsScaredAndSquealsThenFliesAwayFromTheFingerAndComesHomeAsleep) {
    EXPECT_TRUE(ACasa());
    EXPECT_EQ(Length(palla->centro->Position()), 0);
    Down(Vec3(0, 0, 0));
    // 1.1 stays just inside the touch area's reach of 1.15, so the ball is not let go early. The
    // stretch is 0.69, the weight 27.5 and the volume about 0.83.
    Move(Vec3(0, -1.1f, 0), 0.5);
    EXPECT_GT(palla->allungamento, 0.5f);
    EXPECT_GT(Peso(0), 20);
    EXPECT_FALSE(Dorme());
    EXPECT_GT(palla->myAudio->volume, 0.2f);
    Shot("tirata");

    Up();
    // The launch speed would be 30 * 0.69, about 20.6, and is capped at maxVelocita.
    Step();
    ASSERT_TRUE(palla->isFliyng);
    // Pulled down, it shoots up, at the top speed for so long a pull.
    EXPECT_NEAR(palla->pallaContainerRigid->Velocity().y, palla->maxVelocita, 0.01f);
    EXPECT_TRUE(WaitUntil([&] { return Length(Dove()) > palla->distanzaRitorno; }, 2));
    EXPECT_TRUE(WaitUntil([&] { return ACasa(); }, 3));
    EXPECT_EQ(palla->myAudio->volume, 0);
    EXPECT_EQ(Peso(0), 0);

    // Home again, it can be pulled again.
    Down(Vec3(0, 0, 0));
    Move(Vec3(0.4f, 0, 0), 0.3);
    EXPECT_TRUE(palla->toccoOn_0);
    EXPECT_GT(Peso(0), 0);
    Up();
}

TEST_F(PallaElasticaTest, PullingPastTheTouchAreaLetsGoWhileTheFingerIsStillDown) {
    Down(Vec3(0, 0, 0));
    // The finger crosses the edge at 1.15, where the stretch of 0.72 is enough for finger 0 to
    // launch.
    Move(Vec3(1.6f, 0, 0), 0.6);
    // The flight may already be over when the move ends, and then the ball is still far out on its
    // way home.
    EXPECT_TRUE(palla->isFliyng || Length(Dove()) > 0.5f);
    EXPECT_FALSE(palla->toccoOn_0);
    EXPECT_TRUE(WaitUntil([&] { return ACasa(); }, 3));
    // The finger that let go does not take the ball back as it comes home under it.
    Move(Vec3(0.2f, 0, 0), 0.3);
    EXPECT_FALSE(palla->toccoOn_0);
    Up();
}

TEST_F(PallaElasticaTest, AShortPullSagsBackAndAWeakLaunchStillComesToAnEnd) {
    struct Caso {
        const char* nome;
        /// Lands first on the backdrop, so that the ball's finger is number 1.
        bool primoAltrove;
        // Whether the release launches: finger 0 needs a stretch above 0.5, finger 1 does not.
        bool lancia;
    };
    for (const Caso caso : {Caso{"finger 0", false, false}, Caso{"finger 1 alone", true, true}}) {
        SCOPED_TRACE(caso.nome);
        const int dito = caso.primoAltrove ? 1 : 0;
        // This touch takes number 0 away from the ball, so the pull below is made by finger 1
        // alone.
        if (caso.primoAltrove) Down({0.5f, 0.05f}, 0);
        Down(Vec3(0, 0, 0), dito);
        // A pull of 0.5 is a stretch of 0.31, below the scare threshold; finger 1 still launches
        // with it, at about 9.4.
        Move(Vec3(0, 0.5f, 0), 0.3, dito);
        EXPECT_LT(palla->allungamento, 0.5f);
        EXPECT_TRUE(Dorme());
        EXPECT_EQ(palla->myAudio->volume, 0);
        Up(dito);
        Step();
        EXPECT_EQ(palla->isFliyng, caso.lancia);
        if (caso.lancia) {
            // From the finger's own point: pulled up, it goes down.
            EXPECT_LT(palla->pallaContainerRigid->Velocity().y, 0);
        }
        // Such a launch stays within distanzaRitorno, so it is the braking down to a near
        // standstill that ends this flight.
        EXPECT_TRUE(WaitUntil([&] { return ACasa(); }, 4));
        if (caso.primoAltrove) Up(0);
        Wait(0.2);
        // Touches are heard again.
        Down(Vec3(0, 0, 0));
        EXPECT_TRUE(palla->toccoOn_0);
        Up();
        Wait(0.5);
    }
}

TEST_F(PallaElasticaTest, TwoFingersStretchItLongAndTheFirstToLiftLaunchesIt) {
    Down(Vec3(-0.2f, 0, 0), 0);
    Down(Vec3(0.2f, 0, 0), 1);
    Move(Vec3(-0.95f, 0.05f, 0), 0, 0);
    // The fingers end 1.9 apart, which gives a weight of 22.8 on shape 1.
    Move(Vec3(0.95f, 0.05f, 0), 0.5, 1);
    EXPECT_TRUE(palla->toccoOn_0 && palla->toccoOn_1);
    EXPECT_GT(palla->allungamento, 1.5f);
    EXPECT_GT(Peso(1), 18);
    EXPECT_LT(Peso(0), 1);
    EXPECT_NEAR(Dove().y, 0.05f, 0.03f);
    EXPECT_FALSE(Dorme());
    Shot("allungata");
    Up(0);
    Step();
    EXPECT_TRUE(palla->isFliyng);
    // The first lift clears both flags, so lifting finger 1 later launches nothing more.
    EXPECT_FALSE(palla->toccoOn_1);
    // Finger 0 was on the left, and the ball leaves from its point through the middle, to the
    // right.
    EXPECT_GT(palla->pallaContainerRigid->Velocity().x, 0);
    Up(1);
    EXPECT_TRUE(WaitUntil([&] { return ACasa(); }, 4));
}

TEST_F(PallaElasticaTest, AFingerThatLandsOffTheBallNeitherSteersNorDropsIt) {
    Down(Vec3(0, 0, 0), 0);
    Move(Vec3(0, -0.5f, 0), 0.3, 0);
    // The ball turns towards the finger that steers it, so a changed rotation would betray the
    // second finger's influence.
    const Quat prima = palla->pallaContainer->Rotation();
    Down({0.9f, 0.9f}, 1);
    Move({0.1f, 0.9f}, 0.3, 1);
    Up(1);
    Step();
    // Finger 1 did not press the ball, so lifting it must leave finger 0's hold as it was.
    EXPECT_TRUE(palla->toccoOn_0);
    EXPECT_FALSE(palla->toccoOn_1);
    EXPECT_LT(Angle(prima, palla->pallaContainer->Rotation()), 1);
    Up(0);
}

}  // namespace
}  // namespace Toys::PallaElastica
