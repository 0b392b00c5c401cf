/*
 * Turns runs of points into a flat band of triangles for one view at a time. Submit drops repeated
 * points, measures all runs together and has a Sweeper lay cross-sections along each run. The
 * result goes into a mesh that MeshFor reserves for that view, and is copied there only if its
 * vertices changed, so a still line seen by a still camera is not sent to the device again.
 */
#include "Engine/render/LineRenderer.h"

#include <cstring>

#include "Engine/scene/Time.h"

namespace Engine {
namespace {

/// The most that the band turns from one cross-section to the next.
constexpr float turnPerSection = 15;

/// Sweeps a cross-section of three vertices along points. At a sharp bend the section pivots on the
/// spot and at an end it folds shut, which is what makes both round.
class Sweeper {
public:
    Sweeper(const RibbonRenderer& style, const DrawList::View& view, float length, MeshData& mesh)
        : style(style), view(view), length(length), mesh(mesh) {}

    // Needs two points or more, with no neighbours that coincide, which Submit sees to. A closed
    // run ends with a copy of its first point.
    void Sweep(const std::vector<Vec3>& points, bool closed) {
        const size_t last = points.size() - 1;
        // Keeps the first section from being joined to the previous run. The distance travelled
        // does carry on, so u and the colours run once over all runs together.
        joined = false;
        for (size_t i = 0; i <= last; ++i) {
            if (i > 0) travelled += Distance(points[i - 1], points[i]);
            MoveTo(points[i]);
            if (i == 0) {
                const Vec3 out = Heading(points[1] - centre);
                closed ? Span(out) : Cap(out, -1);
            } else if (i == last && !closed) {
                Cap(Heading(centre - points[i - 1]), 1);
            } else {
                const Vec3 in = Heading(centre - points[i - 1]);
                // In a closed run A B C A the last point is A again, so the way onward is to point
                // 1, which is B.
                Bend(in, Heading(points[i == last ? 1 : i + 1] - centre), i == last);
            }
        }
    }

private:
    void MoveTo(Vec3 point) {
        centre = point;
        front = style.facing ? Normalized(*style.facing) : view.ToEye(point);
        along = travelled / length;
        const float factor = style.widthAlong.IsEmpty() ? 1 : style.widthAlong.Evaluate(along);
        radius = std::max(0.0f, style.width * factor / 2);
    }

    /// The direction of a step as the eye sees it.
    Vec3 Heading(Vec3 step) const {
        // The step is brought to length 1 first, so that a very short one is not taken for zero. A
        // step straight towards the eye projects to nothing, and then any direction across the
        // view will do.
        const Vec3 heading = Normalized(ProjectOnPlane(step / Length(step), front));
        return heading == Vec3(0) ? Perpendicular(front) : heading;
    }

    void Bend(Vec3 in, Vec3 out, bool closesLoop) {
        // Below 30 degrees one section halfway between the two headings is enough. The end of a
        // loop always takes the long way, because its last section must lie exactly on the one
        // that opened the loop.
        if (!closesLoop && Dot(in, out) > std::cos(Radians(2 * turnPerSection)))
            return Span(Normalized(in + out));
        const float turn = SignedAngle(in, out, front);
        // A turn of 90 degrees gives 7 steps, so 8 sections about 12.9 degrees apart.
        const int steps = 1 + static_cast<int>(std::abs(turn) / turnPerSection);
        for (int step = 0; step <= steps; ++step) Span(AngleAxis(turn * step / steps, front) * in);
    }

    /// Opens the band (`direction` -1) or shuts it (1).
    void Cap(Vec3 heading, float direction) {
        constexpr int steps = 90 / turnPerSection + 2;
        const Vec3 side = Cross(front, heading);
        for (int step = 0; step <= steps; ++step) {
            // The angle runs from 0 to 90 degrees to shut the band and from 90 to 0 to open it, in
            // 8 steps of 11.25.
            const Vec2 fold = Direction(90.0f * (direction > 0 ? step : steps - step) / steps);
            const Vec3 ahead = heading * (direction * fold.y);
            AddSection(ahead + side * fold.x, ahead - side * fold.x);
        }
    }

    void Span(Vec3 heading) {
        const Vec3 side = Cross(front, heading);
        AddSection(side, -side);
    }

    void AddSection(Vec3 right, Vec3 left) {
        const Color color = Mix(style.startColor, style.endColor, along);
        // In an empty mesh the subtraction wraps round, but joined is false then and the result is
        // not used.
        const uint32_t now = mesh.vertices.size(), before = now - 3;
        mesh.vertices.push_back({centre + right * radius, right, {along, 0}, color});
        mesh.vertices.push_back({centre, front, {along, 0.5f}, color});
        mesh.vertices.push_back({centre + left * radius, left, {along, 1}, color});
        if (joined)
            for (uint32_t rim : {0, 2}) {
                AddFacing(before + 1, before + rim, now + rim);
                AddFacing(before + 1, now + rim, now + 1);
            }
        joined = true;
    }

    /// The inside of a tight bend folds over, so each triangle is wound for itself.
    void AddFacing(uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 corner = mesh.vertices[a].position;
        const float area = Dot(
            front, Cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner));
        // Triangles without area are dropped. They arise wherever sections pivot on one spot and
        // so share their centre.
        if (area > 0) mesh.AddTriangle(a, b, c);
        if (area < 0) mesh.AddTriangle(a, c, b);
    }

    const RibbonRenderer& style;
    const DrawList::View& view;
    const float length;
    MeshData& mesh;

    Vec3 centre;
    Vec3 front;
    float travelled = 0;
    float along = 0;
    float radius = 0;
    bool joined = false;
};

bool Coincide(Vec3 a, Vec3 b) {
    // The distance is squared, so this means closer than 0.00001 units.
    return LengthSquared(a - b) < 1e-10f;
}

bool SameVertices(const MeshData& a, const MeshData& b) {
    return a.vertices.size() == b.vertices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) ==
               0;
}

}  // namespace

RibbonRenderer::RibbonRenderer(float width, MaterialPtr material) : width(width) {
    materials = {std::move(material)};
}

Bounds RibbonRenderer::WorldBounds() const {
    Bounds bounds;
    for (const std::vector<Vec3>& run : Runs())
        for (Vec3 point : run) bounds.Include(point);
    if (bounds.IsEmpty()) return bounds;
    // With a curve the search starts from 0, since negative widths are drawn as 0. The size grows
    // by one full width, which is half a width on each side.
    float widest = widthAlong.IsEmpty() ? 1 : 0;
    for (const Curve::Key& key : widthAlong.keys) widest = std::max(widest, key.value);
    return Bounds::Around(bounds.Centre(), bounds.Size() + std::abs(width) * widest);
}

void RibbonRenderer::Submit(DrawList& list) {
    std::vector<std::vector<Vec3>> runs = Runs();
    float length = 0;
    for (std::vector<Vec3>& run : runs) {
        run.erase(std::unique(run.begin(), run.end(), Coincide), run.end());
        for (size_t i = 1; i < run.size(); ++i) length += Distance(run[i - 1], run[i]);
    }
    // Written this way round so that a length that is not a number is refused too. Past this point
    // the Sweeper can divide by it.
    if (!(length > 0) || !SharedMaterial()) return;

    // Kept between calls for its memory and shared by all ribbons, so two threads must not submit
    // at once.
    static MeshData band;
    band.Clear();
    Sweeper sweeper(*this, list.view, length, band);
    for (const std::vector<Vec3>& run : runs)
        if (run.size() > 1) sweeper.Sweep(run, IsClosed());

    Mesh& mesh = MeshFor(list.view);
    if (!SameVertices(band, mesh.Data())) mesh.Edit() = band;
    list.Add({.mesh = &mesh, .material = materials.front().get()});
}

Mesh& RibbonRenderer::MeshFor(const DrawList::View& view) {
    // A picture from another frame is free to reuse. One from this frame may already be in a draw
    // list, so it is taken only for the very same view.
    auto picture = std::ranges::find_if(*pictures, [&](const Picture& old) {
        return old.frame != Time::Frame() ||
               (old.eye == view.position && old.rotation == view.rotation);
    });
    if (picture == pictures->end()) picture = pictures->insert(picture, {Mesh::Create()});
    *picture = {picture->mesh, view.position, view.rotation, Time::Frame()};
    return *picture->mesh;
}

std::vector<std::vector<Vec3>> LineRenderer::Runs() const {
    std::vector<Vec3> run = points;
    // Done before the change to world space, so both copies of the point go through it alike.
    if (closed && !run.empty()) run.push_back(run.front());
    if (!inWorldSpace)
        for (Vec3& point : run) point = Owner().PointToWorld(point);
    return {std::move(run)};
}

}  // namespace Engine
