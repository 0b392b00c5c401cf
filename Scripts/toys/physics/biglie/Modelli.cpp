/*
 * Shapes the sandpit, its chalk marks and the marble's swirl from the constants in Modelli.h,
 * which the colliders in Scena.cpp read too, so picture and physics agree. Pit parts are made
 * about the origin and then moved into place, while the swirl stays about its marble's centre.
 */
#include "Scripts/toys/physics/biglie/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::Biglie {

using namespace Art::Shapes;

namespace {

// The quarter turn about x takes the figure's y to z, so a flat figure can be drawn straight in
// the pit's x and z.
MeshData Disteso(const Figure& figura) {
    return Turned(Fill(figura), {90, 0, 0});
}

}  // namespace

MeshData ModelloSabbia() {
    // 9.8 by 14.8: half a unit more than the pit on each side, so the sand's edge ends under the
    // planks, which are 0.55 thick.
    const Vec2 misura(2 * mezzaSabbia + 1, zLontano - zVicino + 1);
    // Low ripples, raked long ago.
    MeshData sabbia = HeightField(misura, {45, 55}, [](Vec2 p) {
        return 0.025f * std::sin(1.7f * p.x + 0.6f * std::sin(0.8f * p.y)) *
               std::sin(1.1f * p.y + 0.4f);
    });
    return Moved(std::move(sabbia), {0, 0, (zLontano + zVicino) / 2});
}

MeshData ModelloCornice() {
    const float x = mezzaSabbia + spessoreCornice / 2;
    const float lunghezza = zLontano - zVicino + 2 * spessoreCornice;
    const float larghezza = 2 * mezzaSabbia + 2 * spessoreCornice;
    const float zMezzo = (zLontano + zVicino) / 2;
    const auto asse = [](Vec3 misura, Vec3 posto) {
        return Moved(RoundedBox(misura, 0.12f), posto);
    };
    const float y = altezzaCornice / 2 - 0.1f;
    // Side and end planks overlap at the corners. The end ones are 2% lower, so that the two tops
    // do not share a plane there and flicker.
    return Combine({asse({spessoreCornice, altezzaCornice, lunghezza}, {-x, y, zMezzo}),
                    asse({spessoreCornice, altezzaCornice, lunghezza}, {x, y, zMezzo}),
                    asse({larghezza, altezzaCornice * 0.98f, spessoreCornice},
                         {0, y, zVicino - spessoreCornice / 2}),
                    asse({larghezza, altezzaCornice * 0.98f, spessoreCornice},
                         {0, y, zLontano + spessoreCornice / 2})});
}

MeshData ModelloAnello(float tratto) {
    // A closed tube pressed flat: a chalk line with soft edges and no seam.
    Path cerchio;
    for (const Vec2& p : Circle(raggioCerchio, {}, 3)) cerchio.push_back({p.x, 0, p.y});
    MeshData anello = Tube(cerchio, tratto, {.ends = Ends::Closed, .smooth = false});
    return Moved(Scaled(std::move(anello), {1, 0.12f, 1}), {centroCerchio.x, 0, centroCerchio.z});
}

MeshData ModelloSegni() {
    constexpr float tratto = 0.07f;
    const Figure linea{RoundedRectangle({2 * mezzaSabbia - 0.8f, 2 * tratto}, tratto, {0, zLinea})};
    return Moved(Combine({ModelloAnello(tratto), Disteso(linea)}), {0, 0.012f, 0});
}

MeshData ModelloInserto(float raggio) {
    // A cat's eye: three thin blades round the axis, each twisted by half a turn from pole to
    // pole, and seen from both sides.
    std::vector<MeshData> lame;
    for (int i = 0; i < 3; ++i) {
        for (const float faccia : {-1.0f, 1.0f}) {
            lame.push_back(Surface({6, 16}, [=](Vec2 uv) {
                const float y = raggio * 0.86f * (2 * uv.y - 1);
                // Follows the sphere's section: 0.8 of the radius at the middle, about 0.41 at the
                // ends, so the blade stays within the glass.
                const float largo = 0.8f * std::sqrt(std::max(raggio * raggio - y * y, 0.0f));
                const float giro = Radians(120.0f * i + 180.0f * uv.y);
                // The second face runs from edge to axis, which reverses its winding.
                const float lungo = largo * (faccia > 0 ? uv.x : 1 - uv.x);
                return Vec3(lungo * std::cos(giro), y, lungo * std::sin(giro));
            }));
        }
    }
    return Combine(lame);
}

}  // namespace Toys::Biglie
