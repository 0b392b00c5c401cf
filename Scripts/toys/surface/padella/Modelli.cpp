#include "Scripts/toys/surface/padella/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Padella {

using namespace Art;
using namespace Art::Shapes;

MeshData ModelloPadella() {
    // Up the outside from the hob, over the rounded rim, and down the inside to the floor's edge.
    const Outline profilo{{raggioFondo - 0.1f, 0},
                          {raggioFondo + 0.15f, 0.02f},
                          {raggioBordo - 0.12f, altezzaBordo - 0.1f},
                          {raggioBordo, altezzaBordo},
                          {raggioBordo - 0.1f, altezzaBordo + 0.03f},
                          {raggioBordo - 0.2f, altezzaBordo - 0.08f},
                          {raggioFondo + 0.12f, yFondo + 0.08f},
                          {raggioFondo, yFondo}};
    const MeshData vasca = Revolve(profilo, 0.04f, 1.4f);
    const MeshData sotto = Moved(Cylinder(raggioFondo, yFondo, 0.02f, 1.2f), {0, yFondo / 2, 0});
    // The handle rises gently from the wall and ends in a rounded loop.
    const MeshData manico = Tube({{0, altezzaBordo - 0.22f, -raggioBordo + 0.2f},
                                  {0, altezzaBordo + 0.05f, -raggioBordo - 1.0f},
                                  {0, altezzaBordo + 0.25f, zFineManico + 0.4f}},
                                 [](float t) { return 0.2f - 0.05f * t; }, {.cap = 0.8f});
    const MeshData attacco = Moved(RoundedBox({0.62f, 0.34f, 0.5f}, 0.12f),
                                   {0, altezzaBordo - 0.2f, -raggioBordo + 0.05f});
    return Combine({vasca, sotto, manico, attacco});
}

MeshData ModelloFondo() {
    return Moved(Cylinder(raggioFondo + 0.02f, 0.02f, 0.005f, 1.4f), {0, yFondo - 0.005f, 0});
}

MeshData ModelloImpugnatura() {
    return Tube({{0, altezzaBordo + 0.14f, zFineManico + 2.0f},
                 {0, altezzaBordo + 0.22f, zFineManico + 0.9f},
                 {0, altezzaBordo + 0.26f, zFineManico + 0.1f}},
                [](float t) { return 0.25f + 0.03f * std::sin(t * pi); }, {.cap = 0.6f});
}

MeshData ModelloPiastra() {
    const MeshData anello = Painted(Moved(Torus(raggioBordo + 0.25f, 0.06f, 1.2f), {0, 0.005f, 0}),
                                    Color::Hex(0xFF5A1F));
    const MeshData alone = Painted(Moved(Torus(raggioBordo + 0.25f, 0.18f, 1.2f), {0, -0.14f, 0}),
                                   Color::Hex(0xA0230C));
    return Combine({anello, alone});
}

MeshData ModelloPanetto() {
    const Vec3 d = dimensioniPanetto;
    MeshData burro = Moved(RoundedBox(d, 0.1f, 1.2f), {0, d.y / 2, 0});
    // Softened where the warm pan has already got at it.
    burro = Deformed(std::move(burro), [d](Vec3 p) {
        const float basso = 1 - SmoothStep(0.0f, d.y * 0.5f, p.y);
        return Vec3(p.x * (1 + 0.06f * basso), p.y, p.z * (1 + 0.08f * basso));
    });
    return Roughened(std::move(burro), 0.006f, 0.12f);
}

MeshData ModelloGuscio(int parte) {
    MeshData uovo = Deformed(Ellipsoid({0.5f, 0.66f, 0.5f}, 1.2f), [](Vec3 p) {
        // Narrower at the top.
        return Vec3(p.x, p.y, p.z) * Vec3(1 - 0.1f * p.y, 1, 1 - 0.1f * p.y);
    });
    uovo = Painted(std::move(uovo), Color::Hex(0xEBD3B4));
    if (parte == 0) return uovo;
    const float lato = static_cast<float>(parte);
    // A zigzag crack round the middle.
    return Clipped(uovo, [lato](Vec3 p) {
        const float giro = std::atan2(p.z, p.x);
        const float crepa = 0.06f * std::abs(std::fmod(giro * 7 / pi + 20, 2.0f) - 1) - 0.03f;
        return lato * (crepa - p.y);
    });
}

MeshData ModelloAlbume() {
    // Steps of a quarter of a unit bend it as smoothly as it is seen; each triangle more costs the
    // renderer as it fries, when it is drawn again in every frame.
    MeshData albume = Subdivided(Moved(Cylinder(1.1f, 0.1f, 0.05f, 1.0f), {0, 0.05f, 0}), 0.25f);
    // Spread unevenly, as it ran into the pan, and thicker round the yolk.
    albume = Deformed(std::move(albume), [](Vec3 p) {
        const float giro = std::atan2(p.z, p.x);
        const float r = 1 + 0.12f * std::sin(3 * giro + 0.7f) + 0.07f * std::sin(5 * giro + 2.1f) +
                        0.04f * std::sin(9 * giro);
        const float d = Length(Vec2(p.x, p.z));
        const float cuscino = 0.09f * std::exp(-d * d * 3);
        return Vec3(p.x * r, p.y > 0.02f ? p.y + cuscino : p.y, p.z * r);
    });
    return albume;
}

MeshData ModelloTuorlo() {
    return Moved(Ellipsoid({0.42f, 0.27f, 0.42f}, 1.2f), {0.08f, 0.12f, 0.04f});
}

}  // namespace Toys::Padella
