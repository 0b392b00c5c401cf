/*
 * Holds the single mixer, which lives from `Loop::Open` to `Loop::Close`, and passes the calls on
 * to it. Outside that span `Current` gives null and `ReleaseUnused` does nothing, while the calls
 * that go through `value()` throw.
 */
#include "Engine/audio/Audio.h"

#include "Engine/audio/Mixer.h"

namespace Engine {
namespace {

std::optional<Mixer> mixer;

}  // namespace

Mixer* Mixer::Current() {
    return mixer ? &*mixer : nullptr;
}

namespace Audio {

float ListenerVolume() {
    return mixer.value().listenerVolume;
}
void SetListenerVolume(float volume) {
    mixer.value().listenerVolume = volume;
}

int SoundsStarted() {
    return mixer.value().Started();
}
int SoundsPlaying() {
    return mixer.value().Playing();
}

void StartRecording() {
    // Starting again drops what was recorded so far.
    mixer.value().recording.emplace();
}
std::vector<float> StopRecording() {
    // Taking the samples also ends the recording; without one the result is empty.
    return std::exchange(mixer.value().recording, std::nullopt).value_or(std::vector<float>());
}

void ReleaseUnused() {
    if (mixer) mixer->ReleaseUnused();
}

void Loop::Open(Output output) {
    mixer.emplace(output);
}
void Loop::Close() {
    mixer.reset();
}
void Loop::EndFrame(double seconds) {
    mixer.value().EndFrame(seconds);
}
void Loop::Pause(bool paused) {
    mixer.value().Pause(paused);
}

}  // namespace Audio
}  // namespace Engine
