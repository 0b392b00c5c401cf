#pragma once

#include "Engine/math/Curve.h"
#include "Engine/render/Renderer.h"

namespace Engine {

/// What lines and trails share: a band through points, with round ends and joins, that faces the
/// camera. u runs 0..1 along it and v across. With a lit material it is shaded as a round cord.
class RibbonRenderer : public Renderer {
public:
    /// In world units, whatever the object's scale.
    float width = 0.1f;
    /// Multiplies the width along the band, 0..1 from its start; empty is 1 throughout.
    Curve widthAlong;
    Color startColor;
    Color endColor;
    /// Lies flat across this direction instead of facing the camera: a track on the floor.
    std::optional<Vec3> facing;

    void SetColor(Color color) { startColor = endColor = color; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

protected:
    RibbonRenderer(float width, MaterialPtr material);

    /// The points of each unbroken run, in the world, from the band's start to its end.
    virtual std::vector<std::vector<Vec3>> Runs() const = 0;
    virtual bool IsClosed() const { return false; }

private:
    /// The band as last seen from one place. Each camera needs its own until the frame is drawn.
    struct Picture {
        MeshPtr mesh;
        Vec3 eye;
        Quat rotation;
        int frame = 0;
    };

    Mesh& MeshFor(const DrawList::View& view);

    Transient<std::vector<Picture>> pictures;
};

/// A line through given points: a string, a rope, a ray.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    /// Off takes the points in the object's own space.
    bool inWorldSpace = true;
    /// Joins the last point to the first.
    bool closed = false;

    explicit LineRenderer(float width = 0.1f, MaterialPtr material = Material::Unlit())
        : RibbonRenderer(width, std::move(material)) {}

private:
    std::vector<std::vector<Vec3>> Runs() const override;
    bool IsClosed() const override { return closed; }
};

}  // namespace Engine
