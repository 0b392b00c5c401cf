#pragma once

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
    explicit SoundClip(std::vector<float> samples) : samples(std::move(samples)) {
        this->samples.shrink_to_fit();
    }
    static ClipPtr Create(std::vector<float> samples) {
        return std::make_shared<const SoundClip>(std::move(samples));
    }

    std::span<const float> Samples() const { return samples; }
    /// The length at pitch 1.
    float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }

private:
    std::vector<float> samples;
};

}  // namespace Engine
