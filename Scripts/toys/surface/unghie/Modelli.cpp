#include "Scripts/toys/surface/unghie/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Unghie {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color pelle = Color::Hex(0xE9B796);
/// The finger's reach down the table and its half-width; it is flattened to this share in y.
constexpr float zPolso = -17, zPolpastrello = 2.0f, raggioDito = 2.25f, schiacciato = 0.74f;
constexpr float yAsse = 1.35f;

Clay Dito() {
    const Vec3 asse(0, yAsse / schiacciato, 0);
    const Solid giuntura = Solid::Limb({-2.4f, 0, 0}, {2.4f, 0, 0}, 0.05f);
    return std::move(
        Clay()
            .Add(Solid::Limb(asse + Vec3(0, 0, zPolso), asse + Vec3(0, 0, zPolpastrello),
                             raggioDito, raggioDito * 0.93f),
                 pelle)
            .Add(Solid::Ball(asse + Vec3(0, -0.45f, zPolpastrello - 0.3f), 1.95f), pelle, 0.6f)
            // The pad of the fingertip, and the joint behind the nail with its two creases.
            .Add(Solid::Ball(asse + Vec3(0, 0.1f, -6.6f), raggioDito * 1.04f), pelle, 1.4f)
            .Paint(giuntura.Moved(asse + Vec3(0, 2.25f, -6.2f)), pelle.Darker(0.16f), 0.12f)
            .Paint(giuntura.Moved(asse + Vec3(0, 2.25f, -6.75f)), pelle.Darker(0.12f), 0.12f)
            .Paint(Solid::Ball(asse + Vec3(0, 2.2f, centroUnghia.z), 2.2f), pelle.Lighter(0.05f),
                   1));
}

/// The nail's outline: a rounded rectangle whose corners are rounder at the tip.
float MezzaLarghezza(float v) {
    const float t = std::abs(2 * v - 1);
    const float esponente = v > 0.5f ? 2.6f : 4.0f;
    return dimensioniUnghia.x / 2 * std::pow(1 - std::pow(t, esponente), 1 / esponente);
}

/// Where the skin's top is under (x, z) of the finger, found by halving along y.
float CimaPelle(const Clay& dito, Vec2 punto) {
    float basso = 0, alto = 5;
    for (int i = 0; i < 13; ++i) {
        const float mezzo = (basso + alto) / 2;
        (dito.DistanceTo({punto.x, mezzo, punto.y}) < 0 ? basso : alto) = mezzo;
    }
    return basso * schiacciato;
}

}  // namespace

MeshData ModelloDito() {
    const Clay dito = Dito();
    MeshData mesh = Scaled(dito.Build(), {1, schiacciato, 1});
    // The fold of skin over the nail's root.
    Path piega;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 6.0f - 1;
        const float v = 0.015f + 0.09f * t * t * t * t;
        const float x = t * MezzaLarghezza(v) * 1.01f;
        const float z = centroUnghia.z - dimensioniUnghia.y / 2 + v * dimensioniUnghia.y;
        piega.push_back({x, CimaPelle(dito, {x, z}) + 0.02f, z - 0.04f});
    }
    Append(mesh, Painted(Tube(piega, 0.13f), pelle));
    return mesh;
}

MeshData ModelloUnghia() {
    const Clay dito = Dito();
    const auto punto = [&](Vec2 uv) {
        const float x = (2 * uv.x - 1) * MezzaLarghezza(uv.y);
        const float z = (uv.y - 0.5f) * dimensioniUnghia.y;
        // The free edge runs on past the fingertip instead of following it down.
        const float zPelle = std::min(z, 1.05f);
        const float y = CimaPelle(dito, {x, centroUnghia.z + zPelle}) + 0.07f -
                        0.18f * std::max(z - 1.05f, 0.0f);
        return Vec3(x, y, z);
    };
    MeshData piastra = Mapped(Surface({22, 28}, punto), [](Vec3 p) {
        return Vec2(p.x / dimensioniUnghia.x + 0.5f, p.z / dimensioniUnghia.y + 0.5f);
    });
    // A thin rim round the plate, so that its edge catches the light as a nail's does.
    const MeshData bordo = Surface({72, 1}, [&](Vec2 uv) {
        const float angolo = uv.x * 2 * pi;
        const float v = 0.5f + 0.5f * std::sin(angolo) * 0.999f;
        const Vec3 cima = punto({0.5f + 0.5f * std::cos(angolo) * 0.999f, v});
        return cima - Vec3(0, 0.09f * uv.y, 0);
    });
    Append(piastra, bordo);
    return piastra;
}

MeshData ModelloPennello(bool largo) {
    const float lunghezzaSetole = largo ? 1.3f : 1.5f;
    const MeshData tappo =
        Lathe({{0, 0}, {0.42f, 0.02f}, {0.46f, 0.15f}, {0.43f, 2.5f}, {0.36f, 2.66f}, {0, 2.7f}});
    const MeshData stelo = Cylinder(0.075f, 1.5f, 0.03f, 0.5f);
    // The broad brush is a flat fan of bristles, the fine one a pointed bundle.
    const MeshData setole =
        largo ? Lathe({{0, 0}, {0.3f, 0.06f}, {0.36f, 0.5f}, {0.2f, 1.2f}, {0, lunghezzaSetole}})
              : Lathe({{0, 0}, {0.05f, 0.2f}, {0.12f, 0.8f}, {0.1f, 1.4f}, {0, lunghezzaSetole}},
                      0.5f);
    const float baseStelo = lunghezzaSetole * 0.85f;
    const MeshData manico = Combine(
        {Painted(Moved(stelo, {0, baseStelo + 0.75f, 0}), Color::Hex(0xD8D8D8)),
         Painted(Moved(tappo, {0, baseStelo + 1.4f, 0}), largo ? Palette::ink : Palette::white)});
    return Turned(Sections({manico, largo ? Scaled(setole, {1, 1, 0.4f}) : setole}), {90, 0, 0});
}

MeshData ModelloGlitter() {
    const MeshData manico = Combine(
        {Painted(Moved(Cylinder(0.09f, 2.2f, 0.03f, 0.5f), {0, 1.4f, 0}), Color::Hex(0xE4C36A)),
         Painted(Moved(Lathe({{0, 0}, {0.3f, 0.05f}, {0.34f, 2.9f}, {0, 3.05f}}), {0, 2.4f, 0}),
                 Palette::lavender)});
    const MeshData spugna = Moved(Ellipsoid({0.36f, 0.42f, 0.36f}, 0.6f), {0, 0.38f, 0});
    return Turned(Sections({manico, spugna}), {90, 0, 0});
}

MeshData ModelloBoccetta() {
    const MeshData tappo = Painted(
        Moved(
            Lathe({{0, 0}, {0.5f, 0.02f}, {0.52f, 0.2f}, {0.48f, 2.2f}, {0.4f, 2.36f}, {0, 2.4f}}),
            {0, 1.85f, 0}),
        Palette::ink);
    const MeshData vetro = Lathe({{0, 0},
                                  {1.05f, 0.02f},
                                  {1.15f, 0.2f},
                                  {1.15f, 1.3f},
                                  {0.7f, 1.8f},
                                  {0.52f, 1.9f},
                                  {0, 1.9f}});
    const MeshData smalto = Lathe({{0, 0.12f}, {1.06f, 0.14f}, {1.06f, 1.2f}, {0, 1.2f}});
    return Sections({tappo, vetro, smalto});
}

}  // namespace Toys::Unghie
