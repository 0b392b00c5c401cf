#pragma once

#include <cstdint>

#include "Engine/audio/Clip.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, in real time and from no particular place. All but `clip` may be
/// changed while it plays. It falls silent when it is disabled or its object deactivated.
class SoundSource : public Component {
public:
    /// What the next `Play` starts.
    ClipPtr clip;
    /// 0..1; more counts as 1.
    float volume = 1;
    /// Speed: 2 is an octave up and half as long. 0 or less holds the clip where it is, silent.
    float pitch = 1;
    bool loop = false;
    /// Silent, but still playing.
    bool mute = false;
    /// Plays whenever the source is enabled.
    bool playOnEnable = false;

    SoundSource() = default;
    explicit SoundSource(ClipPtr clip, float volume = 1) : clip(std::move(clip)), volume(volume) {}
    /// A source that loops from the moment it is enabled, usually silent until play turns it up:
    /// `object.Add<SoundSource>(SoundSource::Looping(clip))`.
    static SoundSource Looping(ClipPtr clip, float volume = 0);

    /// Starts `clip` from its beginning, cutting off what was playing. Does nothing on a disabled
    /// source or an inactive object; without a clip it only stops.
    void Play();
    /// Sets `clip` and plays it.
    void Play(ClipPtr newClip);
    void Stop();
    /// True from `Play` until the clip has run out at its pitch. It follows the frames and not the
    /// sound card, so it is the same with any output, or none.
    bool IsPlaying() const;

private:
    friend class Mixer;

    void OnEnable() override;
    void OnDisable() override;

    /// The mixer's number for the sound being played; 0 for none.
    Transient<uint64_t> playing;
};

}  // namespace Engine
