/*
 * Places a rectangle by its pivot and submits it as one quad, with the fold packed as a line along
 * which the shader cuts.
 */
#include "Scripts/toys/physics/pellicola/Foglio.h"

namespace Toys::Pellicola {

Mat4 Foglio::Matrice() const {
    return Owner().Matrix() *
           Compose({(0.5f - perno) * dimensioni, 0}, {}, {dimensioni + 2 * margine, 1});
}

Bounds Foglio::WorldBounds() const {
    return Mesh::UnitQuad()->LocalBounds().Transformed(Matrice());
}

void Foglio::Submit(DrawList& list) {
    // The line is zero on the fold and positive towards the flap.
    const Vec2 verso(piega->DirectionToWorld(versoLembo));
    // The shader's uv is in world units from the middle.
    list.Add({.mesh = Mesh::UnitQuad().get(),
              .material = SharedMaterial().get(),
              .matrix = Matrice(),
              .uv = Rect::Around({}, dimensioni + 2 * margine),
              .custom = {verso, -Dot(verso, Vec2(piega->Position())), dimensioni.y}});
}

}  // namespace Toys::Pellicola
