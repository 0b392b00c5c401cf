#pragma once

#include <functional>
#include <map>
#include <optional>

#include "Engine/input/Input.h"
#include "Engine/platform/RecordingDevice.h"
#include "Engine/platform/Runtime.h"
#include "Engine/render/Image.h"
#include "Scripts/shell/Configurazione.h"
#include "tools/play/Census.h"
#include "tools/play/Spot.h"

namespace Headless {

/// The real app with no window, on a fixed 60 Hz clock, played by injected fingers. Whatever it
/// finds wrong (a pose that is not finite, a leak, a blocked shell) is an error in the log.
class Player {
public:
    static constexpr double frameSeconds = 1.0 / 60;
    /// What `Open` takes to mean the hub.
    static constexpr const char* hub = "MENU";

    /// What has been played since the last `Open`. Times are by the wall clock, in milliseconds.
    struct Measures {
        /// Building the toy and its first frame.
        float load = 0;
        /// The last frame.
        float latest = 0;
        /// Whole frames, but for those that the window would not have drawn again.
        std::vector<float> frames;
        /// Every frame, without its drawing.
        std::vector<float> simulation;
        int mostDrawCalls = 0;
        /// Shadows included, as the draw calls are.
        int mostTriangles = 0;
        /// Screens' worth of pixels drawn, in all.
        double screensDrawn = 0;
    };

    Player() : Player(Runtime::Options{}) {}
    explicit Player(const Runtime::Options& options) : runtime(options) {}

    /// Drawing is slow in software, so by default the screen is drawn only for a `Screenshot`.
    bool drawsEveryFrame = false;

    // The shell

    /// Starts the app and waits for the hub. False if it does not come.
    bool Start(const Shell::Configurazione& configuration = {});
    /// Starts the app if need be, leaves any open toy, and opens `name`. A toy with several
    /// variants reads `variant` as its seed; none lets the shell choose. False if the toy did not
    /// open.
    bool Open(const std::string& name, std::optional<int> variant = {});
    /// Presses the back key, lifts every finger and waits for things to die down. Returns what is
    /// still there that was not at start-up, which is also an error.
    Census ReturnToHub();
    /// Visits the toy alike until what the graphics device holds stops growing, as it does once the
    /// caches are filled. If it never stops, that is an error.
    void Revisit(const std::string& name);
    /// Asks for a toy as a tap in the hub does, and does not wait for it.
    void Launch(const std::string& name);
    /// Taps a place on the options bar: 0 is its button, 1 home, and then come the switches.
    void TapOptions(int place);
    /// The root of the open toy; none in the hub.
    Handle<Object> Toy() const;

    // Time

    void Step(int frames = 1);
    void Wait(double seconds);
    /// False if `condition` still does not hold after `timeout` seconds of play.
    bool WaitUntil(const std::function<bool()>& condition, double timeout = 10);
    /// One frame that lasts `seconds`.
    void PlayFrame(double seconds);
    /// Sends the app to the background for a while.
    void Suspend(double seconds);

    // Fingers. Each call plays the frames that it takes, so that its effect can be seen at once.

    void Down(Spot spot, int finger = 0);
    /// In a straight line. In no time it plays no frame, so several fingers can move together.
    void Move(Spot to, double seconds = 0.2, int finger = 0);
    /// Straight after a `Move`, this is a flick.
    void Up(int finger = 0);
    void Cancel(int finger = 0);
    /// With a finger that is not down.
    void Tap(Spot spot);
    /// Lifts while still moving, like a throw.
    void Flick(Spot from, Spot to, double seconds = 0.12);
    /// Comes to rest before it lifts.
    void Drag(Spot from, Spot to, double seconds = 0.4);

    // The rest of the device

    /// Sets the accelerometer, in g: (1, 0, 0) is the right edge down, (0, 0, -1) flat on a table.
    void Tilt(Vec3 acceleration);
    void Shake(double seconds);
    void Press(Key key);
    void Resize(Int2 size);

    // What came of it

    Image Screenshot() const;
    /// Sounds started and vibrations given since the last `Open`.
    int Sounds() const;
    int Vibrations() const;
    const Measures& Measured() const { return measures; }

protected:
    Runtime runtime;
    RecordingDevice& device = dynamic_cast<RecordingDevice&>(Device::Current());

private:
    /// Waits, without drawing, for something that the shell owes. False, with an error, if in vain.
    bool AwaitShell(const std::function<bool()>& condition);
    bool WaitUndrawn(const std::function<bool()>& condition, double timeout);
    Census TakeLeftovers();
    void CheckPoses();

    /// Taken once the app has started.
    std::optional<Census> atStart;
    /// The fingers that are down, 0..1.
    std::map<int, Vec2> fingers;
    std::optional<Vec3> tilt;
    bool foundBadPose = false;

    Measures measures;
    int earlierSounds = 0;
    int earlierVibrations = 0;
};

}  // namespace Headless
