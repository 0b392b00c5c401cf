#include "Engine/platform/Runtime.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Engine/animation/Animate.h"
#include "Engine/animation/TimelinePlayer.h"
#include "Engine/input/InputFeed.h"
#include "Engine/math/Random.h"
#include "Engine/physics/PhysicsLoop.h"
#include "Engine/platform/Log.h"
#include "Engine/platform/RecordingDevice.h"
#include "Engine/platform/Screen.h"
#include "Engine/platform/Settings.h"
#include "Engine/render/Graphics.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Scheduler.h"
#include "Engine/scene/Time.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Pointer.h"

namespace Engine {
namespace {

bool running = false;
bool quitRequested = false;
bool releaseRequested = false;

/// A busy frame takes and frees some megabytes, mostly inside a software renderer, and opening a
/// toy takes tens. The page faults would cost more than all of the simulation, so the heap gets one
/// wide stretch of address space in large pages, and keeps what is freed. Every thread shares it:
/// a thread's own arena would keep what it freed for good, as the trim does not reach it, and the
/// threads that make sounds for each toy would pile up tens of megabytes so.
void ReserveHeap() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    mallopt(M_TOP_PAD, 192 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 256 * megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_ARENA_MAX, 1);
    const auto heapEnd = [] {
        return reinterpret_cast<uintptr_t>(sbrk(0)) & ~uintptr_t{megabyte - 1};
    };
    const uintptr_t from = heapEnd() + megabyte;
    void* volatile grown = std::malloc(16 * megabyte);
    std::free(grown);
    if (heapEnd() > from) madvise(reinterpret_cast<void*>(from), heapEnd() - from, MADV_HUGEPAGE);
#endif
}

}  // namespace

Runtime::Runtime(const Options& options) {
    if (std::exchange(running, true)) throw std::logic_error("the engine is already running");
    quitRequested = releaseRequested = false;
    ReserveHeap();
    Log::SetEnabled(true);
    device = options.device ? options.device : std::make_shared<RecordingDevice>();
    Device::current = device.get();
    Folders::current =
        options.folders ? *options.folders : Folders::Inside(temporary.emplace().Path());
    Settings::Open(Folders::current.user / "settings.json");
    SweepStaleDrafts(Folders::current.cache);
    Screen::SetSize(options.screenSize);
    SeedRandom(options.seed);
    Time::Loop::Reset();
    InputFeed::Reset();
    Graphics::Loop::Reset();
    Audio::Loop::Open(options.sound);
}

Runtime::~Runtime() {
    World::Quit();
    Scene::Loop::Reset();
    PhysicsLoop::Reset();
    Ui::Loop::Reset();
    Animate::Loop::Reset();
    Audio::Loop::Close();
    Device::current = nullptr;
    running = false;
}

bool Runtime::Frame(double seconds, Picture picture) {
    Simulate(seconds);
    Graphics::Loop::DrawTextures();
    const bool drawn =
        picture != Picture::Skip && Graphics::Loop::DrawScreen(picture == Picture::IfChanged);
    FinishFrame();
    Audio::Loop::EndFrame(seconds);
    return drawn;
}

void Runtime::Simulate(double seconds) {
    Time::Loop::BeginFrame(seconds);
    InputFeed::BeginFrame();
    Scene::Loop::AdvanceLoad();
    World::RunPhase(World::Phase::Start);

    while (Time::Loop::NextPhysicsStep()) {
        PhysicsLoop::ShowTruePoses();
        World::RunPhase(World::Phase::PhysicsStep);
        PhysicsLoop::Step();
        Scheduler::Resume(Scheduler::Moment::PhysicsStep);
    }
    PhysicsLoop::ShowSmoothedPoses();

    Ui::Loop::RoutePointers();
    World::RunPhase(World::Phase::Frame);
    Animate::Loop::Advance();
    Scheduler::Resume(Scheduler::Moment::Frame);
    TimelinePlayer::AdvanceAll();
    World::RunPhase(World::Phase::LateFrame);
    World::RunPhase(World::Phase::BeforeDraw);
    drawingBegan = std::chrono::steady_clock::now();
}

void Runtime::FinishFrame() {
    drawingTime = std::chrono::steady_clock::now() - drawingBegan;
    Scheduler::Resume(Scheduler::Moment::EndOfFrame);
    World::Sweep();
    if (std::exchange(releaseRequested, false)) {
        Graphics::ReleaseUnused();
        Audio::ReleaseUnused();
#ifdef __GLIBC__
        // The heap keeps what is freed, for the frames; a scene's worth goes back.
        malloc_trim(0);
#endif
    }
}

void Runtime::ReleaseMemory() {
    // At once, so that what the next scene draws in this frame is compiled for it and kept.
    Graphics::ReleasePrograms();
    releaseRequested = true;
}

void Runtime::Pause(bool paused) {
    if (paused) InputFeed::ReleaseAll();
    World::Pause(paused);
    Audio::Loop::Pause(paused);
}

void Runtime::RequestQuit() {
    quitRequested = true;
}
bool Runtime::IsQuitRequested() {
    return quitRequested;
}
bool Runtime::IsRunning() {
    return running;
}

}  // namespace Engine
