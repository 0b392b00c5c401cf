/*
 * Makes the ball from one sphere and two deformed copies of it, whose vertices become its blend
 * shapes. All three keep the sphere's vertex order, which lets the shapes blend point by point.
 */
#include "Scripts/toys/surface/pallaelastica/Modelli.h"

#include <cmath>

#include "Art/Shapes.h"

namespace Toys::PallaElastica {

using namespace Art::Shapes;

MeshPtr ModelloPalla() {
    const MeshData tonda = Sphere(raggioPalla, 1.6f);
    // At full weight; a pull uses about a third of it, so these are drawn for that.
    const MeshData tirata = Deformed(tonda, [](Vec3 p) {
        // At the +z pole t is 1, so the width halves and z goes from 0.58 to 2.58; at the other
        // pole z goes from -0.58 to -0.48.
        const Vec3 u = p / raggioPalla;
        const float t = (u.z + 1) / 2;
        const float stretta = 1 - 0.5f * t * t;
        return Vec3(p.x * stretta, p.y * stretta, p.z + 2.0f * t * t * t + 0.1f * (1 - t));
    });
    const MeshData allungata = Deformed(tonda, [](Vec3 p) {
        const Vec3 u = p / raggioPalla;
        const float vita = 1 - 0.85f * (1 - 0.6f * u.z * u.z);
        // The power is taken of the absolute value, as a negative base with exponent 1.5 gives
        // NaN; copysign then restores the side.
        const float punta = std::copysign(std::pow(std::abs(u.z), 1.5f), u.z);
        return Vec3(p.x * vita, p.y * vita, p.z + 2.07f * punta);
    });
    MeshPtr mesh = Mesh::Create(tonda);
    // StretchBall addresses these by index, so their order must stay.
    mesh->blendShapes = {{"Tirata", tirata.vertices}, {"Allungata", allungata.vertices}};
    return mesh;
}

}  // namespace Toys::PallaElastica
