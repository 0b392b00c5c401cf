/*
 * Generates the meshes of a potter's wheel: the clay, the turning head and the basin with its
 * body. The clay is a profile swept round the y axis, and each of its rings gets two blend shapes,
 * one squeezing and one widening. Base and shapes go through the same `Argilla` call, so their
 * vertices correspond one to one, which blending needs.
 */
#include "Scripts/toys/surface/tornio/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Tornio {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float spessore = 0.16f;
constexpr float fondoInterno = 0.5f;
constexpr float spazioAnelli = (cimaArgilla - fondoArgilla) / anelli;

/// The thrown cylinder before any shaping, as (radius, height) from the outside foot, over the lip
/// and down the inside to the middle of the floor.
Vec2 Profilo(float v) {
    const float alto = cimaArgilla - fondoArgilla, dentro = cimaArgilla - fondoInterno;
    // Outer wall, lip, inner wall and floor laid end to end. The final 1 is the floor, measured as
    // a fraction of its radius, so v = 1 ends at the centre.
    const float lunghezza = alto + spessore + dentro + 1;
    float l = v * lunghezza;
    const auto raggio = [](float y) { return 1.0f - 0.07f * InverseLerp(fondoArgilla, cimaArgilla, y); };
    if (l <= alto) {
        const float y = fondoArgilla + l;
        return {raggio(y), y};
    }
    l -= alto;
    if (l <= spessore) {
        // The rounded lip.
        const float a = pi * l / spessore;
        // Starts at the outer wall's radius and ends `spessore` further in, so it meets both walls
        // without a step; halfway it is 0.08 in and 0.06 up.
        return {raggio(cimaArgilla) - spessore * (0.5f - 0.5f * std::cos(a)),
                cimaArgilla + 0.06f * std::sin(a)};
    }
    l -= spessore;
    if (l <= dentro) {
        const float y = cimaArgilla - l;
        return {raggio(y) - spessore, y};
    }
    l -= dentro;
    return {(raggio(fondoInterno) - spessore) * (1 - l), fondoInterno};
}

/// The clay with `spostamento` added to the radius at each height, and never thinner than a finger.
MeshData Argilla(const std::function<float(float)>& spostamento) {
    return Surface({40, 90}, [&](Vec2 uv) {
        const Vec2 p = Profilo(uv.y);
        // Below a radius of 0.25 the shift fades, to 40% at 0.1, and a point on the axis stays
        // there, keeping the floor closed.
        const float r = p.x > 0 ? std::max(0.12f, p.x + spostamento(p.y) * std::min(1.0f, p.x * 4)) : 0;
        const Vec2 giro = Direction(360 * uv.x);
        return Vec3(giro.x * r, p.y, giro.y * r);
    });
}

float Campana(float y, int anello) {
    // The bell is 1 at its own ring, about 0.25 at the next and 0.004 two away, so neighbouring
    // rings blend smoothly.
    const float scarto = (y - AltezzaAnello(anello)) / (spazioAnelli * 0.85f);
    return std::exp(-scarto * scarto);
}

}  // namespace

float AltezzaAnello(int anello) {
    // Rings sit mid-band: the first is half a spacing above the foot, the last half a spacing
    // below the top.
    return fondoArgilla + (anello + 0.5f) * spazioAnelli;
}

MeshPtr ModelloArgilla() {
    MeshPtr argilla = Mesh::Create(Argilla([](float) { return 0.0f; }));
    for (int anello = 0; anello < anelli; ++anello) {
        // Shapes hold whole vertex positions, not offsets, and alternate: ring 3 has indices 6 and
        // 7. At full squeeze the outer wall would reach 1 - 1.1 = -0.1 at most, so the 0.12
        // minimum in `Argilla` takes over.
        argilla->blendShapes.push_back(
            {"Stringi" + std::to_string(anello),
             Argilla([=](float y) { return -1.1f * Campana(y, anello); }).vertices});
        argilla->blendShapes.push_back(
            {"Allarga" + std::to_string(anello),
             Argilla([=](float y) { return 1.5f * Campana(y, anello); }).vertices});
    }
    return argilla;
}

MeshData ModelloTesta() {
    const MeshData testa = Painted(Moved(Cylinder(raggioTesta, 0.3f, 0.08f, 1.5f), {0, -0.15f, 0}),
                                   Color::Hex(0x9AA5AE));
    // Deep enough to hide the clay that has been lowered into it.
    const MeshData gonna =
        Painted(Moved(Cylinder(raggioTesta - 0.12f, 0.75f, 0.04f, 1.5f), {0, -0.62f, 0}),
                Color::Hex(0x6F7B84));
    return Combine({testa, gonna});
}

MeshData ModelloBacinella() {
    // Runs out along the underside, up to the rim and back down inside, leaving a hole of radius
    // 0.5 in the middle.
    const MeshData bacinella = Lathe({{0.5f, -0.9f},
                                      {2.7f, -0.9f},
                                      {2.8f, -0.4f},
                                      {2.9f, -0.2f},
                                      {2.78f, -0.2f},
                                      {2.66f, -0.45f},
                                      {2.55f, -0.75f},
                                      {0.5f, -0.75f}});
    const MeshData corpo =
        Moved(RoundedBox({3.6f, 1.6f, 3.6f}, 0.3f), {0, -1.75f, 0});
    return Combine({Painted(bacinella, Palette::sky), Painted(corpo, Color::Hex(0x5E8FA0))});
}

}  // namespace Toys::Tornio
