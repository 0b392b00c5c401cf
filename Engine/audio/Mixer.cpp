#include "Engine/audio/Mixer.h"

#include "Engine/math/Math.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float maxPitch = 16;

/// Within 0..max, whatever a division by zero has made of it.
float Bounded(float value, float max) {
    return value > 0 ? std::min(value, max) : 0;
}

}  // namespace

Mixer::Mixer(Audio::Output output)
    : output(output), speakerTried(output != Audio::Output::Loopback) {
    // A device is slow to open, so it is not left until the first sound, as the loopback is.
    if (output == Audio::Output::Device) speaker = Speaker::Open(output);
}

uint64_t Mixer::Begin(SoundSource& source) {
    sounds.push_back({++started, source, source.clip});
    return started;
}

int Mixer::Playing() const {
    return static_cast<int>(std::ranges::count_if(sounds, &Sound::IsWanted));
}

void Mixer::EndFrame(double seconds) {
    Steer();
    if (output == Audio::Output::Loopback) MixLoopback(seconds);
    if (speaker) speaker->Tidy(seconds);
    Advance(seconds);
}

void Mixer::Pause(bool value) {
    paused = value;
    Steer();
}

Speaker::Controls Mixer::ControlsOf(const SoundSource& source) const {
    return {.gain = source.mute ? 0 : Bounded(source.volume, 1) * Bounded(listenerVolume, 1),
            .pitch = paused ? 0 : Bounded(source.pitch, maxPitch),
            .loop = source.loop};
}

void Mixer::DropUnwanted() {
    std::erase_if(sounds, [this](const Sound& sound) {
        // Started while its tree was being created, and switched off before it was ever enabled.
        if (sound.source && !sound.source->IsLive()) sound.source->Stop();
        if (sound.IsWanted()) return false;
        if (sound.voice) speaker->Cut(*sound.voice);
        return true;
    });
}

void Mixer::Steer() {
    DropUnwanted();
    if (sounds.empty()) return;
    if (!std::exchange(speakerTried, true)) speaker = Speaker::Open(output);
    if (!speaker) return;
    for (Sound& sound : sounds) {
        const Speaker::Controls controls = ControlsOf(*sound.source);
        if (sound.voice) {
            speaker->Steer(*sound.voice, controls);
        } else if (sound.clip->IsReady() && sound.clip->Samples().empty()) {
            // Played while it was still being made, and made silent.
            sound.source->Stop();
        } else if (sound.clip->IsReady() || !controls.loop) {
            // A loop that is still being made begins when it is ready, a few frames on; any
            // other sound answers something that has just happened, and is waited for.
            sound.voice = speaker->Start(sound.clip, controls);
        }
    }
}

void Mixer::MixLoopback(double seconds) {
    // A longer frame is a return from the background, where nothing was heard.
    constexpr double longestFrame = 2;
    samplesOwed += std::clamp(seconds, 0.0, longestFrame) * sampleRate;
    mix.assign(static_cast<size_t>(samplesOwed + 0.5), 0);
    samplesOwed -= static_cast<double>(mix.size());
    if (speaker) speaker->Mix(mix);
    if (recording) recording->insert(recording->end(), mix.begin(), mix.end());
}

void Mixer::Advance(double seconds) {
    for (Sound& sound : sounds) {
        if (!sound.clip->IsReady()) continue;
        const Speaker::Controls controls = ControlsOf(*sound.source);
        const double length = sound.clip->Seconds();
        // A device has only just begun a new sound, however long the frame that started it was.
        const bool fresh = sound.position == 0;
        sound.position += (fresh ? std::min(seconds, 1.0 / 60) : seconds) * controls.pitch;
        if (controls.loop) {
            sound.position = std::fmod(sound.position, length);
        } else if (sound.position >= length - Time::tolerance) {
            sound.source->Stop();
            if (sound.voice) speaker->RingOut(*std::exchange(sound.voice, std::nullopt));
        }
    }
}

}  // namespace Engine
