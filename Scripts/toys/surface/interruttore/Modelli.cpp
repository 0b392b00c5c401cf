/*
 * Builds the meshes of the switch and its lamp out of lathed profiles, extrusions, boxes and
 * tubes. A lathe profile lists pairs of radius and height, and Sporgente tips the round pieces so
 * that their height points out of the wall. Each model is returned as one mesh, placed about its
 * own origin for the scene to position.
 */
#include "Scripts/toys/surface/interruttore/Modelli.h"

#include "Art/Palette.h"

namespace Toys::Interruttore {

using namespace Art;
using namespace Art::Shapes;

namespace {

/// Lathes turn about +y; this lays one on the wall, facing the room.
MeshData Sporgente(MeshData mesh, Vec2 posizione, float z = 0) {
    // Turning by -90 degrees about x takes +y to -z, so a profile's height becomes its distance
    // out from the wall.
    return Placed(std::move(mesh), {posizione, z}, {-90, 0, 0});
}

}  // namespace

MeshData ModelloPlacca() {
    const MeshData placca =
        Moved(Extrude(RoundedRectangle(misuraPlacca, 0.2f), spessorePlacca, 0.07f),
              {0, 0, -spessorePlacca / 2});
    constexpr float rialzo = 0.07f;
    // Twice as thick as its rise and centred on the plate's face at -0.16, so it runs from -0.09
    // to -0.23 with its back half sunk in the plate.
    const MeshData cuscino =
        Moved(Extrude(RoundedRectangle({1.0f, 1.25f}, 0.3f), rialzo * 2, rialzo),
              {0, 0, -spessorePlacca});
    // Starts at -0.22, which is 0.01 inside the cushion's front, so no gap shows round its foot.
    const MeshData borchia =
        Sporgente(Lathe({{0.3f, 0}, {0.3f, 0.03f}, {0.22f, 0.09f}, {0.1f, 0.13f}, {0, 0.14f}}), {},
                  -spessorePlacca - rialzo + 0.01f);
    return Occluded(Combine({placca, cuscino, borchia}));
}

MeshData ModelloVite() {
    const MeshData testa =
        Sporgente(Lathe({{0.1f, 0}, {0.1f, 0.015f}, {0.07f, 0.045f}, {0, 0.055f}}), {});
    // The slot is a dark bar, not a cut: it spans -0.03 to -0.06, just beyond the dome's top at
    // -0.055.
    const MeshData taglio =
        Painted(Moved(RoundedBox({0.15f, 0.026f, 0.03f}, 0.01f, 0.5f), {0, 0, -0.045f}),
                Color::Hex(0x5B4A35));
    return Combine({testa, taglio});
}

MeshData ModelloLeva() {
    return Lathe({{0.075f, 0},
                  {0.08f, 0.05f},
                  {0.068f, 0.4f},
                  {0.1f, 0.72f},
                  {0.115f, 0.8f},
                  {0.08f, lunghezzaLeva - 0.02f},
                  {0, lunghezzaLeva}});
}

MeshData ModelloApplique() {
    const MeshData rosone = Sporgente(
        Lathe({{0.32f, 0}, {0.32f, 0.04f}, {0.25f, 0.1f}, {0.08f, 0.16f}, {0, 0.17f}}), {});
    // Begins at -0.1, within the rose's depth of 0.17, so that the joint is hidden.
    const MeshData braccio = Tube({{0, 0, -0.1f}, {0, 0.15f, -0.55f}, {0, 0.55f, -0.75f}}, 0.05f);
    const MeshData portalampada = Moved(Cylinder(0.09f, 0.22f), {0, 0.62f, -0.75f});
    return Combine({rosone, braccio, portalampada});
}

MeshData ModelloParalume() {
    // A tapered drum of cloth, gathered in soft pleats, with a rolled hem at each end.
    constexpr int pieghe = 26;
    // The profile climbs the outside, crosses the top and comes down 0.02 further in, which gives
    // the cloth a thickness.
    const MeshData tela = Lathe({{0.6f, -0.4f},
                                 {0.6f, -0.4f},
                                 {0.42f, 0.4f},
                                 {0.42f, 0.4f},
                                 {0.4f, 0.4f},
                                 {0.4f, 0.4f},
                                 {0.58f, -0.38f},
                                 {0.58f, -0.38f}},
                                1.5f);
    return Deformed(tela, [](Vec3 p) {
        // The radius swells and shrinks by 2.5%, or 0.015 at the wide end. The number of pleats
        // must be whole, or the wave would break where atan2 jumps from pi to -pi.
        const float piega = 1 + 0.025f * std::cos(std::atan2(p.z, p.x) * pieghe);
        return Vec3(p.x * piega, p.y, p.z * piega);
    });
}

}  // namespace Toys::Interruttore
