/*
 * Times a frame in which two fingers sweep over a grid of touchable objects, once with 3D
 * colliders and once with 2D ones, as the template argument chooses. The fingers go down before
 * the timed loop and never lift, so each measured frame handles two moving touches.
 */
#include <benchmark/benchmark.h>

#include "Engine/input/InputFeed.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/platform/Runtime.h"
#include "Engine/render/Camera.h"
#include "MirvoFramework/input/Touchable.h"

namespace {

using namespace MirvoFramework;

/// A whole frame with 200 touchable objects in a grid, and two fingers moving over them.
template <class Shape>
void PollTouchables(benchmark::State& state) {
    Runtime runtime({.sound = Audio::Output::None});
    Object::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>().orthographic = true;
    for (int i = 0; i < 200; ++i) {
        Object& bubble = Object::Create("Bubble");
        // Integer division gives the row: i = 57 is column 7, row 5, at (1.25, -2.25). Neighbours
        // are 0.5 apart with a radius of 0.25, so they just touch.
        bubble.SetPosition(Vec3(i % 10 - 4.5f, i / 10 - 9.5f, 0) * 0.5f).Add<Shape>(0.25f);
        RendiToccabile(bubble).eventiTocco.onKeep.Bind(
            [](Tocco& tocco) { benchmark::DoNotOptimize(tocco); });
    }
    InputFeed::FingerDown(0, {150, 300});
    InputFeed::FingerDown(1, {390, 660});
    float degrees = 0;
    for ([[maybe_unused]] auto frame : state) {
        // The arm turns by one degree a frame, and its negative keeps the second finger opposite
        // the first.
        const Vec2 arm = 200.0f * Direction(++degrees);
        InputFeed::FingerMove(0, Vec2(270, 480) + arm);
        InputFeed::FingerMove(1, Vec2(270, 480) - arm);
        runtime.Frame(1.0 / 60, Runtime::Picture::Skip);
    }
}
BENCHMARK(PollTouchables<SphereCollider>)->Unit(benchmark::kMillisecond);
BENCHMARK(PollTouchables<CircleCollider2D>)->Unit(benchmark::kMillisecond);

}  // namespace
