/*
 * Plays the built scene with simulated fingers, keys and window shapes, and checks the notes,
 * swings, sparks and the hint's alpha. SetUp opens the toy and gathers the tines, and the helpers
 * turn a tine's index into a touch point, its tilt or whether its note is sounding. The tests rely
 * on the row's order, in which 4 is the middle tine.
 */
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/kalimba/ControllerKalimba.h"
#include "Scripts/toys/music/kalimba/TastoKalimba.h"
#include "tests/support/ToyTest.h"

namespace Toys::Kalimba {
namespace {

struct KalimbaTest : Testing::ToyTest {
    Handle<ControllerKalimba> gioco;
    /// From the left.
    std::vector<Handle<TastoKalimba>> tasti;

    void SetUp() override {
        Open("Kalimba");
        gioco = Find<ControllerKalimba>();
        tasti = FindAll<TastoKalimba>();
        ASSERT_EQ(tasti.size(), 9u);
    }
    /// Halfway along a tine, where every one of them reaches.
    Vec3 Su(int tasto) const { return tasti[tasto]->Owner().Position() + Vec3(0, 0, -1.5f); }
    float Alfa() const { return gioco->dito->color.a; }
    // Taken as a signed difference from 0, so that a small tilt backwards does not read as nearly
    // 360.
    float Inclinazione(int tasto) const {
        return DeltaAngle(0, tasti[tasto]->Owner().LocalEuler().x);
    }
    // Tells the tines apart by their clip, since each is given its own note.
    bool Suona(int tasto) const {
        return std::ranges::any_of(AudioManager::Instance()->canali, [&](const auto& canale) {
            return canale->clip == tasti[tasto]->suono && canale->IsPlaying();
        });
    }
};

TEST_F(KalimbaTest, TheHintFadesAtTheFirstTouchAndReturnsThreeSecondsAfterTheLastInput) {
    EXPECT_GT(Alfa(), 0.8f);
    // Longer than the three idle seconds, yet nothing fades, because the hint is already showing.
    Wait(5);
    EXPECT_GT(Alfa(), 0.8f);

    Down(Vec2(0.5f, 0.97f));
    // Just over the half second that the fade takes.
    Wait(0.6);
    EXPECT_EQ(Alfa(), 0);
    // A finger held still is still input.
    Wait(5);
    EXPECT_EQ(Alfa(), 0);
    Up();
    Wait(2);
    Press(Key::Space);
    // By now 4.5 seconds have passed since the finger lifted but only 2.5 since the key, so the
    // key must have restarted the count.
    Wait(2.5);
    EXPECT_EQ(Alfa(), 0);
    // 3.6 seconds after the key: three of idling and half a second of fading are over.
    Wait(1.1);
    EXPECT_FLOAT_EQ(Alfa(), 1);
    EXPECT_FALSE(gioco->nascosto);
}

TEST_F(KalimbaTest, SlidingOffATinePlucksItWithItsNoteASwingAndSparks) {
    Down(Su(4));
    Wait(0.3);
    EXPECT_EQ(Sounds(), 0);

    Move(Su(5), 0.1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_TRUE(Suona(4));
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_GT(tasti[4]->particella->Count(), 0);
    EXPECT_NE(Inclinazione(4), 0);
    EXPECT_EQ(Inclinazione(5), 0);

    // Lifting on a tine does not pluck it, and the swing settles where it began.
    Up();
    Wait(1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_NEAR(Inclinazione(4), 0, 0.01f);
}

TEST_F(KalimbaTest, TwoThumbsRunningAcrossTheRowPluckEveryTineThatTheyLeave) {
    Down(Su(0), 0);
    Down(Su(8), 1);
    // This thumb leaves tines 0 to 3 and the other leaves 8 to 6, which makes the seven sounds
    // counted below.
    Move(Su(4), 0.3, 0);
    for (const int tasto : {0, 1, 2, 3}) EXPECT_TRUE(Suona(tasto)) << tasto;
    Move(Su(5), 0.3, 1);
    for (const int tasto : {8, 7, 6}) EXPECT_TRUE(Suona(tasto)) << tasto;
    // Each has left the tines that it crossed, but not the ones that it is on.
    EXPECT_EQ(Sounds(), 7);
    EXPECT_FALSE(Suona(4));
    EXPECT_FALSE(Suona(5));
    Up(0);
    Up(1);
}

TEST_F(KalimbaTest, EveryTineStaysWholeAndClearOfTheControlsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const auto& cosa : tasti) {
            const Rect dove = OnScreen(cosa->Owner());
            EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
            for (const Handle<Object>& controllo : ShownControls())
                EXPECT_FALSE(Overlap(dove, OnScreen(*controllo))) << forma.x << " x " << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Kalimba
