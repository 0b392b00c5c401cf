/*
 * Checks the sound catalogue twice over: directly on the samples of clips, and on what the mixer
 * puts out when a SoundSource plays them. OneShots and Loops list what the broad tests walk
 * through, ExpectLevelled and ExpectFinished hold the shared standards, and Hear records the mix.
 * The remaining tests cover tuning, the effect of size and matter, the store of kept clips and
 * shortened notes.
 */
#include <numeric>

#include "Art/sounds/Workshop.h"
#include "Engine/audio/Audio.h"
#include "Engine/audio/SoundSource.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

namespace Testing {
namespace {

using namespace Art::Sounds;

template <class Sound>
using Catalogue = std::vector<std::pair<std::string, Sound>>;

Catalogue<Clips> OneShots() {
    Catalogue<Clips> all{{"shatter", Shatter()},
                         {"bell", Bell()},
                         {"switch-on", Switch(true)},
                         {"switch-off", Switch(false)},
                         {"key-down", Keystroke()},
                         {"key-up", Keystroke(false)},
                         {"rustle", Rustle()},
                         {"tear", Tear()},
                         {"snip", Snip()},
                         {"slice", Slice()},
                         {"chop", Chop()},
                         {"whoosh", Whoosh()},
                         {"ignite", Ignite()},
                         {"tap", Tap()},
                         {"appear", Appear()},
                         {"disappear", Disappear()},
                         {"success", Success()},
                         {"refuse", Refuse()},
                         {"sparkle", Sparkle()},
                         {"applause", Applause()},
                         {"birds", Birds()},
                         {"clatter", Clatter(Wood, 0.7f)},
                         {"rattle", Rattle(Plastic)},
                         {"stroke", Stroke(Brush)},
                         {"tip-chalk", Tip(Chalk, Stone)},
                         {"tip-pencil", Tip(Paper, Wood)}};
    // Makers that take a size are held as function pointers, so each can be called at sizes 0, 0.5
    // and 1 under its own name.
    const Catalogue<Clips (*)(float)> sized{
        {"click", Click},   {"ratchet", Ratchet}, {"boing", Boing}, {"squeak", Squeak},
        {"pop", Pop},       {"burst", Burst},     {"drop", Drop},   {"splash", Splash},
        {"squish", Squish}, {"crunch", Crunch},   {"puff", Puff},   {"explosion", Explosion}};
    for (const float size : {0.0f, 0.5f, 1.0f}) {
        for (const auto& [name, maker] : sized)
            all.emplace_back(fmt::format("{}-{}", name, size), maker(size));
        // Counts on Soft being the last Matter; one declared after it would not be tested.
        for (int matter = 0; matter <= static_cast<int>(Soft); ++matter)
            all.emplace_back(fmt::format("impact{}-{}", matter, size),
                             Impact(Matter(matter), size));
    }
    return all;
}

Catalogue<ClipPtr> Loops() {
    Catalogue<ClipPtr> all{{"motor", Motor()},
                           {"whirr", Whirr()},
                           {"pouring", Pouring()},
                           {"boiling", Boiling()},
                           {"sizzling", Sizzling()},
                           {"spraying", Spraying()},
                           {"peeling", Peeling()},
                           {"fire", Fire()},
                           {"gas", Fire(0)},
                           {"wind", Wind()},
                           {"crickets", Crickets()},
                           {"music", Music()},
                           {"music box music", Music(MusicBox)},
                           {"bowling", Rolling(Wood, 0.9f)},
                           {"marble", Rolling(Glass, 0.1f)}};
    // Counts on WetBrush being the last Friction, as above for Soft.
    for (int friction = 0; friction <= static_cast<int>(WetBrush); ++friction)
        all.emplace_back(fmt::format("rubbing{}", friction), Rubbing(Friction(friction)));
    return all;
}

// Full scale, 1, gives 0 and a level of 0.5 gives about -6.
float Decibels(float level) {
    return 20 * std::log10(level);
}

void ExpectLevelled(std::span<const float> samples) {
    // The peak must lie between about 0.13 and 0.5. The mean must be close to zero, because an
    // offset would click when the clip starts or stops.
    EXPECT_GT(Decibels(PeakOf(samples)), -18);
    EXPECT_LT(Decibels(PeakOf(samples)), -6);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.002);
}

void ExpectFinished(const SoundClip& clip) {
    const std::span<const float> samples = clip.Samples();
    // This stops the helper on a clip too short for the spans taken below, the longer of which is
    // 5 milliseconds.
    ASSERT_GT(clip.Seconds(), 0.01f);
    EXPECT_LT(clip.Seconds(), 3);
    ExpectLevelled(samples);
    EXPECT_NEAR(samples.front(), 0, 1e-6f);
    EXPECT_GT(PeakOf(samples.first(sampleRate / 200)), PeakOf(samples) * 0.01f) << "starts late";
    EXPECT_LT(PeakOf(samples.last(8)), 1e-4f) << "does not fade to zero";
}

class SoundsTest : public EngineTest {
protected:
    // Plays a source made from the settings and returns the mix of that many seconds. Recording
    // starts before any time passes, so the sound's beginning is included. Afterwards the owner is
    // destroyed and three steps are run, so that the source does not carry over into the next
    // recording.
    std::vector<float> Hear(const SoundSource& settings, double seconds) {
        auto& source = Object::Create("Source").Add<SoundSource>(settings);
        source.Play();
        Audio::StartRecording();
        Play(seconds);
        std::vector<float> mix = Audio::StopRecording();
        source.Owner().Destroy();
        Step(3);
        return mix;
    }
};

TEST_F(SoundsTest, EveryOneShotHasFinishedVariantsThatDiffer) {
    for (const auto& [name, clips] : OneShots()) {
        SCOPED_TRACE(name);
        ASSERT_GE(clips.size(), 3u);
        for (const ClipPtr& clip : clips) ExpectFinished(*clip);
        // Compares only the first two variants.
        EXPECT_FALSE(std::ranges::equal(clips[0]->Samples(), clips[1]->Samples()));
    }
}

TEST_F(SoundsTest, EveryLoopComesRoundWithoutAClickOrALull) {
    for (const auto& [name, clip] : Loops()) {
        SCOPED_TRACE(name);
        ExpectLevelled(clip->Samples());
        // The extra 0.3 seconds carry the recording past the join, where the loop starts again.
        const std::vector<float> mix = Hear(SoundSource::Looping(clip, 1), clip->Seconds() + 0.3);
        // The span after starts 10 milliseconds before the join, and around is its first 20, so
        // the join sits in the middle of around.
        const std::span after = std::span(mix).subspan(clip->Samples().size() - sampleRate / 100);
        const std::span around = after.first(sampleRate / 50);
        // The largest step between samples on either side, leaving out 100 samples next to the
        // join, is the measure of what is normal for this sound.
        const float elsewhere = std::max(LargestStep(around.first(around.size() / 2 - 100)),
                                         LargestStep(around.last(around.size() / 2 - 100)));
        // Four samples straddle the join. A click would show as a step well above those nearby.
        EXPECT_LT(LargestStep(around.subspan(around.size() / 2 - 2, 4)), elsewhere * 1.5f);
        // A lull would make the part after the join much quieter than the whole; 6 decibels either
        // way are allowed.
        EXPECT_NEAR(Decibels(Signal(after).Rms() / Signal(mix).Rms()), 0, 6);
    }
}

TEST_F(SoundsTest, ASteadyToneKeepsItsLevelThroughTheJoin) {
    // A join that blends the end into the start can cancel or double a steady tone, which a noisy
    // sound would hide.
    const ClipPtr loop = Loop("steady", [](Dice&) { return Tone(loopSeconds, 200); });
    const float peak = PeakOf(loop->Samples());
    // Each window is a full 2400 samples, so the loop's length must be a multiple of that.
    for (size_t at = 0; at < loop->Samples().size(); at += 2400)
        ASSERT_NEAR(PeakOf(loop->Samples().subspan(at, 2400)), peak, peak * 0.05f) << at;
}

TEST_F(SoundsTest, EveryInstrumentIsInTuneInTheMix) {
    for (const Instrument instrument : {Piano, MusicBox, Xylophone, Kalimba, Koto}) {
        // Recorded as they are, repitched either way, and beyond most ranges.
        for (const int note : {69, 61, 83, 100}) {
            SCOPED_TRACE(fmt::format("instrument {}, note {}", static_cast<int>(instrument), note));
            const ClipPtr clip = Note(instrument, note);
            ExpectFinished(*clip);
            // Note 69 is 440 hertz and twelve notes make an octave, so note 61 is 440 * 2^(-8 /
            // 12), about 277.
            const float wanted = 440 * std::exp2((note - 69) / 12.0f);
            const float heard =
                StrongestHertz(Hear(SoundSource(clip), 0.3), wanted * 0.9f, wanted * 1.1f);
            // The difference is in cents, 1200 to the octave; 6 cents at 440 hertz are about 1.5
            // hertz.
            EXPECT_NEAR(1200 * std::log2(heard / wanted), 0, 6);
        }
    }
    // The wider search includes the octave at 880, so the fundamental itself has to be the
    // strongest.
    EXPECT_NEAR(StrongestHertz(Hear(SoundSource(Note(Piano, 69)), 0.25), 200, 1000), 440, 1);
}

TEST_F(SoundsTest, LargerThingsSoundLowerAndHarderOnesRingLonger) {
    const auto pitch = [](const Clips& clips) {
        return StrongestHertz(clips[0]->Samples(), 100, 4000);
    };
    // More than an octave must separate the small thing from the large one.
    EXPECT_GT(pitch(Impact(Wood, 0.1f)), 2 * pitch(Impact(Wood, 0.9f)));
    EXPECT_GT(Impact(Metal)[0]->Seconds(), 2 * Impact(Wood)[0]->Seconds());
}

TEST_F(SoundsTest, SoundsAreKeptWithinABoundAndComeBackTheSame) {
    // A copy of the shared generator. If making sounds drew from the shared one, the two would
    // give different values at the end.
    Dice untouched = Engine::Random();
    const ClipPtr first = Pop()[0];
    EXPECT_EQ(Pop()[0], first);
    // Clips count towards the bound once they are made, which their workers may not yet have done.
    EXPECT_FALSE(first->Samples().empty());

    // A float has 4 bytes, so keptBytes / 8 of them fill half the bound. Two such clips leave no
    // room for the pop.
    const auto half = [] { return Clips{SoundClip::Create(std::vector<float>(keptBytes / 8))}; };
    Kept("one half", half);
    Kept("the other half", half);
    // The pop has been dropped and is made anew, as a different clip with equal samples. The
    // pointer in first keeps the old one for comparison.
    EXPECT_NE(Pop()[0], first);
    EXPECT_TRUE(std::ranges::equal(Pop()[0]->Samples(), first->Samples()));
    EXPECT_EQ(Engine::Random().Value(), untouched.Value());
}

TEST_F(SoundsTest, ANoteCutShortIsTheWholeNoteFadingOutOverItsSecondHalf) {
    // Asked for first, so that it is made from a note that may not be made yet.
    const ClipPtr cut = Note(Koto, 66, 0.3f);
    const ClipPtr whole = Note(Koto, 66);
    ASSERT_NEAR(cut->Seconds(), 0.3f, 0.001f);
    const size_t half = cut->Samples().size() / 2;
    // The first half, about 0.15 seconds, must match sample for sample, so the fade may begin only
    // after it.
    EXPECT_TRUE(std::ranges::equal(cut->Samples().first(half), whole->Samples().first(half)));
    EXPECT_LT(std::abs(cut->Samples().back()), 0.001f);
    // The shortened note is itself kept, so asking again returns the same clip.
    EXPECT_EQ(Note(Koto, 66, 0.3f), cut);
}

}  // namespace
}  // namespace Testing
