/*
 * Builds the cubelet and tile meshes and the turning sounds in code, adjusting occlusion and
 * normals per vertex after the basic shapes are made.
 */
#include "Scripts/toys/music/cubo/Modelli.h"

#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Cubo {

using namespace Art;
using namespace Art::Shapes;

MeshData ModelloCubetto() {
    MeshData cubetto = RoundedBox(Vec3(0.99f), 0.1f, 0.67f);
    for (Vertex& vertice : cubetto.vertices) {
        const Vec3 normale = glm::abs(vertice.normal);
        // A flat face has a largest component of 1 and stays at 1; an edge normal (0.71) gives
        // about 0.63 and a corner (0.58) about 0.47.
        vertice.occlusion = InverseLerp(0.2f, 1, std::max({normale.x, normale.y, normale.z}));
    }
    return cubetto;
}

MeshData ModelloMinifaccia() {
    MeshData tessera = Extrude(RoundedRectangle(Vec2(0.8f), 0.15f, {}, 0.5f), 0.08f, 0.035f, 0.45f);
    tessera = Clipped(Turned(std::move(tessera), {90, 0, 0}), [](Vec3 p) { return -0.02f - p.y; });
    // Normals that lean outwards make the flat top take the light like a cushion.
    for (Vertex& vertice : tessera.vertices) {
        // The lean grows from nothing at the centre to 0.42 * 0.4 = 0.17 at the middle of a side,
        // about 10 degrees.
        const Vec3 fuori = ProjectOnPlane(vertice.position, Axis::up);
        vertice.normal = Normalized(vertice.normal + 0.42f * fuori);
    }
    return tessera;
}

Clips SuoniRotazione() {
    using namespace Sounds;
    return Variants("rotazione", [](Dice& dice) {
        Signal attrito = Rush(dice, 0.16f).BandPass(Glide(1500, 2600, 0.1f), 1.4f).UnitPeak();
        attrito.Add(Crackle(dice, 0.16f, 260).BandPass(About(dice, 3200), 2).UnitPeak(), 0.7f)
            .Gain(Swell(0.04f, 0.16f));
        // Two lighter knocks lead to the loudest at about 0.15, just as the 0.16 scrape runs out.
        return Signal()
            .Add(Knock(dice, Plastic, 0.2f), 0.45f)
            .Add(attrito.LowPass(6000), 0.22f)
            .Add(Knock(dice, Plastic, 0.3f), 0.3f, About(dice, 0.06f, 0.25f))
            .Add(Knock(dice, Plastic, 0.5f), 1, About(dice, 0.15f));
    });
}

}  // namespace Toys::Cubo
