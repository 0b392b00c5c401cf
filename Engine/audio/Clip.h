#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// Samples a second, in every clip and in the mix.
inline constexpr int sampleRate = 48000;

class SoundClip;
using ClipPtr = std::shared_ptr<const SoundClip>;
/// Variants of one sound, or a set of notes.
using Clips = std::vector<ClipPtr>;

/// A mono sound held in memory. It never changes, so any number of sources may share it, and it
/// may outlive the `Runtime`.
class SoundClip {
public:
    /// Full scale is -1..1.
    /// Keeps no spare room: a sound grown piece by piece may have reserved twice its length.
    explicit SoundClip(std::vector<float> samples);
    static ClipPtr Create(std::vector<float> samples) {
        return std::make_shared<const SoundClip>(std::move(samples));
    }

    /// `count` clips whose samples `make` makes on a worker thread, so that a scene need not wait
    /// for sounds it has not yet played. Whoever first asks for their samples waits for them, or
    /// makes them on the spot if no worker has begun. `make` must own all that it uses; if it
    /// throws, the clips are silent and the first to wait logs why.
    static Clips Later(size_t count, std::function<std::vector<std::vector<float>>()> make);

    /// Waits for a clip made `Later`.
    std::span<const float> Samples() const;
    /// The length at pitch 1.
    float Seconds() const { return static_cast<float>(Samples().size()) / sampleRate; }
    /// False while a clip made `Later` is still being made.
    bool IsReady() const;

    struct Making;

private:
    SoundClip(std::shared_ptr<Making> making, size_t index);

    std::vector<float> samples;
    std::shared_ptr<Making> making;
    size_t index = 0;
};

}  // namespace Engine
