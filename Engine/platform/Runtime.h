#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/audio/Audio.h"
#include "Engine/math/Math.h"
#include "Engine/platform/Files.h"

namespace Engine {

class Device;

/// One run of the engine. The window, the headless player and the tests all make one and call
/// `Frame`. There is one at a time; it starts from a clean state and destroys every object with it.
class Runtime {
public:
    struct Options {
        Int2 screenSize{540, 960};
        uint64_t seed = 1;
        Audio::Output sound = Audio::Output::Loopback;
        /// None means a `RecordingDevice`.
        std::shared_ptr<Device> device;
        /// None means temporary ones, removed at the end of the run.
        std::optional<Folders> folders;
    };

    /// What a frame does about the screen. Cameras that draw into textures always run.
    enum class Picture { Skip, IfChanged, Always };

    Runtime() : Runtime(Options{}) {}
    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Plays `seconds` of real time as one frame. True if it drew the screen.
    bool Frame(double seconds, Picture picture);
    /// How much of the last frame went into drawing, by the wall clock.
    std::chrono::nanoseconds DrawingTime() const { return drawingTime; }
    /// Tells the components that the app has gone to the background or come back.
    void Pause(bool paused);

    /// For a change of scene, before the frame draws: deletes every compiled program at once, and
    /// at the end of the frame, once what was destroyed in it is freed, lets go of the shaders that
    /// nothing uses and of the sound output's copies of clips that are not sounding, and gives the
    /// heap's free pages back to the system.
    static void ReleaseMemory();
    /// Asks whoever calls `Frame` to stop after this one.
    static void RequestQuit();
    static bool IsQuitRequested();
    static bool IsRunning();

private:
    void Simulate(double seconds);
    void FinishFrame();

    std::shared_ptr<Device> device;
    std::optional<TemporaryFolder> temporary;
    std::chrono::steady_clock::time_point drawingBegan;
    std::chrono::nanoseconds drawingTime{};
};

}  // namespace Engine
