#include "Art/sounds/Recordings.h"

#include "Art/sounds/Workshop.h"
#include "Engine/audio/Audio.h"
#include "Engine/platform/Asset.h"
#include "Engine/platform/Log.h"

namespace Art::Sounds {
namespace {

using namespace Engine;

ClipPtr Load(const char* name, int number, float speed = 1) {
    const auto file = Asset("recordings/" + Recordings::FileName(name, number)).Path();
    Signal sound(Audio::ReadWav(file));
    if (sound.samples.empty()) Log::Error("The recording {} is missing or damaged", file.string());
    return SoundClip::Create(std::move(sound.Repitch(speed).FadeOut(0.005f).samples));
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

}  // namespace Art::Sounds
