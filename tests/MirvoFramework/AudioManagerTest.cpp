/*
 * Plays test tones through the AudioManager's pool of 16 channels and checks which channel each
 * sound lands on. A call looks for a free channel, and the cap, the requested channel and the
 * waiting flags decide what happens when there is none to take. Audio counts the sounds started
 * and playing, which tells a dropped sound from one that replaced another.
 */
#include <set>

#include "Engine/audio/Audio.h"
#include "MirvoFramework/services/AudioManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

namespace Testing {
namespace {

using namespace MirvoFramework;

class AudioManagerTest : public EngineTest {
protected:
    AudioManager& manager = Object::Create("Audio").Add<AudioManager>();
    ClipPtr brief = TestTone(440, 0.1f);
    ClipPtr lasting = TestTone(220, 1);
};

TEST_F(AudioManagerTest, TheCapDropsSoundsUntilAChannelComesFree) {
    manager.maxSuoniContemporanei = 3;
    // The brief tone goes second and so takes channel 1, the one that must be free after 0.2 s.
    // The fourth sound exceeds the cap of 3 and is dropped, not queued.
    for (const ClipPtr& clip : {lasting, brief, lasting, lasting}) manager.Play(clip);
    EXPECT_EQ(Audio::SoundsStarted(), 3);
    Play(0.2);
    EXPECT_FALSE(manager.IsChannelPlaying(1));
    manager.Play(lasting);
    EXPECT_TRUE(manager.IsChannelPlaying(1));
}

TEST_F(AudioManagerTest, WithoutTheCapAFullPoolGivesUpTheRequestedChannel) {
    Object::Create("Toy").Add<TogliLimiteMaxSuoniContemporanei>();
    Step();
    for (int i = 0; i < 16; ++i) manager.Play(lasting);
    manager.Play(brief);
    // With all 16 channels busy, the call before gives up channel 0, its default. Channel 40 does
    // not exist, so this one logs a message and takes the last channel, 15.
    manager.Play(brief, 1, 0, 1, 40);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(manager.canali[i]->clip, i == 0 || i == 15 ? brief : lasting) << i;
    EXPECT_EQ(Audio::SoundsPlaying(), 16);
    EXPECT_FALSE(manager.IsChannelPlaying(40));
    EXPECT_EQ(log.Count("AUDIO MANAGER: Non esiste il canale numero 40"), 1);
}

TEST_F(AudioManagerTest, WaitingLooksAtTheRequestedChannelOnly) {
    // Channel 3 is requested and idle, yet the sound goes to the first free channel, 0. Only the
    // added false in the next call makes it use channel 3 itself; after that, the same request as
    // here finds 3 busy and starts nothing.
    manager.Play(lasting, 1, 0, 1, 3, true);
    EXPECT_TRUE(manager.IsChannelPlaying(0));
    manager.Play(lasting, 1, 0, 1, 3, true, false);
    EXPECT_TRUE(manager.IsChannelPlaying(3));
    manager.Play(lasting, 1, 0, 1, 3, true);
    EXPECT_EQ(Audio::SoundsStarted(), 2);
}

TEST_F(AudioManagerTest, TheFreeFormsPickAmongVariantsAndVaryThePitch) {
    MirvoFramework::Play(Clips{});
    EXPECT_EQ(Audio::SoundsStarted(), 0);
    std::set<ClipPtr> heard;
    std::set<float> pitches;
    // No time passes in this loop, so no tone ends and each call fills the next channel in order,
    // the one canale refers to.
    for (const Handle<SoundSource>& canale : manager.canali) {
        MirvoFramework::Play(Clips{brief, lasting}, 2, 0.1f, 0.3f);
        heard.insert(canale->clip);
        pitches.insert(canale->pitch);
        EXPECT_NEAR(canale->pitch, 2, 0.1f);
        EXPECT_EQ(canale->volume, 0.3f);
    }
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_GT(pitches.size(), 8u);
}

TEST_F(AudioManagerTest, AToysCapStaysBelowTheNumberOfChannels) {
    manager.limitaSuoniContemporanei = false;
    auto& cap = Object::Create("Toy").Add<SetMaxSuoniContemporanei>();
    cap.maxSuoniContemporanei = 40;
    Step();
    // The cap of 40 is lowered to 15, one less than the channels, and the component's own field is
    // corrected along with the manager's.
    EXPECT_EQ(cap.maxSuoniContemporanei, 15);
    EXPECT_EQ(manager.maxSuoniContemporanei, 15);
    EXPECT_TRUE(manager.limitaSuoniContemporanei);
}

}  // namespace
}  // namespace Testing
