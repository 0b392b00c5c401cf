#include "Scripts/toys/surface/stilografica/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Stilografica {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// Where the parts meet, up the pen from the point.
constexpr float fineGrip = 1.2f, fineCorpo = 4.3f;
constexpr float raggioCorpo = 0.17f;
constexpr Color inchiostroNero = Color::Hex(0x17161A);

/// One half of the nib, outside the slit; `lato` is -1 or +1.
Outline MezzoPennino(float lato) {
    constexpr float meta = 0.006f;
    Outline mezzo;
    for (const Vec2& p : {Vec2(meta, 0.02f), Vec2(0.05f, 0.2f), Vec2(0.125f, 0.5f),
                          Vec2(0.13f, 0.68f), Vec2(0.11f, 0.82f), Vec2(meta, 0.82f)})
        mezzo.push_back({lato * p.x, p.y});
    if (lato > 0) std::reverse(mezzo.begin(), mezzo.end());
    return mezzo;
}

}  // namespace

MeshData ModelloCorpo(Color lacca) {
    const MeshData grip =
        Lathe({{0.075f, 0.7f}, {0.105f, 0.82f}, {0.11f, 1.0f}, {0.125f, fineGrip}});
    const MeshData corpo = Lathe({{0.14f, fineGrip + 0.02f},
                                  {raggioCorpo, fineGrip + 0.2f},
                                  {raggioCorpo + 0.01f, 2.8f},
                                  {raggioCorpo - 0.005f, fineCorpo - 0.2f},
                                  {0.12f, fineCorpo},
                                  {0, fineCorpo + 0.04f}});
    const MeshData alimentatore =
        Moved(Scaled(Capsule(0.065f, 0.75f), {1, 1, 0.55f}), {0, 0.6f, -0.045f});
    return Combine({Painted(Combine({grip, alimentatore}), inchiostroNero), Painted(corpo, lacca)});
}

MeshData ModelloOro() {
    // The halves bow over the feed like a piece of a tube, and the slit runs between them.
    // The nib is a few dozen pixels long: steps of a tenth of a unit bow it smoothly.
    const auto curva = [](Vec3 p) { return Vec3(p.x, p.y, p.z - 1.6f * p.x * p.x); };
    MeshData pennino;
    for (const float lato : {-1.0f, 1.0f})
        Append(pennino,
               Deformed(Subdivided(Extrude(MezzoPennino(lato), 0.012f, 0.004f), 0.12f), curva));
    const MeshData foro =
        Painted(Placed(Cylinder(0.022f, 0.02f), {0, 0.5f, 0.008f}, {90, 0, 0}), inchiostroNero);
    const float r = raggioCorpo;
    const MeshData anello = Moved(Cylinder(r + 0.012f, 0.07f, 0.01f), {0, fineGrip + 0.05f, 0});
    const MeshData anelloAlto =
        Moved(Cylinder(r + 0.008f, 0.05f, 0.01f), {0, fineCorpo - 0.35f, 0});
    // The clip hangs from near the end, down the side away from the nib's face.
    const MeshData clip =
        Moved(RoundedBox({0.07f, 1.3f, 0.04f}, 0.02f), {0, fineCorpo - 0.9f, -r - 0.03f});
    const MeshData pallina = Moved(Sphere(0.04f), {0, fineCorpo - 1.53f, -r - 0.04f});
    return Combine(
        {Painted(Combine({pennino, anello, anelloAlto, clip, pallina}), Colors::white), foro});
}

MeshData ModelloSottomano(Vec2 dimensioni) {
    const Outline bordo = RoundedRectangle(dimensioni, 0.25f);
    return Placed(Extrude(bordo, 0.06f, 0.025f), {0, 0.03f, 0}, {90, 0, 0});
}

}  // namespace Toys::Stilografica
