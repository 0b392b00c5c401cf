/*
 * Plays the koto scene with simulated fingers and tilts, then checks the sounds, the bend of the
 * line and the camera. The fixture opens the toy and takes the middle string as its subject, and
 * the helpers turn offsets from a string into world points and read its state. A pull is a press
 * on one side and a move to the other; the tests then end it in different ways and wait for the
 * string to settle.
 */
#include "Scripts/toys/music/koto/ControllerKoto.h"
#include "Scripts/toys/music/koto/StringaKoto.h"
#include "tests/support/ToyTest.h"

namespace Toys::Koto {
namespace {

struct KotoTest : Testing::ToyTest {
    /// From the left.
    std::vector<Handle<StringaKoto>> corde;
    Handle<StringaKoto> corda;

    void SetUp() override {
        Open("Koto");
        corde = FindAll<StringaKoto>();
        ASSERT_EQ(corde.size(), 13u);
        // Index 6 of 13 leaves six strings on either side, so a test can also use the left
        // neighbour or one further off.
        corda = corde[6];
    }
    /// On the string's touch area, `dx` across from it and `z` along it.
    Vec3 Su(const Handle<StringaKoto>& stringa, float dx, float z = 2) const {
        return stringa->Owner().Position() + Vec3(dx, 0.15f, z);
    }
    Vec3 Centro() const { return corda->linea->points[1]; }
    bool Suona() const { return corda->audioSource->IsPlaying(); }
    /// Crosses the string from its left, and holds it bent.
    void Tira(float z = 2, int dito = 0) {
        Down(Su(corda, -0.2f, z), dito);
        Move(Su(corda, 0.2f, z), 0.2, dito);
    }
};

TEST_F(KotoTest, ATapNearAStringPlaysItHigherTowardsTheHead) {
    // 0.26 across gives no note and 0.15 does, so the reach of a tap ends somewhere between the
    // two.
    Tap(Su(corda, 0.26f));
    EXPECT_EQ(Sounds(), 0);

    Tap(Su(corda, 0.15f, -4));
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_LT(corda->audioSource->pitch, 1);
    EXPECT_GT(corda->particellaSuono->Count(), 0);
    Wait(0.3);
    Tap(Su(corda, -0.1f, 4));
    EXPECT_EQ(Sounds(), 2);
    EXPECT_GT(corda->audioSource->pitch, 1);
    EXPECT_FALSE(corde[5]->audioSource->IsPlaying());
}

TEST_F(KotoTest, APulledStringSnapsBackWithANoteWhenItIsLeftLiftedOrCancelled) {
    enum class Fine { Esce, Alza, Annulla };
    for (const Fine fine : {Fine::Esce, Fine::Alza, Fine::Annulla}) {
        // Sounds() keeps counting through the three rounds, so each round compares with its own
        // starting count.
        const int prima = Sounds();
        Tira();
        EXPECT_NEAR(Centro().x, corda->posizioneX + 0.2f, 0.03f);
        EXPECT_NEAR(Centro().z, 2, 0.05f);
        EXPECT_TRUE(corda->isPizzicando);
        EXPECT_EQ(Sounds(), prima);

        if (fine == Fine::Esce) {
            // The finger is still down when it leaves the string. The Up that follows must not add
            // a second note, as the count may rise by one only.
            Move(Su(corda, 0.5f), 0.1);
            Up();
        } else if (fine == Fine::Alza) {
            Up();
        } else {
            Cancel();
        }
        EXPECT_EQ(Sounds(), prima + 1) << int(fine);
        EXPECT_TRUE(Suona());
        Wait(0.6);
        EXPECT_NEAR(Centro().x, corda->posizioneX, 0.001f) << int(fine);
        EXPECT_FALSE(corda->isPizzicando);
    }
}

TEST_F(KotoTest, AFingerThatComesBackTheWayItCameNeverPullsTheString) {
    Down(Su(corda, -0.25f));
    Move(Su(corda, -0.05f), 0.3);
    // The offsets go -0.25, -0.05, -0.3 and stay negative, so the finger is never on the opposite
    // side from where it entered.
    Move(Su(corda, -0.3f), 0.3);
    Up();
    Wait(0.5);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_NEAR(Centro().x, corda->posizioneX, 0.001f);
}

TEST_F(KotoTest, NearTheEndThePullStaysOnTheStringButThePitchFollowsTheFinger) {
    Tira(6.2f);
    // The finger is at 6.2 along the string while the bend is held at 5.3.
    EXPECT_NEAR(Centro().z, 5.3f, 0.001f);
    Up();
    EXPECT_GT(corda->audioSource->pitch, 1.2f);
}

TEST_F(KotoTest, ASecondFingerElsewhereLeavesThePullAlone) {
    Tira();
    Down(Su(corde[1], 0.1f), 1);
    Wait(0.3);
    EXPECT_TRUE(corda->isPizzicando);
    EXPECT_NEAR(Centro().x, corda->posizioneX + 0.2f, 0.03f);
    Up(0);
    EXPECT_TRUE(Suona());
    Up(1);
}

TEST_F(KotoTest, AFingerThatSlidOnAndLiftsThereLetsTheStringGoWithANote) {
    Down(Su(corde[5], 0.1f));
    // The press lands beside string 5, so this string first meets the finger in mid-move, coming
    // from its left.
    Move(Su(corda, 0.15f), 0.4);
    EXPECT_TRUE(corda->isPizzicando);
    Up();
    EXPECT_TRUE(Suona());
    Wait(0.6);
    EXPECT_NEAR(Centro().x, corda->posizioneX, 0.001f);
}

TEST_F(KotoTest, TiltSlidesTheViewAcrossTheStrings) {
    const auto gioco = Find<ControllerKoto>();
    EXPECT_NEAR(gioco->telecamera->Position().x, 0, 0.01f);
    Tilt({0.6f, -0.7f, -0.4f});
    Wait(1.5);
    EXPECT_NEAR(gioco->telecamera->Position().x, 0.6f, 0.05f);
    Tilt({-0.5f, -0.7f, -0.5f});
    Wait(1.5);
    EXPECT_NEAR(gioco->telecamera->Position().x, -0.5f, 0.05f);
}

TEST_F(KotoTest, EveryStringStaysWholeAndClearOfTheControlsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const auto& cosa : corde) {
            const Rect dove = OnScreen(cosa->Owner());
            EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
            for (const Handle<Object>& controllo : ShownControls())
                EXPECT_FALSE(Overlap(dove, OnScreen(*controllo))) << forma.x << " x " << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Koto
