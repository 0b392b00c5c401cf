// What all sound sources share: the listener's volume and the mix that they end up in.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace Engine::Audio {

enum class Output {
    /// Mixed in memory, in step with the frames, where it can be recorded.
    Loopback,
    /// The system's sound device; silence if there is none.
    Device,
    None,
};

/// Scales everything that is heard; 0..1.
float ListenerVolume();
void SetListenerVolume(float volume);

/// How many times any source has started a clip in this run, heard or not.
int SoundsStarted();
/// How many sources are playing now.
int SoundsPlaying();

/// Lets the output forget its copies of the clips that are not sounding. They are made again when
/// next played, so this is for a change of scene.
void ReleaseUnused();

/// Keeps the loopback mix from this frame on, dropping any earlier recording.
void StartRecording();
/// Ends the recording and hands it over: mono, at `sampleRate`, as long as the frames it covers.
std::vector<float> StopRecording();

/// Writes a 16-bit mono WAV file at `sampleRate`. False if the file could not be written.
[[nodiscard]] bool WriteWav(const std::filesystem::path& file, std::span<const float> samples);
/// Reads a file that `WriteWav` wrote; anything else reads as empty.
std::vector<float> ReadWav(const std::filesystem::path& file);

/// For the frame loop.
namespace Loop {
void Open(Output output);
void Close();
/// Passes on what the frame did to the sources, then lets `seconds` of sound go by.
void EndFrame(double seconds);
/// Holds every sound where it is while the app is in the background.
void Pause(bool paused);
}  // namespace Loop

}  // namespace Engine::Audio
