/*
 * Starts and stops a sound by changing one number: the mixer keeps a sound only while its source
 * holds the number that `Begin` returned, so a 0 or a newer number ends it when the mixer next
 * steers.
 */
#include "Engine/audio/SoundSource.h"

#include "Engine/audio/Mixer.h"
#include "Engine/scene/Object.h"

namespace Engine {

SoundSource SoundSource::Looping(ClipPtr clip, float volume) {
    SoundSource source(std::move(clip), volume);
    source.loop = true;
    source.playOnEnable = true;
    return source;
}

void SoundSource::Play() {
    // Comes before the checks, so that a call that can start nothing still ends the old sound.
    Stop();
    // Not `IsLive`: a neighbour may call this as it is created, before anything is enabled.
    if (!IsEnabled() || !Owner().IsActive() || !clip || (clip->IsReady() && clip->Samples().empty()))
        return;
    if (Mixer* mixer = Mixer::Current()) *playing = mixer->Begin(*this);
}

void SoundSource::Play(ClipPtr newClip) {
    clip = std::move(newClip);
    Play();
}

void SoundSource::Stop() {
    *playing = 0;
}

bool SoundSource::IsPlaying() const {
    return *playing != 0;
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

}  // namespace Engine
