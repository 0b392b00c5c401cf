// Short sounds. A toy usually needs no more than `Play(clips, 1, 0.1f)`.
#pragma once

#include "Engine/audio/SoundSource.h"
#include "MirvoFramework/core/Singleton.h"

namespace MirvoFramework {

/// Plays every short sound through a fixed set of channels, and caps how many sound at once so
/// that a burst of contacts does not turn into noise. A loop needs a `SoundSource` of its own.
class AudioManager : public Singleton<AudioManager> {
public:
    /// How many channels are made at creation.
    int numeroCanali = 16;
    bool limitaSuoniContemporanei = true;
    /// With the limit on, a new sound is dropped while this many channels play; 6 in the hub.
    int maxSuoniContemporanei = 16;
    std::vector<Handle<SoundSource>> canali;

    /// Plays `clip` at `pitch`, give or take `randomPitch`, on the lowest idle channel. It takes
    /// `channel` instead, cutting off what is there, when none is idle or `playOnEmptyChannel` is
    /// off. `waitForComplete` drops the request while `channel` is busy.
    void Play(const ClipPtr& clip, float pitch = 1, float randomPitch = 0, float volume = 1,
              int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
    /// The same with one of the clips, picked at random.
    void Play(const Clips& arrayClip, float pitch = 1, float randomPitch = 0, float volume = 1,
              int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
    /// At a pitch between 0.9 and 1.1.
    void PlayWithRandomPitch(const ClipPtr& suono);
    void PlayWithRandomPitch(const Clips& arrayClip);

    bool IsChannelPlaying(int canaleDaControllare) const;

private:
    void OnCreate() override;

    bool IsLimiteRaggiunto() const;
};

/// `AudioManager::Play` without naming the manager. A class with a `Play` of its own reaches these
/// as `AudioManagerExtensionMethod::Play`.
inline namespace AudioManagerExtensionMethod {
void Play(const ClipPtr& suono, float pitch = 1, float randomPitch = 0, float volume = 1,
          int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
void Play(const Clips& arrayClip, float pitch = 1, float randomPitch = 0, float volume = 1,
          int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
}  // namespace AudioManagerExtensionMethod

/// Gives a toy its own cap on simultaneous sounds, until the next return to the hub.
class SetMaxSuoniContemporanei : public Component {
public:
    /// At most one less than the number of channels.
    int maxSuoniContemporanei = 10;

private:
    void OnStart() override;
};

/// Lifts the cap on simultaneous sounds, until the next return to the hub.
class TogliLimiteMaxSuoniContemporanei : public Component {
private:
    void OnStart() override;
};

}  // namespace MirvoFramework
