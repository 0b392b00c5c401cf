/*
 * Drives the app frame by frame: finger, key and sensor events are put into InputFeed, and Step or
 * Wait then passes the time through PlayFrame, which runs the Runtime once, times it and checks
 * the poses. Open starts the app if need be, and the census taken by Start is the base against
 * which ReturnToHub looks for leaks. Open also resets the measures and marks the sound and
 * vibration counts, so the figures begin once loading is over. Timeouts count frames played, not
 * time on the wall clock.
 */
#include "tools/play/Player.h"

#include <chrono>

#include "Engine/input/InputFeed.h"
#include "Engine/math/Random.h"
#include "Engine/platform/Log.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/Graphics.h"
#include "Scripts/shell/Avvio.h"
#include "Scripts/shell/BarraOpzioni.h"
#include "Scripts/shell/Controller.h"

namespace Headless {
namespace {

using Shell::Controller;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<float, std::milli>;

/// Seconds after leaving a toy within which its last sound must have ended.
constexpr double longestEcho = 10;
/// Seconds after which a shell that still takes no touches counts as blocked.
constexpr double shellPatience = 20;
constexpr int mostRevisits = 4;

bool IsShellReady() {
    return Controller::IsCreato() && Controller::Instance()->IsPronto();
}

// Rounds to the nearest frame: 0.12 s is 7.2 frames and becomes 7, and less than half a frame
// becomes none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Player::frameSeconds));
}

Vec2 Pixels(Vec2 position) {
    return position * Vec2(Screen::Size());
}

// Looks at a parent before its children, so the result is the topmost bad object on its branch. An
// inactive object is passed over with everything below it.
const Object* FindBadPose(const Object& object) {
    if (!object.IsActive()) return nullptr;
    // One component that is infinite or not a number makes the rotation's length so too, hence a
    // single test covers them all.
    if (!IsFinite(object.LocalPosition()) || !IsFinite(object.LocalScale()) ||
        !std::isfinite(glm::length(object.LocalRotation()))) {
        return &object;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const Object* found = FindBadPose(*object.Child(i))) return found;
    }
    return nullptr;
}

}  // namespace

bool Player::Start(const Shell::Configurazione& configuration) {
    Shell::Avvia(configuration);
    if (!AwaitShell(IsShellReady)) return false;
    // If frames are drawn, these set the renderer up, as the window's first frames do while the
    // loader shows; that is no part of any toy's load.
    Step(2);
    // Comes after the two frames, so that what they create belongs to the base. While this is
    // empty, Open calls Start and ReturnToHub gives up at once.
    atStart = Census::Take();
    return true;
}

bool Player::Open(const std::string& name, std::optional<int> variant) {
    if (!atStart && !Start()) return false;
    if (Toy()) ReturnToHub();
    if (!AwaitShell(IsShellReady)) return false;

    // A toy's load is the sum of two frames: the last one of the scene change, which AwaitShell
    // plays undrawn, and the one stepped below. The hub is not launched, so for it only the second
    // counts.
    float building = 0;
    if (name != hub) {
        // The launch adds one.
        if (variant) Controller::Instance()->seedRandom = *variant - 1;
        Launch(name);
        AwaitShell([] { return !Controller::Instance()->isCambiandoScena; });
        building = measures.latest;
        if (!Toy()) {
            Log::Error("The toy \"{}\" did not open", name);
            return false;
        }
    }
    Step();
    const float load = building + measures.latest;
    // The renderer finishes its preparations while the loader fades.
    if (drawsEveryFrame) Step(4);
    const bool ready = AwaitShell(IsShellReady);

    // Replacing the measures this late keeps the frames of the fade and of the waits out of them.
    measures = {.load = load};
    earlierSounds = Audio::SoundsStarted();
    earlierVibrations = static_cast<int>(device.vibrations.size());
    return ready;
}

Census Player::ReturnToHub() {
    if (!atStart || !AwaitShell([] { return !Controller::Instance()->isCambiandoScena; }))
        return {};
    // Back is pressed before the fingers are released, so a toy can be left in the middle of a
    // touch.
    if (Toy()) Press(Key::Back);
    InputFeed::ReleaseAll();
    fingers.clear();
    Step(2);
    if (!AwaitShell([this] { return IsShellReady() && !Toy(); })) return {};

    const Census left = TakeLeftovers();
    if (!left.empty()) Log::Error("Left behind after the return to the hub: {}", left.Describe());
    return left;
}

Census Player::TakeLeftovers() {
    // What the player has switched on or opened in the shell is no leak.
    Controller& controller = *Controller::Instance();
    const bool showedTouches = controller.visualizzaTocchi;
    if (showedTouches) controller.CambiaVisualizzazioneTocchi(false);
    if (controller.suggestionObj) controller.suggestionObj->SetActive(false);

    Census left;
    // The condition stores each comparison in `left`, which therefore holds the latest one when
    // the wait ends: empty if all went in time, otherwise what outlasted it.
    WaitUndrawn([&] { return (left = Census::Take().Excess(*atStart)).empty(); }, longestEcho);
    // Or every later toy would be blamed for the same.
    if (!left.empty()) atStart = Census::Take();
    if (showedTouches) controller.CambiaVisualizzazioneTocchi(true);
    return left;
}

void Player::Revisit(const std::string& name) {
    int held = -1, growth = 0;
    // Starting from -1 makes the first visit count as growth even if the device holds nothing.
    // With 100, 120 and 120 objects after the visits, growth is 101, 20 and 0, and the third visit
    // ends the loop.
    for (int visit = 0; visit < mostRevisits; ++visit) {
        SeedRandom(0);
        if (!Open(name, 0)) return;
        // There and back, or the hub would scroll on to pictures that it has not shown yet.
        Drag({0.5f, 0.4f}, {0.55f, 0.6f}, 0.2);
        Drag({0.55f, 0.6f}, {0.5f, 0.4f}, 0.2);
        Screenshot();
        ReturnToHub();
        growth = Graphics::CurrentStatistics().deviceObjects - held;
        if (growth <= 0) return;
        held += growth;
    }
    Log::Error("Every visit leaves {} more objects on the graphics device", growth);
}

void Player::Launch(const std::string& name) {
    Controller::Instance()->CreaScena(name);
}

void Player::TapOptions(int place) {
    const Handle<UiRect> bar = Controller::Instance()->barraOpzioni->Owner().Get<UiRect>();
    // Places lie one icon step apart, downwards from the button: place 2 is two steps below it.
    // The division turns pixels into the 0..1 range of a Spot.
    const float below = Shell::BarraOpzioni::passoIcone * static_cast<float>(place);
    if (Toy()) Tap(bar->LocalToScreen({0, -below}) / Vec2(Screen::Size()));
}

Handle<Object> Player::Toy() const {
    return Controller::IsCreato() ? Controller::Instance()->scenaAttiva : nullptr;
}

bool Player::AwaitShell(const std::function<bool()>& condition) {
    if (WaitUndrawn(condition, shellPatience)) return true;
    Log::Error("The shell is blocked");
    return false;
}

// Turns drawing off for the wait only, and restores the caller's choice whether or not the
// condition came to hold.
bool Player::WaitUndrawn(const std::function<bool()>& condition, double timeout) {
    const bool drew = std::exchange(drawsEveryFrame, false);
    const bool holds = WaitUntil(condition, timeout);
    drawsEveryFrame = drew;
    return holds;
}

void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) PlayFrame(frameSeconds);
}

void Player::Wait(double seconds) {
    Step(FramesIn(seconds));
}

// Tests before each frame and once more after the last: 10 s allow 600 frames and 601 tests. If
// the condition holds already, no frame is played.
bool Player::WaitUntil(const std::function<bool()>& condition, double timeout) {
    for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Player::PlayFrame(double seconds) {
    const auto begin = Clock::now();
    const bool drawn = runtime.Frame(
        seconds, drawsEveryFrame ? Runtime::Picture::IfChanged : Runtime::Picture::Skip);
    // Recorded before Graphics::Finish, so that waiting for the graphics device counts in `latest`
    // but not as simulation.
    measures.simulation.push_back(
        Milliseconds(Clock::now() - begin - runtime.DrawingTime()).count());
    if (drawsEveryFrame) Graphics::Finish();
    measures.latest = Milliseconds(Clock::now() - begin).count();
    // A frame equal to the last costs next to nothing, and would flatter the figures.
    if (drawn || !drawsEveryFrame) measures.frames.push_back(measures.latest);
    const Graphics::Statistics statistics = Graphics::CurrentStatistics();
    measures.mostDrawCalls = std::max(measures.mostDrawCalls, statistics.drawCalls);
    measures.mostTriangles = std::max(measures.mostTriangles, statistics.triangles);
    if (drawn) measures.screensDrawn += statistics.screenDrawn;
    CheckPoses();
}

// Runs after each frame until the first bad pose. A pose that has gone bad would likely stay so,
// and would otherwise fill the log with the same error.
void Player::CheckPoses() {
    if (foundBadPose) return;
    for (const Handle<Object>& root : Scene::Roots()) {
        if (const Object* bad = FindBadPose(*root)) {
            Log::Error("The pose of \"{}\" in \"{}\" is not finite", bad->name, root->name);
            foundBadPose = true;
        }
    }
}

// The whole absence reaches the app as one long frame: 600 s are a single PlayFrame(600). Since
// the record of fingers is emptied, a later Move only waits until its finger is put down again.
void Player::Suspend(double seconds) {
    fingers.clear();
    runtime.Pause(true);
    runtime.Pause(false);
    PlayFrame(seconds);
}

void Player::Down(Spot spot, int finger) {
    fingers[finger] = spot.position;
    InputFeed::FingerDown(finger, Pixels(spot.position));
    Step();
}

// A finger that is not down just lets the time pass, so the timing of what follows stays the same.
// Otherwise 0.2 s make 12 frames: 11 at points between, and the last exactly at `to`. Any time
// above zero takes at least one frame, even 0.005 s, which would round to none.
void Player::Move(Spot to, double seconds, int finger) {
    if (!fingers.contains(finger)) return Wait(seconds);
    const Vec2 from = std::exchange(fingers[finger], to.position);
    const int frames = seconds > 0 ? std::max(FramesIn(seconds), 1) : 0;
    for (int i = 1; i < frames; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(frames);
        InputFeed::FingerMove(finger, Pixels(Mix(from, to.position, progress)));
        Step();
    }
    InputFeed::FingerMove(finger, Pixels(to.position));
    if (frames > 0) Step();
}

void Player::Up(int finger) {
    fingers.erase(finger);
    InputFeed::FingerUp(finger);
    Step();
}

void Player::Cancel(int finger) {
    fingers.erase(finger);
    InputFeed::FingerCancel(finger);
    Step();
}

// Takes the lowest free number, so fingers 0 and 1 being down gives 2. It lasts four frames: one
// in Down, two held, one in Up. Monkey counts on that number in `tapFrames`.
void Player::Tap(Spot spot) {
    int finger = 0;
    while (fingers.contains(finger)) ++finger;
    Down(spot, finger);
    Step(2);
    Up(finger);
}

void Player::Flick(Spot from, Spot to, double seconds) {
    Down(from);
    Move(to, seconds);
    Up();
}

// The wait of 0.1 s plays six frames with the finger still, which is the difference from Flick.
void Player::Drag(Spot from, Spot to, double seconds) {
    Down(from);
    Move(to, seconds);
    Wait(0.1);
    Up();
}

void Player::Tilt(Vec3 acceleration) {
    InputFeed::SetAcceleration(tilt = acceleration);
}

// Puts back the last tilt at the end; if Tilt was never called, that is again no sensor.
void Player::Shake(double seconds) {
    // The shake key only counts while there is no sensor.
    InputFeed::SetAcceleration(std::nullopt);
    InputFeed::SetKey(Key::S, true);
    Wait(seconds);
    InputFeed::SetKey(Key::S, false);
    InputFeed::SetAcceleration(tilt);
}

// Down and up each get a frame of their own, so that the app sees the key held for one frame.
void Player::Press(Key key) {
    for (const bool down : {true, false}) {
        InputFeed::SetKey(key, down);
        Step();
    }
}

void Player::Resize(Int2 size) {
    Screen::SetSize(size);
    Step();
}

Image Player::Screenshot() const {
    return Graphics::CaptureScreen();
}

int Player::Sounds() const {
    return Audio::SoundsStarted() - earlierSounds;
}

int Player::Vibrations() const {
    return static_cast<int>(device.vibrations.size()) - earlierVibrations;
}

}  // namespace Headless
