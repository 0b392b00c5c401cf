#include "Art/sounds/Recordings.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <stdexcept>

#include "Art/sounds/Workshop.h"
#include "Engine/audio/Audio.h"
#include "Engine/platform/Asset.h"

namespace Art::Sounds {
namespace {

using namespace Engine;

/// Read and brought to `speed` on a worker, as the sets of the workshop are made.
ClipPtr Load(const char* name, int number, float speed = 1) {
    auto file = Asset("recordings/" + Recordings::FileName(name, number)).Path();
    const auto read = [file = std::move(file), speed] {
        Signal sound(Audio::ReadWav(file));
        if (sound.samples.empty())
            throw std::runtime_error(
                fmt::format("the recording {} is missing or damaged", file.string()));
        return std::vector<std::vector<float>>{
            std::move(sound.Repitch(speed).FadeOut(0.005f).samples)};
    };
    return SoundClip::Later(1, read).front();
}

Clips Takes(const char* name) {
    return Kept(name, [name] {
        Clips clips;
        for (int take = 0; take < Recordings::takes; ++take) clips.push_back(Load(name, take));
        return clips;
    });
}

}  // namespace

ClipPtr Note(Instrument instrument, int note) {
    const Recordings::Range& range = Recordings::instruments[static_cast<int>(instrument)];
    note = Clamp(note, 0, 127);
    const auto load = [&] {
        constexpr int step = Recordings::noteStep;
        const int above = Clamp(note, range.lowest, range.highest) - range.lowest;
        const int recorded = range.lowest + (above + step / 2) / step * step;
        return Clips{
            Load(range.name, recorded, std::exp2(static_cast<float>(note - recorded) / 12))};
    };
    return Kept({range.name, {static_cast<float>(note)}}, load).front();
}

ClipPtr Note(Instrument instrument, int note, float seconds) {
    const Recordings::Range& range = Recordings::instruments[static_cast<int>(instrument)];
    const auto cut = [&] {
        return SoundClip::Later(1, [whole = Note(instrument, note), seconds] {
            Signal sound(whole->Samples());
            const float kept = std::min(seconds, sound.Seconds());
            return std::vector<std::vector<float>>{
                std::move(sound.Resize(kept).FadeOut(kept / 2).samples)};
        });
    };
    return Kept({range.name, {static_cast<float>(note), seconds}}, cut).front();
}

Clips Notes(Instrument instrument, std::span<const int> notes) {
    Clips clips;
    for (const int note : notes) clips.push_back(Note(instrument, note));
    return clips;
}

Clips Notes(Instrument instrument, std::initializer_list<int> notes) {
    return Notes(instrument, std::span(notes));
}

Clips Applause() {
    return Takes("applause");
}

Clips Birds() {
    return Takes("birds");
}

ClipPtr Music(Instrument instrument) {
    // Made on a worker from the notes, each of which may still be being made on another.
    const auto compose = [instrument] {
        // Eight slow bars in F major, each a chord: its root below, and the chord broken above it.
        struct Bar {
            int root;
            std::array<int, 4> chord;
        };
        constexpr std::array<Bar, 8> bars{{{41, {53, 60, 64, 69}},
                                           {45, {57, 60, 64, 67}},
                                           {38, {57, 60, 65, 69}},
                                           {46, {53, 57, 62, 65}},
                                           {41, {53, 60, 64, 69}},
                                           {43, {58, 62, 65, 70}},
                                           {46, {53, 57, 62, 69}},
                                           {48, {55, 60, 65, 67}}}};
        constexpr std::array<int, 5> tune{72, 74, 77, 79, 81};
        constexpr float beat = 60.0f / 70;
        constexpr float length = bars.size() * 4 * beat;
        // Instruments that cannot go low play the whole piece an octave up.
        const int shift = instrument == Instrument::Piano ? 0 : 12;
        Dice dice(0x6d75736963u + static_cast<uint64_t>(instrument));
        Signal piece(length + 3);
        std::map<int, Signal> played;
        const auto play = [&](int note, float at, float gain) {
            auto [kept, isNew] = played.try_emplace(note);
            if (isNew) kept->second = Signal(Note(instrument, note + shift)->Samples());
            // A little early or late, and never quite as loud twice, as a hand plays.
            piece.Add(kept->second, gain * dice.Range(0.85f, 1.0f),
                      std::max(0.0f, at + dice.Range(-0.012f, 0.012f)));
        };
        constexpr std::array<int, 8> broken{0, 1, 2, 3, 2, 1, 3, 2};
        for (size_t b = 0; b < bars.size(); ++b) {
            const float start = static_cast<float>(b) * 4 * beat;
            play(bars[b].root, start, 0.9f);
            play(bars[b].root + 12, start + 2 * beat, 0.35f);
            for (int eighth = 0; eighth < 8; ++eighth) {
                // Now and then an eighth is left out, so that the pattern breathes.
                if (eighth > 0 && dice.Value() < 0.2f) continue;
                play(bars[b].chord[broken[eighth]], start + eighth * beat / 2,
                     eighth % 2 ? 0.3f : 0.42f);
            }
            if (b % 2 == 1 || dice.Value() < 0.4f)
                play(tune[dice.Range(0, static_cast<int>(tune.size()))], start + 2 * beat, 0.5f);
        }
        // What rings on past the end is laid over the beginning, so that the loop has no lull.
        const size_t end = static_cast<size_t>((length + loopOverlap) * Engine::sampleRate);
        const size_t overlap = static_cast<size_t>(loopOverlap * Engine::sampleRate);
        for (size_t i = end; i < piece.samples.size(); ++i)
            piece.samples[i - end + overlap] += piece.samples[i];
        piece.Resize(length + loopOverlap);
        // The recorded notes ring in their own room already.
        piece.LowPass(3800);
        return std::vector<std::vector<float>>{std::move(FinishLoop(std::move(piece), -3).samples)};
    };
    const auto make = [&] { return SoundClip::Later(1, compose); };
    return Kept({"music", {static_cast<float>(instrument)}}, make).front();
}

}  // namespace Art::Sounds
