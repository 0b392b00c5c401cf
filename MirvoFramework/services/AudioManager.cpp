/*
 * Plays clips on a pool of channels that is filled once, at creation. Every request ends in the
 * single-clip `Play`, which checks the wait, then the cap, and only then settles on a channel. The
 * free functions pass their arguments to the manager's instance and do nothing without one. The
 * two small components change the cap when they start.
 */
#include "MirvoFramework/services/AudioManager.h"

#include "Engine/math/Random.h"

namespace MirvoFramework {
namespace {

constexpr float variazionePitch = 0.1f;

bool IsOccupato(const Handle<SoundSource>& canale) {
    return canale->IsPlaying();
}

}  // namespace

void AudioManager::OnCreate() {
    Singleton::OnCreate();
    // An owner that is already going away gets no channels; `Play` then finds the list empty and
    // returns.
    if (Owner().IsBeingDestroyed()) return;
    for (int i = 0; i < numeroCanali; ++i) canali.emplace_back(Owner().Add<SoundSource>());
}

void AudioManager::Play(const ClipPtr& clip, float pitch, float randomPitch, float volume,
                        int channel, bool waitForComplete, bool playOnEmptyChannel) {
    if (canali.empty()) return;
    // A number out of range is pulled to the nearest channel: with 16 channels, 20 becomes 15.
    Handle<SoundSource> canale = canali[Clamp(channel, 0, static_cast<int>(canali.size()) - 1)];
    // Looks at the requested channel alone, even if an idle one could have taken the sound.
    if (waitForComplete && canale->IsPlaying()) return;
    if (IsLimiteRaggiunto()) return;
    if (playOnEmptyChannel) {
        // The search goes from the lowest index and overrides the requested channel. If all are
        // busy, the requested one stays chosen and loses its sound.
        const auto libero = std::ranges::find_if_not(canali, IsOccupato);
        if (libero != canali.end()) canale = *libero;
    }
    canale->pitch = pitch + Engine::Random().Range(-randomPitch, randomPitch);
    canale->volume = volume;
    canale->Play(clip);
}

void AudioManager::Play(const Clips& arrayClip, float pitch, float randomPitch, float volume,
                        int channel, bool waitForComplete, bool playOnEmptyChannel) {
    if (arrayClip.empty()) return;
    const ClipPtr& clip = arrayClip[Engine::Random().Range(0, static_cast<int>(arrayClip.size()))];
    Play(clip, pitch, randomPitch, volume, channel, waitForComplete, playOnEmptyChannel);
}

void AudioManager::PlayWithRandomPitch(const ClipPtr& suono) {
    Play(suono, 1, variazionePitch);
}

void AudioManager::PlayWithRandomPitch(const Clips& arrayClip) {
    Play(arrayClip, 1, variazionePitch);
}

bool AudioManager::IsChannelPlaying(int canaleDaControllare) const {
    // Unlike in `Play`, a bad number is not clamped: it is logged and counts as silent.
    if (canaleDaControllare < 0 || canaleDaControllare >= std::ssize(canali)) {
        Log::Warning("AUDIO MANAGER: Non esiste il canale numero {}", canaleDaControllare);
        return false;
    }
    return canali[canaleDaControllare]->IsPlaying();
}

bool AudioManager::IsLimiteRaggiunto() const {
    // With a cap of 6, the seventh sound is refused while six channels play.
    return limitaSuoniContemporanei &&
           std::ranges::count_if(canali, IsOccupato) >= maxSuoniContemporanei;
}

void AudioManagerExtensionMethod::Play(const ClipPtr& suono, float pitch, float randomPitch,
                                       float volume, int channel, bool waitForComplete,
                                       bool playOnEmptyChannel) {
    if (const auto manager = AudioManager::Instance())
        manager->Play(suono, pitch, randomPitch, volume, channel, waitForComplete,
                      playOnEmptyChannel);
}

void AudioManagerExtensionMethod::Play(const Clips& arrayClip, float pitch, float randomPitch,
                                       float volume, int channel, bool waitForComplete,
                                       bool playOnEmptyChannel) {
    if (arrayClip.empty()) return;
    if (const auto manager = AudioManager::Instance())
        manager->Play(arrayClip, pitch, randomPitch, volume, channel, waitForComplete,
                      playOnEmptyChannel);
}

void SetMaxSuoniContemporanei::OnStart() {
    const auto manager = AudioManager::Instance();
    if (!manager) return;
    // One channel fewer than the pool, so that below the cap an idle one is left and nothing is
    // cut off: with 16 channels, a wish for 20 becomes 15.
    maxSuoniContemporanei = std::min(maxSuoniContemporanei, manager->numeroCanali - 1);
    manager->maxSuoniContemporanei = maxSuoniContemporanei;
    manager->limitaSuoniContemporanei = true;
}

void TogliLimiteMaxSuoniContemporanei::OnStart() {
    // With all channels busy, a new sound now replaces one instead of being dropped.
    if (const auto manager = AudioManager::Instance()) manager->limitaSuoniContemporanei = false;
}

}  // namespace MirvoFramework
