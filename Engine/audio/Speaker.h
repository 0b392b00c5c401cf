#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/audio/Audio.h"
#include "Engine/audio/Clip.h"

namespace Engine {

/// The OpenAL side of the mixer, private to this folder. It makes sound and decides nothing.
class Speaker {
public:
    /// One sounding clip; 0 is none, and every call ignores it.
    using Voice = unsigned;
    struct Controls {
        float gain;
        /// 0 or less holds the voice.
        float pitch;
        bool loop;
    };

    /// Null, with a warning, if the output cannot be opened.
    static std::unique_ptr<Speaker> Open(Audio::Output output);
    ~Speaker();

    /// The voice is the caller's until it is given to `Cut` or `RingOut`.
    Voice Start(const ClipPtr& clip, Controls controls);
    void Steer(Voice voice, Controls controls);
    /// Fades the voice away within a few milliseconds, since a dead stop would click.
    void Cut(Voice voice);
    /// Lets the voice reach its end; a sound card is always a little behind the frames.
    void RingOut(Voice voice);
    /// Frees the voices that have died away in the last `seconds`.
    void Tidy(double seconds);
    /// Deletes the buffers of the clips that no voice holds.
    void ForgetSilent();

    /// Loopback only: fills `samples` with the next stretch of the mix.
    void Mix(std::span<float> samples);

private:
    struct Connection;
    struct Buffer {
        std::weak_ptr<const SoundClip> clip;
        unsigned name = 0;
    };
    struct Dying {
        Voice voice;
        double secondsLeft;
    };

    explicit Speaker(std::unique_ptr<Connection> connection);
    unsigned BufferFor(const ClipPtr& clip);
    void Free(Voice voice);

    std::unique_ptr<Connection> connection;
    std::unordered_map<const SoundClip*, Buffer> buffers;
    /// Keeps each voice's clip, and so its buffer, alive.
    std::unordered_map<Voice, ClipPtr> voices;
    std::vector<Dying> dying;
    std::vector<float> stereo;
};

}  // namespace Engine
