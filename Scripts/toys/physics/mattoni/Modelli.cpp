#include "Scripts/toys/physics/mattoni/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Mattoni {
namespace {

using namespace Art;
using namespace Shapes;

constexpr float xPaletto = 8.9f;
constexpr float zPaletto = -1.5f;
constexpr Vec3 disteso{90, 0, 0};

MeshData Disco(float raggio, float spessore, Vec3 centro, Color colore) {
    return Painted(Placed(Cylinder(raggio, spessore, softEdge, 0.7f), centro, disteso), colore);
}

}  // namespace

MeshData ModelloMattone() {
    constexpr float x = misureMattone.x / 2, z = misureMattone.z / 2;
    Figure pianta{{{-x, -z}, {x, -z}, {x, z}, {-x, z}}};
    for (const float foro : {-1.45f, 0.0f, 1.45f}) pianta.push_back(Circle(0.44f, {foro, 0}, 0.3f));
    MeshData mattone = Turned(Extrude(pianta, misureMattone.y, 0.12f, 0.25f), disteso);
    for (Vertex& vertice : mattone.vertices) {
        const Vec3 p = vertice.position;
        const bool nelForo = std::abs(p.x) < 2 && std::abs(p.z) < 0.5f;
        if (nelForo && std::abs(vertice.normal.y) < 0.3f) vertice.color = Color::Hex(0xA89890);
    }
    return mattone;
}

MeshData ModelloMalta() {
    const MeshData filone = RoundedBox({2 * cella.x, 2.8f, cella.z + 0.3f}, 0.9f, 0.6f);
    return Roughened(Subdivided(filone, 0.8f), 0.22f, 1.3f);
}

MeshData ModelloLama() {
    const Outline foglia = RoundCorners({{0, 4.8f}, {-1.9f, 0.7f}, {0, -0.2f}, {1.9f, 0.7f}}, 0.4f);
    return Combine({Placed(Extrude(foglia, 0.12f, 0.05f), {0, -0.8f, 1.2f}, disteso),
                    Tube({{0, -0.78f, 2.6f}, {0, -0.65f, 1.5f}, {0, 0.2f, 1.2f}, {0, 0.45f, 0}},
                         0.16f, {.detail = 0.5f}),
                    Disco(0.36f, 0.5f, {0, 0.45f, 0.2f}, {})});
}

MeshData ModelloManico() {
    const MeshData manico =
        Lathe({{0, -3.2f}, {0.48f, -2.9f}, {0.56f, -1.9f}, {0.38f, -0.6f}, {0.36f, 0}}, 0.6f);
    return Placed(manico, {0, 0.45f, 0}, disteso);
}

MeshData ModelloTelecomando() {
    constexpr Color scuro = Color::Hex(0x3B5563);
    const MeshData tacca =
        Painted(Moved(RoundedBox({0.5f, 0.42f, 0.1f}, 0.04f, 0.2f), {0, 1.86f, -0.16f}), scuro);
    MeshData telecomando = Combine({
        Painted(Moved(RoundedBox({5.4f, 7.6f, 1.5f}, 0.7f), {0, 0.5f, 0.75f}), Palette::sky),
        Disco(2.2f, 0.34f, {}, Palette::butter),
        Radial(tacca, 12, Axis::forward),
        Disco(1.56f, 0.6f, {}, scuro),
        Disco(0.34f, 0.3f, {-1.5f, 3.1f, 0}, Palette::sage.Lighter(0.3f)),
        Painted(Moved(Cylinder(0.36f, 0.7f, softEdge, 0.5f), {1.5f, 4.5f, 0.75f}), scuro),
        Painted(Moved(Cylinder(0.12f, 3, softEdge, 0.4f), {1.5f, 6, 0.75f}), Palette::white),
        Painted(Moved(Sphere(0.36f, 0.4f), {1.5f, 7.5f, 0.75f}), Palette::coral),
    });
    for (const float y : {2.8f, 3.1f, 3.4f}) {
        const MeshData fessura = RoundedBox({2.2f, 0.13f, 0.1f}, 0.05f, 0.2f);
        Append(telecomando, Painted(Moved(fessura, {0.7f, y, 0}), scuro));
    }
    return telecomando;
}

MeshData ModelloBottone() {
    return Turned(Lathe({{1.35f, 0}, {1.35f, 0.7f}, {1.1f, 1.05f}, {0, 1.25f}}), -disteso);
}

MeshData ModelloSabbia() {
    const Vec2 centro = cortile.Centre();
    return Moved(Plane(cortile.Size()), {centro.x, 0.03f, centro.y});
}

MeshData ModelloAssi() {
    const Vec2 misure = cortile.Size(), centro = cortile.Centre();
    const Figure cornice{RoundedRectangle(misure + 1.0f, 1, {}, 0.5f),
                         RoundedRectangle(misure - 0.2f, 0.4f, {}, 0.5f)};
    MeshData assi =
        Placed(Extrude(cornice, 0.9f, 0.16f, 0.6f), {centro.x, 0.15f, centro.y}, disteso);
    for (const float x : {-xPaletto, xPaletto}) {
        const MeshData paletto =
            Moved(RoundedBox({0.5f, 15, 0.5f}, 0.12f, 0.4f), {x, 7.5f, zPaletto});
        Append(assi, Striped(paletto, 14, 15.1f, Palette::coral));
    }
    return assi;
}

MeshData ModelloFilo() {
    const MeshData nodo = Moved(RoundedBox({0.66f, 0.24f, 0.66f}, 0.11f, 0.3f), {xPaletto, 0, 0});
    const MeshData filo = Turned(Cylinder(0.055f, 2 * xPaletto, 0, 0.3f), {0, 0, 90});
    return Moved(Combine({Radial(nodo, 2), filo}), {0, 0, zPaletto});
}

MeshData ModelloSteccato() {
    constexpr int stecche = 7;
    const Outline sagoma{{-0.75f, 0}, {0.75f, 0}, {0.75f, 6}, {0, 7}, {-0.75f, 6}};
    const MeshData stecca = Extrude(sagoma, 0.3f, 0.12f, 0.2f);
    MeshData steccato;
    for (int i = -stecche / 2; i <= stecche / 2; ++i)
        Append(steccato, Moved(stecca, {i * campata / stecche, -0.3f, 0}));
    for (const float y : {1.6f, 4.6f})
        Append(steccato, Moved(RoundedBox({campata, 0.7f, 0.3f}, 0.08f, 0.2f), {0, y, 0.3f}));
    return steccato;
}

MeshData ModelloCespuglio() {
    return Kept("cespuglio", [] {
        constexpr Color verde = Color::Hex(0x7DB88A);
        Dice dice(3);
        Clay chioma;
        chioma.Add(Solid::Ball({0, 2.6f, 0}, 3), verde.Darker(0.1f));
        MeshData fiori;
        for (int i = 0; i < 16; ++i) {
            const float quota = 1 - (i + 0.5f) / 13;
            const Vec2 giro = Direction(137.5f * i) * std::sqrt(1 - quota * quota);
            const Vec3 verso(giro.x, quota, giro.y), centro = Vec3(0, 2.6f, 0) + verso * 2.3f;
            const float raggio = dice.Range(1.2f, 1.6f);
            chioma.Add(Solid::Ball(centro, raggio), verde.Lighter(dice.Range(0.0f, 0.16f)), 0.3f);
            if (giro.y > 0.5f) continue;
            const Vec3 posto = centro + Normalized(verso + dice.InsideSphere() * 0.4f) * raggio;
            Append(fiori, Painted(Moved(Sphere(0.24f, 0.24f), posto),
                                  i % 2 ? Palette::rose.Lighter(0.3f) : Palette::white));
        }
        return Combine({chioma.Build(0.55f), fiori});
    });
}

MeshData ModelloCielo() {
    constexpr Vec2 misure{160, 40};
    MeshData cielo = Painted(Moved(Grid(misure, {1, 8}), {0, misure.y / 2, 0}), [](Vec3 punto) {
        return Lerp(Color::Hex(0xE9F0E4), Color::Hex(0xAAD5E2), punto.y / 15);
    });
    const MeshData nuvola = Painted(
        Fill(SvgPath(
            "M-24 0A8 8 0 0 1-22-16A12 12 0 0 1 1-22A10 10 0 0 1 18-15A7.5 7.5 0 0 1 21 0Z", 0.1f)),
        Palette::white);
    // Place and size.
    for (const Vec3& posa : {Vec3(-7.5f, 8.5f, 1.1f), Vec3(4.5f, 6.8f, -0.75f), Vec3(1, 15, 0.9f),
                             Vec3(-21, 5, -0.9f), Vec3(20, 7.5f, 1.2f)}) {
        Append(cielo,
               Moved(Scaled(nuvola, {posa.z, std::abs(posa.z), 1}), {posa.x, posa.y, -0.2f}));
    }
    return cielo;
}

// The squelch of the bed, and two taps to settle the brick.
Clips SuoniPosa() {
    using namespace Sounds;
    return Variants("posa", [](Dice& dice) {
        return Knock(dice, Stone, 0.7f)
            .Add(Crackle(dice, 0.16f, 900)
                     .BandPass(Glide(1500, 600, 0.1f), 2)
                     .Decay(0.2f)
                     .UnitPeak(),
                 0.35f)
            .Add(Knock(dice, Ceramic, 0.6f).Decay(0.12f), 0.35f, About(dice, 0.13f))
            .Add(Knock(dice, Ceramic, 0.6f).Decay(0.12f), 0.25f, About(dice, 0.24f, 0.04f));
    });
}

// Grit dragged under a thin blade.
Clips SuoniCazzuola() {
    using namespace Sounds;
    return Variants("cazzuola", [](Dice& dice) {
        constexpr float durata = 0.36f;
        const Signal sabbia = Crackle(dice, durata, 2600).UnitRms();
        return Rush(dice, durata)
            .BandPass(Glide(700, About(dice, 1500), 0.25f), 1.2f)
            .UnitRms()
            .Add(Signal(sabbia).BandPass(2800, 0.9f).UnitRms(), 0.7f)
            .Add(Signal(sabbia).Resonate({{1870, 0.08f}, {3120, 0.06f}, {4650, 0.04f}}).UnitRms(),
                 0.3f)
            .Gain(Swell(0.16f, durata));
    });
}

}  // namespace Toys::Mattoni
