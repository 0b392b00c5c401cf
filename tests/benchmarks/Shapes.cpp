/*
 * Times two ways of producing a triangle mesh: marching a grid over moving spheres, and building a
 * toy from a description of solids. The grid, the mesh and the description are set up before the
 * timed loops, and both benchmarks report a triangle count beside the time.
 */
#include "Art/Shapes.h"

#include <benchmark/benchmark.h>

#include "Scripts/toykit/GrigliaMetaball.h"

namespace {

using namespace Art::Shapes;

/// Eight moving spheres on the default grid; the budget is 2 ms.
void Metaballs(benchmark::State& state) {
    ToyKit::GrigliaMetaball grid({30, 20, 30});
    MeshData mesh;
    std::array<Vec4, 8> blobs;
    float time = 0;
    for (auto _ : state) {
        time += 1.0f / 60;
        // Sphere i runs 2.4 * i ahead on the same path, so the eight are spread out along it. Each
        // axis has its own rate, and the sine keeps centres within 0.27 of the origin.
        for (int i = 0; i < 8; ++i)
            blobs[i] = Vec4(0.27f * glm::sin(Vec3(1, 1.3f, 1.7f) * (time + 2.4f * i)), 0.09f);
        grid.March(blobs, 2.25f, mesh);
    }
    state.counters["triangles"] = mesh.indices.size() / 3;
}
BENCHMARK(Metaballs)->Unit(benchmark::kMillisecond);

/// A plush toy of eleven parts. Opening a whole toy has 200 ms.
void ClayBear(benchmark::State& state) {
    const Clay bear =
        Clay()
            .Add(Solid::Egg({0, 0, 0}, {0.8f, 1, 0.7f}))
            .Add(Solid::Ball({0, 1.3f, 0}, 0.65f), {}, 0.15f)
            .Add(Solid::Ball({0, 1.2f, -0.55f}, 0.25f), {}, 0.1f)
            .Add(Solid::Ball({0.5f, 1.85f, 0}, 0.25f).Paired(), {}, 0.1f)
            .Carve(Solid::Ball({0.5f, 1.85f, -0.2f}, 0.15f).Paired(), 0.1f)
            .Add(Solid::Limb({0.6f, 0.5f, 0}, {1.2f, 0, -0.3f}, 0.25f).Paired(), {}, 0.1f)
            .Add(Solid::Limb({0.4f, -0.7f, 0}, {0.8f, -1, -0.7f}, 0.3f).Paired(), {}, 0.1f);
    // Three indices make a triangle.
    for (auto _ : state) state.counters["triangles"] = bear.Build().indices.size() / 3;
}
BENCHMARK(ClayBear)->Unit(benchmark::kMillisecond);

}  // namespace
