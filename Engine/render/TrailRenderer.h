#pragma once

#include <deque>

#include "Engine/render/LineRenderer.h"

namespace Engine {

/// The track that its object leaves behind it. The band starts at the object and ends at the oldest
/// point. A trail that is disabled forgets its track.
class TrailRenderer : public RibbonRenderer {
public:
    /// Off lifts the pen: what is drawn stays, and the next stroke is not joined to it.
    bool emitting = true;
    /// Scaled seconds that each point lasts; `infinity` for a drawing. A brush over a paint surface
    /// needs only a few frames, 0.1.
    float lifetime = 0.5f;
    /// The least distance between kept points. The head follows the object however little it moves.
    float spacing = 0.02f;

    explicit TrailRenderer(float width = 0.1f, MaterialPtr material = Material::Unlit())
        : RibbonRenderer(width, std::move(material)) {}

    /// Forgets the track. The next one begins wherever the object is when the frame is drawn.
    void Clear() { track->clear(); }
    int PointCount() const { return static_cast<int>(track->size()); }
    /// In the world, oldest first.
    std::vector<Vec3> Points() const;

private:
    struct Point {
        Vec3 position;
        double time;
        bool beginsStroke;
    };

    void OnBeforeDraw() override;
    void OnDisable() override;
    std::vector<std::vector<Vec3>> Runs() const override;
    void Extend(Vec3 position);
    void Expire();

    Transient<std::deque<Point>> track;
    bool penDown = false;
};

}  // namespace Engine
