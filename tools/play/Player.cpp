#include "tools/play/Player.h"

#include <chrono>

#include "Engine/input/InputFeed.h"
#include "Engine/platform/Log.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/Graphics.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Catalogo.h"

namespace Headless {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<float, std::milli>;

/// Seconds after leaving a toy within which its last sound must have ended.
constexpr double longestEcho = 20;

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Player::frameSeconds));
}

Vec2 Pixels(Vec2 position) {
    return position * Vec2(Screen::Size());
}

const Object* FindBadPose(const Object& object) {
    if (!object.IsActive()) return nullptr;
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

void Player::Start() {
    Object::Create("AudioManager").Add<MirvoFramework::AudioManager>();
    MirvoFramework::MirvoTween::Instance();
    MirvoFramework::VibrationManager::Instance();
    Step();
    atStart = Census::Take();
}

bool Player::Open(const std::string& name, std::optional<int> /*variant*/) {
    if (!atStart) Start();
    if (Toy()) ReturnToHub();
    const auto begin = Clock::now();
    if (name != hub) {
        toy = Resource::Instantiate(Shell::Catalogo::Percorso(name));
        if (!toy) {
            Log::Error("The toy \"{}\" did not open", name);
            return false;
        }
    }
    Step();
    measures = {.load = Milliseconds(Clock::now() - begin).count()};
    Wait(0.3);
    measures = {.load = measures.load};
    earlierSounds = Audio::SoundsStarted();
    earlierVibrations = static_cast<int>(device.vibrations.size());
    return true;
}

Census Player::ReturnToHub() {
    if (!atStart) return {};
    const bool drew = std::exchange(drawsEveryFrame, false);
    if (toy) toy->Destroy();
    LetGo();
    Census left;
    WaitUntil([&] { return (left = Census::Take().Excess(*atStart)).empty(); }, longestEcho);
    if (!left.empty()) {
        Log::Error("Left behind after the return to the hub: {}", left.Describe());
        // Or every later toy would be blamed for it too.
        atStart = Census::Take();
    }
    drawsEveryFrame = drew;
    return left;
}

Handle<Object> Player::Toy() const {
    return toy;
}

void Player::LetGo() {
    InputFeed::ReleaseAll();
    fingers.clear();
    Step();
}

void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) PlayFrame(frameSeconds);
}

void Player::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Player::WaitUntil(const std::function<bool()>& condition, double timeout) {
    for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Player::PlayFrame(double seconds) {
    const auto begin = Clock::now();
    runtime.Frame(seconds, drawsEveryFrame ? Runtime::Picture::Always : Runtime::Picture::Skip);
    measures.simulation.push_back(
        Milliseconds(Clock::now() - begin - runtime.DrawingTime()).count());
    if (drawsEveryFrame) Graphics::Finish();
    measures.frames.push_back(Milliseconds(Clock::now() - begin).count());
    measures.mostDrawCalls =
        std::max(measures.mostDrawCalls, Graphics::CurrentStatistics().drawCalls);
    CheckPoses();
}

void Player::CheckPoses() {
    if (foundBadPose) return;
    for (const Handle<Object>& root : Scene::Roots()) {
        if (const Object* bad = FindBadPose(*root)) {
            Log::Error("The pose of \"{}\" in \"{}\" is not finite", bad->name, root->name);
            foundBadPose = true;
        }
    }
}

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

void Player::Drag(Spot from, Spot to, double seconds) {
    Down(from);
    Move(to, seconds);
    Wait(0.1);
    Up();
}

void Player::Tilt(Vec3 acceleration) {
    InputFeed::SetAcceleration(tilt = acceleration);
}

void Player::Shake(double seconds) {
    // The shake key only counts while there is no sensor.
    InputFeed::SetAcceleration(std::nullopt);
    InputFeed::SetKey(Key::S, true);
    Wait(seconds);
    InputFeed::SetKey(Key::S, false);
    InputFeed::SetAcceleration(tilt);
}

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
