/*
 * Plays generated tones through the engine and measures the recorded mix: its peak, strongest
 * frequency, largest step between samples and length. Hear records while frames run, and
 * SettledPeak first lets volume changes finish, so most tests set a property and then compare one
 * number. The rest cover the choice of output, clips made in the background, and WAV files.
 */
#include <unistd.h>

#include <future>

#include "Engine/audio/Audio.h"
#include "Engine/audio/SoundSource.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

namespace Testing {
namespace {

SoundSource& NewSource(ClipPtr clip) {
    return Object::Create("Source").Add<SoundSource>(std::move(clip));
}

class AudioTest : public EngineTest {
protected:
    std::vector<float> Hear(double seconds) {
        Audio::StartRecording();
        Play(seconds);
        return Audio::StopRecording();
    }
    /// The level once any glide is over.
    float SettledPeak() {
        // Recording starts only after these three frames, or the peak would include the louder
        // part of a fade.
        Step(3);
        return PeakOf(Hear(0.05));
    }
};

// At 60 frames a second a 0.5 s clip takes 30 frames, 15 at double pitch and 60 at half, even with
// no output at all.
TEST(AudioOutputTest, ASoundLastsItsPitchedLengthWithAnyOutput) {
    for (const auto output :
         {Audio::Output::Loopback, Audio::Output::Device, Audio::Output::None}) {
        Runtime runtime({.sound = output});
        SoundSource& source = NewSource(TestTone(440, 0.5f, 0));
        for (const auto& [pitch, expected] : {std::pair{1.0f, 30}, {2.0f, 15}, {0.5f, 60}}) {
            source.pitch = pitch;
            source.Play();
            int frames = 0;
            // The cap of 100 frames turns a sound that never ends into a failed count instead of a
            // hang.
            for (; source.IsPlaying() && frames < 100; ++frames)
                runtime.Frame(1.0 / 60, Runtime::Picture::Skip);
            EXPECT_EQ(frames, expected) << "pitch " << pitch;
        }
        EXPECT_EQ(Audio::SoundsStarted(), 3);
        EXPECT_EQ(Audio::SoundsPlaying(), 0);
    }
}

// The runtime lives and dies between the two capture calls, so what it prints on closing counts
// too. At most one line is allowed, which also holds on a machine that has a sound card.
TEST(AudioOutputTest, AMissingSoundCardTakesOneLineOfOursInTheTerminal) {
    testing::internal::CaptureStderr();
    { Runtime runtime({.sound = Audio::Output::Device}); }
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_LE(std::ranges::count(printed, '\n'), 1) << printed;
}

TEST_F(AudioTest, TheMixHoldsTheClipAtOnceAtItsLevelAndFollowsThePitch) {
    SoundSource& source = NewSource(TestTone(440, 2));
    source.Play();
    const std::vector<float> mix = Hear(0.25);
    ASSERT_EQ(mix.size(), sampleRate / 4);
    // The first 1/200 s holds about two cycles of 440 Hz, so the full 0.5 must already be there; a
    // slow fade-in would read lower.
    EXPECT_NEAR(PeakOf(std::span(mix).first(sampleRate / 200)), 0.5f, 0.02f);
    EXPECT_NEAR(StrongestHertz(mix, 300, 1000), 440, 1);

    source.pitch = 1.5f;
    EXPECT_NEAR(StrongestHertz(Hear(0.25), 300, 1000), 660, 1);
}

TEST_F(AudioTest, VolumeMuteAndListenerActOnALoopThatKeepsPlaying) {
    auto& source =
        Object::Create("Hum").Add<SoundSource>(SoundSource::Looping(TestTone(400, 0.1f)));
    // A looping source plays without a call to Play, but at volume 0 until one is set.
    EXPECT_EQ(SettledPeak(), 0);
    // A volume of 3 counts as 1, so the tone keeps its own peak of 0.5. Later the source's and the
    // listener's halves multiply: 0.5 * 0.5 * 0.5 = 0.125.
    source.volume = 3;
    EXPECT_NEAR(SettledPeak(), 0.5f, 0.01f);
    source.volume = 0.5f;
    Audio::SetListenerVolume(0.5f);
    EXPECT_NEAR(SettledPeak(), 0.125f, 0.01f);
    source.mute = true;
    EXPECT_EQ(SettledPeak(), 0);
    EXPECT_TRUE(source.IsPlaying());

    // Without the loop the 0.1 s clip plays out its current round and ends, so 0.12 s is enough.
    source.loop = false;
    Play(0.12);
    EXPECT_FALSE(source.IsPlaying());
}

// The clip lasts 0.2 s, so it can be heard at the end only if neither the pause nor the second at
// pitch 0 used any of it up.
TEST_F(AudioTest, PauseAndZeroPitchHoldASound) {
    SoundSource& source = NewSource(TestTone(400, 0.2f));
    source.Play();
    Step();
    runtime.Pause(true);
    Play(1);
    runtime.Pause(false);
    source.pitch = 0;
    Play(1);
    EXPECT_EQ(SettledPeak(), 0);
    source.pitch = 1;
    EXPECT_NEAR(SettledPeak(), 0.5f, 0.01f);
}

TEST_F(AudioTest, ASoundEndsWithItsObjectWithoutAClickAndIsNotCopied) {
    SoundSource& source = NewSource(TestTone(75, 2));
    source.Play();
    EXPECT_FALSE(source.Owner().Clone().Get<SoundSource>()->IsPlaying());
    Audio::StartRecording();
    Step();
    source.Owner().Destroy();
    // The reference is still used between Destroy and the next frame, and Play must start nothing
    // then.
    source.Play();
    EXPECT_EQ(Audio::SoundsPlaying(), 0);
    Step(5);
    // A 75 Hz tone changes little from sample to sample, so a sudden cut at its height would give
    // a step far above 0.02.
    EXPECT_LT(LargestStep(Audio::StopRecording()), 0.02f);
    EXPECT_EQ(SettledPeak(), 0);
}

TEST_F(AudioTest, TheLimiterKeepsAPileOfSoundsWithinFullScale) {
    for (int i = 0; i < 16; ++i) NewSource(TestTone(200 + 30.0f * i, 1, 0.7f)).Play();
    const std::vector<float> mix = Hear(0.5);
    // The band runs from 0.7999 to 1.0001: the mix may touch full scale but must not be turned
    // down much below it.
    EXPECT_NEAR(PeakOf(mix), 0.9f, 0.1001f);
    // Turned down, not cut off: clipping would leave thousands of samples at full scale.
    const auto atFullScale = [](float sample) { return std::abs(sample) > 0.999f; };
    EXPECT_LT(std::ranges::count_if(mix, atFullScale), 100);
}

TEST_F(AudioTest, ASoundMadeLaterWaitsForNoFrameAndIsHeardOnceMade) {
    std::promise<void> release;
    // A shared future can be copied along with the lambda, which a plain one cannot. The maker
    // blocks on it in the background, so the test decides when the clip is ready.
    const std::shared_future<void> released = release.get_future().share();
    const ClipPtr made = TestTone(400, 0.1f);
    const std::vector<float> samples(made->Samples().begin(), made->Samples().end());
    const Clips held = SoundClip::Later(2, [released, samples] {
        released.wait();
        return std::vector<std::vector<float>>{samples, {}};
    });
    EXPECT_FALSE(held[0]->IsReady());

    // A loop still being made is silent, and the frames go on meanwhile.
    auto& hum = Object::Create("Hum").Add<SoundSource>(SoundSource::Looping(held[0], 1));
    EXPECT_EQ(SettledPeak(), 0);
    EXPECT_TRUE(hum.IsPlaying());
    release.set_value();
    // How many frames the maker needs is not fixed, so this steps until the clip is ready instead
    // of a set count.
    ASSERT_TRUE(StepUntil([&] { return held[0]->IsReady(); }));
    EXPECT_NEAR(SettledPeak(), 0.5f, 0.01f);
    EXPECT_TRUE(std::ranges::equal(held[0]->Samples(), samples));
    // An empty one is never started.
    NewSource(held[1]).Play();
    EXPECT_EQ(Audio::SoundsPlaying(), 1);

    // What cannot be made is silent, and said once.
    const Clips failed = SoundClip::Later(
        2, []() -> std::vector<std::vector<float>> { throw std::runtime_error("no room"); });
    // One maker serves both clips, so its single exception empties both and logs a single error.
    EXPECT_TRUE(failed[0]->Samples().empty() && failed[1]->Samples().empty());
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no room"), std::string::npos);
}

TEST(WavTest, RoundTripsAndRefusesWhatItCannotUse) {
    // The process id keeps test runs at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("mix-{}.wav", getpid());
    ASSERT_TRUE(Audio::WriteWav(file, std::vector{0.0f, 1.0f, -7.0f}));
    // The -7 is limited to -1 on writing or reading, not wrapped round.
    EXPECT_EQ(Audio::ReadWav(file), (std::vector{0.0f, 1.0f, -1.0f}));
    // The file is now shorter than its header says, and the reader must return nothing rather than
    // the part that is left.
    std::filesystem::resize_file(file, 46);
    EXPECT_TRUE(Audio::ReadWav(file).empty());
    EXPECT_FALSE(Audio::WriteWav(file / "below-a-file.wav", {}));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Testing
