#pragma once

#include <vector>

#include "Engine/render/Material.h"
#include "Engine/render/Mesh.h"

namespace Engine {

/// One mesh to draw once. Its pointers need to stay good until the frame has been drawn.
struct Draw {
    const Mesh* mesh = nullptr;
    int section = 0;
    const Material* material = nullptr;
    Mat4 matrix{1};
    /// Multiplies the material's colour.
    Color tint;
    /// Replaces the material's "_Texture".
    Texture* texture = nullptr;
    /// The part of the texture that the mesh's 0..1 covers.
    Rect uv{{0, 0}, {1, 1}};
    /// Reaches the shader as `s.custom` and `p.custom`, without breaking the batch.
    Vec4 custom;
};

/// A shape that limits drawing: the unit quad under `matrix`, where `texture` is opaque enough.
struct Clip {
    Mat4 matrix{1};
    Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
    /// Draw outside the shape instead.
    bool inverted = false;

    bool operator==(const Clip&) const = default;
};

/// What one camera, or the overlay, is about to draw. Renderers add to it.
///
/// The blended draws of one renderer keep their order. Neighbours that differ only in matrix, tint,
/// uv and custom values become one instanced call.
class DrawList {
public:
    /// Where the picture is seen from, for renderers that face the eye.
    struct View {
        Vec3 position;
        Quat rotation;
        bool orthographic = true;
        Int2 pixelSize;
        /// From the world to clip space.
        Mat4 matrix{1};

        /// The unit vector from `point` to the eye.
        Vec3 ToEye(Vec3 point) const {
            return orthographic ? rotation * Axis::back : Normalized(position - point);
        }
    };

    /// Where a renderer's draws go among the others.
    struct Placement {
        int layer = 0;
        int order = 0;
        /// From the eye to the renderer's centre, and from there to its corners.
        float distance = 0;
        float radius = 0;
        bool visible = true;
        bool castsShadow = false;
        bool receivesShadow = true;
        /// See `Renderer::vertexReach`.
        float vertexReach = infinity;
    };

    struct Entry {
        Draw draw;
        Placement placement;
        /// An index into `clips`, or -1.
        int clip = -1;

        /// The box, in the mesh's own units, that the draw stays within, unless it may be anywhere.
        std::optional<Bounds> Reach() const;
    };

    struct NestedClip {
        Clip shape;
        int parent = -1;

        bool operator==(const NestedClip&) const = default;
    };

    View view;

    void Add(const Draw& draw);
    /// Limits the draws up to the matching `PopClip`. Clips nest.
    void PushClip(const Clip& clip);
    void PopClip();

    // For the renderer.
    Placement placement;
    std::vector<Entry> entries;
    std::vector<NestedClip> clips;
    int currentClip = -1;
};

}  // namespace Engine
