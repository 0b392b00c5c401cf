/*
 * Tests ribbons by the triangles they submit and particles by their counts and positions. Drawn
 * fetches the mesh and Covers asks whether a point lies under a triangle facing the camera, so the
 * ribbon tests speak of places on the page and not of vertices. The particle tests choose rates,
 * lifetimes and speeds that make each expected count a short sum.
 */
#include "Engine/physics/Collider.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

/// The triangles that a ribbon shows to a camera looking along +z.
MeshData Drawn(Renderer& renderer) {
    DrawList list;
    renderer.Submit(list);
    // The result is a copy, so it outlives the local list. A ribbon with nothing to draw gives an
    // empty mesh, which covers no point.
    return list.entries.empty() ? MeshData{} : list.entries.front().draw.mesh->Data();
}

/// Counts only triangles that face that camera.
bool Covers(const MeshData& mesh, Vec3 point) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto side = [&](int from, int to) {
            const Vec3 a = mesh.vertices[mesh.indices[i + from]].position;
            // A point is inside when it lies on the same side of all three edges. The sign also
            // rejts triangles wound the other way, and the small tolerance counts points on a
            // shared edge as covered.
            return Cross(mesh.vertices[mesh.indices[i + to]].position - a, point - a).z <= 1e-7f;
        };
        if (side(0, 1) && side(1, 2) && side(2, 0)) return true;
    }
    return false;
}

using Ribbons = EngineTest;

TEST_F(Ribbons, CoverWhatARoundBrushWouldHoweverTheyTurn) {
    auto& line = Object::Create("Line").Add<LineRenderer>(1.0f);
    // The path doubles back on itself, repeats a point and takes very short steps, the cases where
    // joints tend to leave gaps.
    line.points = {{0, 0, 0}, {2, 0, 0},     {0, 0.1f, 0},      {0, 0.1f, 0}, {0, 2, 0},
                   {0, 1, 0}, {0.02f, 1, 0}, {0.04f, 1.01f, 0}, {2, 2, 0},    {3, 2.1f, 0}};
    const MeshData band = Drawn(line);
    Dice dice;
    for (int i = 0; i < 4000; ++i) {
        const Vec3 point{dice.Range(-1.0f, 4.0f), dice.Range(-1.0f, 3.0f), 0};
        float distance = infinity;
        for (size_t k = 1; k < line.points.size(); ++k) {
            const Vec3 from = line.points[k - 1], step = line.points[k] - from;
            // Finds the nearest place on the segment: for a step of (2, 0, 0) and a point 1 along
            // and 0.3 aside, along is 2 / 4 = 0.5 and the distance 0.3.
            const float along = InverseLerp(0, LengthSquared(step), Dot(point - from, step));
            distance = std::min(distance, Distance(point, from + step * along));
        }
        // Straight-edged triangles only approximate a round outline, so points within 0.025 of the
        // rim are not judged.
        if (std::abs(distance - 0.5f) < 0.025f) continue;
        ASSERT_EQ(Covers(band, point), distance < 0.5f) << point.x << ", " << point.y;
    }
}

TEST_F(Ribbons, ATrailIsNotJoinedAcrossALiftOrAClear) {
    Object& pen = Object::Create("Pen");
    auto& trail = pen.Add<TrailRenderer>();
    trail.lifetime = infinity;
    for (int x = 0; x <= 4; ++x) {
        // The pen is lifted at 2 only, which must leave a gap before 3 while 0 to 1 and 3 to 4 are
        // drawn.
        trail.emitting = x != 2;
        pen.SetPosition({x, 0, 0});
        Step();
    }
    Play(5);
    EXPECT_TRUE(Covers(Drawn(trail), {0.5f, 0, 0}));
    EXPECT_FALSE(Covers(Drawn(trail), {2.5f, 0, 0}));
    EXPECT_TRUE(Covers(Drawn(trail), {3.5f, 0, 0}));

    trail.Clear();
    // One point after a Clear has nothing to join, so no triangle may appear; a remembered point
    // would give a band from 4 to 9.
    pen.SetPosition({9, 0, 0});
    Step();
    EXPECT_TRUE(Drawn(trail).indices.empty());
}

TEST_F(Ribbons, AShortLivedTrailExpiresYetDrawsEveryStepWhole) {
    Object& pen = Object::Create("Pen");
    auto& trail = pen.Add<TrailRenderer>();
    // The lifetime is shorter than a frame, yet the newest step must show from end to end. The
    // point at x - 1.5 belongs to the step before, which must be gone.
    trail.lifetime = 0.001f;
    Play(1);
    for (float x = 1; x <= 3; ++x) {
        pen.SetPosition({x, 0, 0});
        Step();
        EXPECT_TRUE(Covers(Drawn(trail), {x - 0.99f, 0, 0}));
        EXPECT_FALSE(Covers(Drawn(trail), {x - 1.5f, 0, 0}));
    }
    Step();
    EXPECT_TRUE(Drawn(trail).indices.empty());
}

class Particles : public EngineTest {
protected:
    Object& object = Object::Create("Particles");
    ParticleSystem& system = object.Add<ParticleSystem>();
};

TEST_F(Particles, RatesAreKeptOverTimeAndEvenlyOverDistance) {
    system.loops = true;
    system.lifetime = 10;
    system.speed = 0;
    system.ratePerSecond = 25;
    system.Play();
    Play(2);
    // 25 a second for 2 s gives 50, and with a lifetime of 10 s none has died.
    EXPECT_EQ(system.Count(), 50);

    system.Clear();
    system.ratePerSecond = 0;
    // Two per unit means one every 0.5 along the path, not bunched where frames end: none by 0.3,
    // three by 1.7 and six by 3.1.
    system.ratePerDistance = 2;
    for (float x : {0.3f, 1.7f, 3.1f}) {
        object.SetPosition({x, 0, 0});
        Step();
    }
    ASSERT_EQ(system.Count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Near(system.Particles()[i].position, {0.5f * (i + 1), 0, 0}));

    system.Stop();
    // Another 5 units would add ten particles if Stop did not end the emission.
    object.Move({5, 0, 0});
    Step();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.Count(), 6);
}

TEST_F(Particles, ABurstReachesChildrenAndSwitchesOffWhenTheLastHasGone) {
    auto& child = object.AddChild("Embers").Add<ParticleSystem>();
    system.duration = child.duration = 0.1f;
    system.bursts = {{5}};
    child.bursts = {{3}};
    child.lifetime = 2;
    system.deactivatesWhenDone = true;
    // Two plays in one frame add up: 2 * 5 here and 2 * 3 in the child.
    system.PlayAt({1, 0, 0});
    system.PlayAt({2, 0, 0});
    Step();
    EXPECT_EQ(system.Count(), 10);
    EXPECT_EQ(child.Count(), 6);
    // The child's particles live 2 s, so the parent still counts as playing at 1.5 s and switches
    // its object off only by 2.1 s.
    Play(1.5);
    EXPECT_TRUE(system.IsPlaying());
    Play(0.6);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(object.IsActive());
}

TEST_F(Particles, FallingThroughATriggerIsReportedOnceEach) {
    system.triggers = {Object::Create("Bowl").Add<BoxCollider>(Vec3(1), Vec3(0, -2, 0))};
    int entered = 0;
    system.onTrigger.Listen([&](int count) { entered += count; });
    system.speed = 0;
    system.lifetime = 5;
    system.gravity = {0, -10, 0};
    system.Emit(4);
    // These two fall 3 units to the side of the box and must not be counted. The other four pass
    // right through, and after 1 s have fallen 10 / 2 = 5.
    system.EmitAt({3, 0, 0}, 2);
    Play(1);
    EXPECT_EQ(entered, 4);
    EXPECT_TRUE(Near(system.Particles().front().position, {0, -5, 0}));
}

}  // namespace
}  // namespace Testing
