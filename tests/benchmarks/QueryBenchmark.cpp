#include <benchmark/benchmark.h>

#include "Engine/physics/Physics.h"
#include "Engine/platform/Runtime.h"

namespace {

using namespace Engine;

/// A ray and an overlap in each world, just after one of many colliders has moved. The time should
/// hardly grow with their number.
void QueryColliders(benchmark::State& state) {
    Runtime runtime({.sound = Audio::Output::None});
    std::vector<Handle<Object>> beads;
    for (int i = 0; i < state.range(); ++i) {
        Object& bead = Object::Create("Bead").SetPosition(Vec3(i % 50, i / 50, 0));
        bead.Add<SphereCollider>(0.4f);
        bead.Add<CircleCollider2D>(0.4f);
        beads.emplace_back(bead);
    }
    size_t turn = 0;
    for ([[maybe_unused]] auto query : state) {
        Object& bead = *beads[turn++ % beads.size()];
        const Vec3 place = bead.Position() + Vec3(0, 0, bead.Position().z > 0 ? -0.1f : 0.1f);
        bead.SetPosition(place);
        const Ray ray{place + 5.0f * Axis::back};
        if (!Physics::CastRay(ray) || !Physics2D::Pierce(ray) ||
            Physics::FindInSphere(place, 0.5f).size() != 1 ||
            Physics2D::FindInCircle(Vec2(place), 0.5f).size() != 1) {
            state.SkipWithError("a query missed its bead");
            break;
        }
    }
}
BENCHMARK(QueryColliders)->Arg(30)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
