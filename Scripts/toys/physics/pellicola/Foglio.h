#pragma once

#include "Engine/render/Renderer.h"

namespace Toys::Pellicola {

using namespace Engine;

/// A rectangle that ends at the film's fold. Its shader makes the cut, which keeps the edge smooth:
/// `custom` holds the fold as a line (x, y, z) and the rectangle's height (w).
class Foglio : public Renderer {
public:
    /// In world units.
    Vec2 dimensioni{1};
    /// The point that sits on the object, 0..1 from the bottom left.
    Vec2 perno{0.5f};
    /// How far it is drawn beyond its edges, for a blur.
    float margine = 0;
    /// Stands on the fold, with its axis `versoLembo` pointing at the loose flap.
    Handle<Object> piega;
    Vec3 versoLembo = Axis::up;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Mat4 Matrice() const;
};

}  // namespace Toys::Pellicola
