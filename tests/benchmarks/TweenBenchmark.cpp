/*
 * Times frames that do little but advance a large number of running tweens, with the default curve
 * and with a smooth one.
 */
#include <benchmark/benchmark.h>

#include "Engine/platform/Runtime.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace {

using namespace MirvoFramework;

/// One whole frame with 10,000 objects on the move; the budget is 1 ms.
void TenThousandMoveTweens(benchmark::State& state, const Curve& curva) {
    constexpr int count = 10'000;
    Runtime runtime;
    for (int i = 0; i < count; ++i) {
        MirvoTween::Muovi(Object::Create("mover"), Vec3(i, 1, 2), 1e4f).SetCurva(curva);
    }
    // Run before the timing, so that work done just once, on the first frame, is not measured.
    runtime.Frame(1.0 / 60, Runtime::Picture::Skip);
    for (auto _ : state) runtime.Frame(1.0 / 60, Runtime::Picture::Skip);
    // The result counts only if every tween was still running at the end, hence the long duration
    // of 1e4.
    if (MirvoTween::TweenAttivi() != count) state.SkipWithError("some tweens ended early");
}
BENCHMARK_CAPTURE(TenThousandMoveTweens, Linear, Curve{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TenThousandMoveTweens, Eased, CurvaAnimazione::Smooth())
    ->Unit(benchmark::kMillisecond);

}  // namespace
