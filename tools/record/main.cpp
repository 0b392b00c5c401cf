// Records the instruments, applause and birds from a sound font, as a step of the build.

#include <fluidsynth.h>

#include <memory>
#include <utility>

#include "Art/sounds/Finish.h"
#include "Art/sounds/Recordings.h"
#include "Engine/audio/Audio.h"
#include "Engine/audio/Clip.h"

namespace {

using namespace Art::Sounds;
using Engine::sampleRate;

constexpr int applauseProgram = 126;
constexpr int birdProgram = 123;

/// One dry channel of the synthesiser.
class Studio {
public:
    explicit Studio(const char* soundFont) {
        // The settings come before the synthesiser is made, since it reads them at creation; the
        // sample rate has to match the one the signals are counted in.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        // Unpacks only the presets that are played.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        synth.reset(new_fluid_synth(settings.get()));
        if (!synth || (font = fluid_synth_sfload(synth.get(), soundFont, 0)) == FLUID_FAILED)
            throw std::runtime_error(fmt::format("cannot load {}", soundFont));
        fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_HIGHEST);
    }

    // Has to come before `Play`: the font is loaded without assigning its presets to channels, and
    // the choice holds until the next call.
    void Select(int program) {
        if (fluid_synth_program_select(synth.get(), 0, font, 0, program) == FLUID_FAILED)
            throw std::runtime_error(fmt::format("the sound font has no program {}", program));
    }

    /// Holds a key for `seconds`.
    Signal Play(int note, float seconds) {
        constexpr int velocity = 84;
        fluid_synth_noteon(synth.get(), 0, note, velocity);
        Signal sound = Listen(seconds);
        fluid_synth_all_sounds_off(synth.get(), 0);
        // Renders 20 ms that are thrown away, so that the end of this note does not run into the
        // next one.
        Listen(0.02f);
        return sound;
    }

private:
    /// The louder channel: the sum of two microphones would cancel some partials.
    Signal Listen(float seconds) {
        Signal left(seconds), right(seconds);
        // The synthesiser's time advances by rendering, so each call goes on from where the last
        // one stopped. The 0 and 1 are the offset and the step in each buffer.
        fluid_synth_write_float(synth.get(), static_cast<int>(left.samples.size()),
                                left.samples.data(), 0, 1, right.samples.data(), 0, 1);
        return left.Rms() >= right.Rms() ? left : right;
    }

    // Declared before `synth` so as to be destroyed after it, since the synthesiser uses its
    // settings for as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{
        new_fluid_settings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr,
                                                                        delete_fluid_synth};
    int font = FLUID_FAILED;
};

/// Takes out the error of the sample's tuning: finds by how many cents the note must be moved for
/// a resonator at `hertz` to answer most strongly.
Signal& Tune(Signal& sound, float hertz) {
    // Works on a copy, as the sound itself still needs its full length.
    const Signal opening = Signal(sound).Resize(0.4f).FadeOut(0.2f);
    float bestRatio = 1, bestAnswer = 0;
    for (float cents = -50; cents <= 50; ++cents) {
        const float ratio = std::exp2(cents / 1200);
        // The resonator is the Goertzel filter: the loop keeps its last two outputs, and the
        // answer below is the squared strength at `hertz * ratio`, with no root needed just to
        // compare.
        const double pull = 2 * std::cos(2.0 * Engine::pi * hertz * ratio / sampleRate);
        double last = 0, before = 0;
        for (const float sample : opening.samples)
            before = std::exchange(last, sample + pull * last - before);
        const auto answer =
            static_cast<float>((last * last + before * before - pull * last * before));
        // A silent sound never beats 0, so the ratio stays 1 and the pitch is left alone.
        if (answer > bestAnswer) {
            bestAnswer = answer;
            bestRatio = ratio;
        }
    }
    // A note 10 cents sharp of 440 Hz answers most at about 442.5 Hz, a ratio of 1.0058, and is
    // brought back by 0.9942.
    return sound.Repitch(1 / bestRatio);
}

void Save(const Signal& sound, const std::filesystem::path& file) {
    if (sound.samples.empty()) throw std::runtime_error(file.string() + " would be silent");
    if (!Engine::Audio::WriteWav(file, sound.samples))
        throw std::runtime_error("cannot write " + file.string());
}

void RecordNotes(Studio& studio, const Recordings::Range& range,
                 const std::filesystem::path& folder) {
    studio.Select(range.program);
    for (int note = range.lowest; note <= range.highest; note += Recordings::noteStep) {
        const float height = Engine::InverseLerp(range.lowest, range.highest, note);
        const float seconds = range.seconds * ByRatio(1, 0.5f, height);
        Signal sound = studio.Play(note, seconds);
        // `Tune` changes `sound` in place and returns it, so the fade and `Finish` work on the
        // tuned note.
        Tune(sound, NoteHertz(note)).FadeOut(seconds * 0.6f);
        Save(Finish(sound), folder / Recordings::FileName(range.name, note));
    }
}

void RecordApplause(Studio& studio, const std::filesystem::path& folder) {
    studio.Select(applauseProgram);
    for (int take = 0; take < Recordings::takes; ++take) {
        // The preset swells slowly, so its beginning is left out.
        Signal crowd = studio.Play(58 + 2 * take, 4.2f);
        // Keeps the last 2.6 s of the 4.2 s played; a take shorter than 2.6 s would put the end of
        // the erased range before its beginning.
        crowd.samples.erase(crowd.samples.begin(), crowd.samples.end() - sampleRate * 13 / 5);
        crowd.Decay(30, 0.08f).FadeOut(1.5f);
        Save(Finish(crowd, -1), folder / Recordings::FileName("applause", take));
    }
}

void RecordBirds(Studio& studio, const std::filesystem::path& folder) {
    studio.Select(birdProgram);
    for (int take = 0; take < Recordings::takes; ++take) {
        // The preset is one call; a few of them, higher and lower, make a phrase.
        Dice dice(take);
        Signal song;
        float at = 0;
        // The first take has three calls and each later one a call more.
        for (int call = 0; call < 3 + take; ++call) {
            const Signal chirp = studio.Play(dice.Range(56, 66), 0.8f).FadeOut(0.3f);
            song.Add(Finish(chirp), dice.Range(0.5f, 1.0f), at);
            // The next call begins 0.2 to 0.42 s later, while this one, played for 0.8 s, may
            // still sound, so the calls are mixed and not joined.
            at += dice.Range(0.2f, 0.42f);
        }
        song.HighPass(900).LowPass(6000);
        Save(Finish(song, -3), folder / Recordings::FileName("birds", take));
    }
}

}  // namespace

// The try covers the whole body, the studio's construction included, so a standard exception from
// any step ends with a message and exit code 1, which lets the build notice.
int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("usage: calmora-record SOUND_FONT FOLDER");
    Studio studio(arguments[1]);
    const std::filesystem::path folder = arguments[2];
    std::filesystem::create_directories(folder);
    for (const Recordings::Range& range : Recordings::instruments)
        RecordNotes(studio, range, folder);
    RecordApplause(studio, folder);
    RecordBirds(studio, folder);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "calmora-record: {}\n", error.what());
    return 1;
}
