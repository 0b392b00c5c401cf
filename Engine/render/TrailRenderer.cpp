/*
 * Keeps a queue of timed positions, oldest first, which is trimmed and then extended before each
 * draw. A point with `beginsStroke` set is not joined to the one before it, and Runs splits the
 * track there.
 */
#include "Engine/render/TrailRenderer.h"

#include "Engine/scene/Time.h"

namespace Engine {

std::vector<Vec3> TrailRenderer::Points() const {
    std::vector<Vec3> positions;
    for (const Point& point : *track) positions.push_back(point.position);
    return positions;
}

void TrailRenderer::OnBeforeDraw() {
    // In this order the newest step is drawn whole, however long the frame: a brush leaves no gaps.
    Expire();
    if (emitting) Extend(Owner().Position());
    // Remembered for the next frame, where Extend starts a new stroke if the pen was up.
    penDown = emitting;
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Extend(Vec3 position) {
    std::deque<Point>& points = *track;
    if (!penDown || points.empty()) return points.push_back({position, Time::Now(), true});

    const Point& head = points.back();
    if (position == head.position) return;
    // The head is replaced until it is `spacing` away from its predecessor. That predecessor
    // exists because the front point always begins a stroke.
    if (!head.beginsStroke && Distance(head.position, points.end()[-2].position) < spacing)
        points.pop_back();
    points.push_back({position, Time::Now(), false});
}

void TrailRenderer::Expire() {
    std::deque<Point>& points = *track;
    const double oldest = Time::Now() - lifetime;
    while (!points.empty() && points.front().time < oldest) {
        Point& tail = points.front();
        if (points.size() == 1 && penDown) {
            // A pen at rest keeps its place, for the next move to start from.
            tail.time = Time::Now() - Time::Delta();
            return;
        }
        if (points.size() > 1 && !points[1].beginsStroke && points[1].time > oldest) {
            // The tail slides along its segment instead of jumping. With times 1.0 and 1.4 and
            // `oldest` at 1.1, it moves a quarter of the way.
            const double spent = (oldest - tail.time) / (points[1].time - tail.time);
            tail = {Mix(tail.position, points[1].position, float(spent)), oldest, true};
            return;
        }
        points.pop_front();
        if (!points.empty()) points.front().beginsStroke = true;
    }
}

std::vector<std::vector<Vec3>> TrailRenderer::Runs() const {
    std::vector<std::vector<Vec3>> runs;
    bool broken = true;
    for (auto point = track->rbegin(); point != track->rend(); ++point) {
        if (broken) runs.emplace_back();
        runs.back().push_back(point->position);
        // The walk goes from new to old, so a stroke's first point is the last of its run.
        broken = point->beginsStroke;
    }
    return runs;
}

}  // namespace Engine
