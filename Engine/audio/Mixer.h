#pragma once

#include <optional>

#include "Engine/audio/SoundSource.h"
#include "Engine/audio/Speaker.h"

namespace Engine {

/// Keeps the sounds of one run, private to this folder. It times them itself and merely tells the
/// speaker, which is why play cannot tell what the output is.
class Mixer {
public:
    explicit Mixer(Audio::Output output);
    /// The running one; null between runs.
    static Mixer* Current();

    /// Returns the number of the new sound, which lasts while `source` holds that number.
    uint64_t Begin(SoundSource& source);
    void EndFrame(double seconds);
    void Pause(bool value);
    void ReleaseUnused() {
        if (speaker) speaker->ForgetSilent();
    }

    int Started() const { return static_cast<int>(started); }
    int Playing() const;

    float listenerVolume = 1;
    std::optional<std::vector<float>> recording;

private:
    struct Sound {
        uint64_t number;
        Handle<SoundSource> source;
        ClipPtr clip;
        /// Seconds into the clip.
        double position = 0;
        /// Empty until the speaker has been asked.
        std::optional<Speaker::Voice> voice;

        bool IsWanted() const { return source && *source->playing == number; }
    };

    Speaker::Controls ControlsOf(const SoundSource& source) const;
    void DropUnwanted();
    void Steer();
    void MixLoopback(double seconds);
    void Advance(double seconds);

    Audio::Output output;
    std::unique_ptr<Speaker> speaker;
    bool speakerTried = false;
    std::vector<Sound> sounds;
    uint64_t started = 0;
    bool paused = false;
    /// The fraction of a sample that the frames so far have left over.
    double samplesOwed = 0;
    std::vector<float> mix;
};

}  // namespace Engine
