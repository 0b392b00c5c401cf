#include "Scripts/toys/physics/mattoni/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Mattoni {
namespace {

using namespace Art;
using namespace Shapes;

constexpr Vec3 disteso{90, 0, 0};

MeshData Disco(float raggio, float spessore, Vec3 centro, Color colore, float dettaglio = 0.55f) {
    return Painted(Placed(Cylinder(raggio, spessore, softEdge, dettaglio), centro, disteso),
                   colore);
}

}  // namespace

MeshData ModelloMattone() {
    // Two steps to each arris round it as smoothly as more would at this size, for a tenth of the
    // triangles: eighteen bricks are drawn, and drawn again into the shadows.
    return RoundedBox(misureMattone, 0.3f, 0.34f);
}

MeshData ModelloGiunto() {
    // The bed below the brick and its half of the head joint at either end: the bed above is the
    // next brick's, and the other half of a joint its neighbour's, so that the ends of the wall
    // stay clean. They show as thin lines, too thin for rounded edges to be seen.
    constexpr float fondo = -misureMattone.y / 2 - giunto, cima = misureMattone.y / 2 - 0.08f;
    constexpr float mezzaTesta = 0.24f;
    const MeshData letto = RoundedBox({cella.x, 3 * giunto, profonditaGiunto}, 0);
    const MeshData testa = RoundedBox({mezzaTesta, cima - fondo, profonditaGiunto}, 0);
    return Combine({Moved(letto, {0, fondo + giunto / 2, 0}),
                    Radial(Moved(testa, {(cella.x - mezzaTesta) / 2, (cima + fondo) / 2, 0}), 2)});
}

MeshData ModelloLetto() {
    constexpr Vec3 misure{misureMattone.x - 0.3f, 0.34f, profonditaGiunto};
    // It stands a little proud of the row below, as a bed does before the brick is pressed in.
    constexpr float fondo = -misureMattone.y / 2 - giunto - 0.12f;
    const MeshData letto = Subdivided(RoundedBox(misure, 0.14f, 0.34f), 1.2f);
    return Moved(Roughened(letto, 0.06f, 0.6f), {0, fondo + misure.y / 2, 0});
}

MeshData ModelloMalta() {
    const MeshData filone = RoundedBox({2 * cella.x, 2.8f, cella.z + 0.3f}, 0.9f, 0.5f);
    return Roughened(Subdivided(filone, 1.2f), 0.22f, 1.3f);
}

MeshData ModelloLama() {
    const Outline foglia = RoundCorners({{0, 4.8f}, {-1.9f, 0.7f}, {0, -0.2f}, {1.9f, 0.7f}}, 0.4f);
    return Combine({Placed(Extrude(foglia, 0.12f, 0.05f, 0.5f), {0, -0.8f, 1.2f}, disteso),
                    Tube({{0, -0.78f, 2.6f}, {0, -0.65f, 1.5f}, {0, 0.2f, 1.2f}, {0, 0.45f, 0}},
                         0.16f, {.detail = 0.35f}),
                    Disco(0.36f, 0.5f, {0, 0.45f, 0.2f}, {}, 0.4f)});
}

MeshData ModelloManico() {
    const MeshData manico =
        Lathe({{0, -3.2f}, {0.48f, -2.9f}, {0.56f, -1.9f}, {0.38f, -0.6f}, {0.36f, 0}}, 0.45f);
    return Placed(manico, {0, 0.45f, 0}, disteso);
}

MeshData ModelloTelecomando() {
    constexpr Color gomma = Color::Hex(0x33424C);
    constexpr Vec2 misure{5.4f, 7.8f};
    const auto guscio = [&](float allargo, float spessore, float smusso, float z, Color colore) {
        const Outline sagoma = RoundedRectangle(misure + allargo, 1.5f + allargo / 2, {0, 0.6f});
        return Painted(Moved(Extrude(sagoma, spessore, smusso, 0.5f), {0, 0, z}), colore);
    };
    const MeshData tacca =
        Painted(Moved(RoundedBox({0.62f, 0.36f, 0.1f}, 0), {0, 1.98f, -0.2f}), gomma);
    MeshData telecomando = Combine({
        guscio(0, 1.9f, 0.75f, 1.05f, Palette::butter),
        // A rubber band round its sides, for a grip that does not slip.
        guscio(0.34f, 0.8f, 0.34f, 1.25f, gomma),
        Disco(2.55f, 0.36f, {0, 0, 0.02f}, gomma),
        Disco(2.3f, 0.42f, {}, Palette::butter.Lighter(0.2f)),
        Radial(tacca, 12, Axis::forward),
        Disco(1.9f, 0.5f, {}, gomma),
        Disco(0.3f, 0.3f, {-1.6f, 3.25f, 0}, Color::Hex(0x7FE08F), 0.3f),
        Painted(Moved(Cylinder(0.42f, 0.9f, softEdge, 0.5f), {1.6f, 4.65f, 1.05f}), gomma),
        Painted(Moved(Cylinder(0.1f, 3.1f, softEdge, 0.4f), {1.6f, 6.4f, 1.05f}), Palette::white),
        Painted(Moved(Sphere(0.34f, 0.4f), {1.6f, 7.95f, 1.05f}), Palette::coral),
    });
    for (const float y : {2.95f, 3.25f, 3.55f}) {
        const MeshData fessura = RoundedBox({2.0f, 0.13f, 0.1f}, 0);
        Append(telecomando, Painted(Moved(fessura, {0.8f, y, 0}), gomma));
    }
    for (const float x : {-1.9f, 1.9f}) {
        Append(telecomando,
               Disco(0.16f, 0.12f, {x, -2.65f, 0.02f}, Palette::white.Darker(0.3f), 0.3f));
    }
    return Occluded(telecomando);
}

MeshData ModelloGhiera() {
    return Placed(Scaled(Torus(1.72f, 0.2f, 0.45f), {1, 1.3f, 1}), {0, 0, -0.2f}, -disteso);
}

MeshData ModelloBottone() {
    return Turned(
        Lathe({{1.45f, 0}, {1.5f, 0.5f}, {1.42f, 0.82f}, {1.1f, 1.1f}, {0.55f, 1.24f}, {0, 1.27f}},
              0.6f),
        -disteso);
}

MeshData ModelloProfili(float base, int righe) {
    constexpr float raggio = 0.3f, interrato = 0.6f;
    // The rods stand before the wall, so from the camera the far edge of its top looks higher than
    // a rod of the wall's height: this much more keeps them above it.
    const float cima = base + righe * cella.y + 2.6f;
    const auto tratto = [&](float da, float a, float smusso, Color colore) {
        return Painted(Moved(Cylinder(raggio, a - da, smusso, 0.3f), {0, (da + a) / 2, 0}), colore);
    };
    // One piece to a band, so that the bands are sharp for few triangles. Coral for the first row
    // and every other one, so that the rows left to lay can be counted on a rod.
    MeshData profilo = tratto(-interrato, base, 0, Palette::white);
    for (int riga = 0; riga < righe; ++riga) {
        const float da = base + riga * cella.y;
        Append(profilo, tratto(da, da + cella.y, 0, riga % 2 ? Palette::white : Palette::coral));
    }
    Append(profilo, tratto(base + righe * cella.y, cima, 0.12f, Palette::white));
    // The sand heaped round its foot.
    Append(profilo, Painted(Scaled(Sphere(0.75f, 0.3f), {1, 0.3f, 1}), Color::Hex(0xE8D2AC)));
    profilo = Moved(profilo, {xProfilo, 0, zProfilo});
    return Occluded(Combine({profilo, Scaled(profilo, {-1, 1, 1})}));
}

MeshData ModelloFilo() {
    MeshData nodo;
    for (const float y : {-0.05f, 0.05f}) {
        Append(nodo, Moved(Torus(0.4f, 0.05f, 0.25f), {xProfilo, y, zProfilo}));
    }
    const MeshData filo =
        Placed(Cylinder(0.05f, 2 * xProfilo, 0, 0.25f), {0, 0, zProfilo}, {0, 0, 90});
    return Painted(Combine({nodo, Scaled(nodo, {-1, 1, 1}), filo}), Palette::butter);
}

MeshData ModelloSabbia() {
    const Vec2 centro = cortile.Centre();
    return Moved(Plane(cortile.Size()), {centro.x, 0.03f, centro.y});
}

MeshData ModelloAssi() {
    const Vec2 misure = cortile.Size(), centro = cortile.Centre();
    const Figure cornice{RoundedRectangle(misure + 1.2f, 1, {}, 0.5f),
                         RoundedRectangle(misure - 0.2f, 0.4f, {}, 0.5f)};
    return Placed(Extrude(cornice, 0.9f, 0.22f, 0.6f), {centro.x, 0.15f, centro.y}, disteso);
}

MeshData ModelloBancale() {
    return Kept("bancale", [] {
        constexpr float tavola = 0.22f, luce = 0.3f;
        constexpr int tavole = 7;
        const float larghezza = (misureBancale.z - luce * (tavole - 1)) / tavole;
        Dice dice(8);
        MeshData bancale;
        for (int i = 0; i < tavole; ++i) {
            const float z = (i - (tavole - 1) / 2.0f) * (larghezza + luce);
            const MeshData asse = RoundedBox({misureBancale.x, tavola, larghezza}, 0.08f, 0.34f);
            Append(bancale, Painted(Moved(asse, {dice.Range(-0.1f, 0.1f), -tavola / 2, z}),
                                    Palette::white.Darker(dice.Range(0.0f, 0.12f))));
        }
        const float alto = misureBancale.y - tavola;
        for (const float x : {-6.9f, 0.0f, 6.9f}) {
            const MeshData traversa = RoundedBox({1.1f, alto, misureBancale.z - 0.4f}, 0.1f, 0.34f);
            Append(bancale, Painted(Moved(traversa, {x, -tavola - alto / 2, 0}),
                                    Palette::white.Darker(0.2f)));
        }
        return Occluded(bancale);
    });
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
