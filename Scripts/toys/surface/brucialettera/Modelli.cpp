/*
 * Builds the meshes of the desk from outlines, boxes and simple solids, with the colours painted
 * into most of them. Flat pieces go through one helper that lays a card down at a given height,
 * and the box calls on the match model to fill its drawer. The sheet alone is a height field,
 * computed point by point.
 */
#include "Scripts/toys/surface/brucialettera/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::BruciaLettera {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// A piece of card lying with its middle at height `y`.
MeshData Cartoncino(const Outline& figura, float y, float spessore, Color colore) {
    // The outline is drawn upright in x and y; the quarter turn about x lays it flat, its y
    // running along z.
    return Painted(Placed(Extrude(figura, spessore, spessore / 2.5f, 0.5f), {0, y, 0}, {90, 0, 0}),
                   colore);
}

MeshData Cassetto() {
    const Vec2 pianta(dimensioniScatola.x - 0.06f, dimensioniScatola.z - 0.08f);
    // Two outlines, one inside the other, leave a ring for the walls. The inner is 0.09 smaller in
    // all, so each wall is 0.045 thick.
    const Figure pareti{RoundedRectangle(pianta, 0.03f), RoundedRectangle(pianta - 0.09f, 0.02f)};
    MeshData cassetto = Combine(
        {Painted(Placed(Extrude(pareti, 0.32f, 0.015f, 0.4f), {0, 0.18f, 0}, {90, 0, 0}),
                 Palette::white),
         Cartoncino(RoundedRectangle(pianta - 0.04f, 0.02f), 0.1f, 0.05f, Color::Hex(0x8A7358))});
    for (int i = 0; i < 5; ++i) {
        // i * i % 3 gives 0, 1, 1, 0, 1, so the heads lie a little unevenly, at x = 0.55 or 0.5.
        // The half turn points the sticks back into the drawer.
        const Vec3 posto(0.55f - 0.05f * (i * i % 3), 0.25f, 0.165f * (i - 2));
        Append(cassetto, Placed(Scaled(ModelloFiammifero(zolfo), 0.85f), posto, {0, 180, 0}));
    }
    return cassetto;
}

}  // namespace

MeshData ModelloFoglio() {
    return HeightField(dimensioniFoglio, {10, 72}, [](Vec2 p) {
        const float terzo = dimensioniFoglio.y / 3;
        // A zigzag from 0 to 1 over each third of the length. With 7 / 3 = 2.33, p.y = -3.5 gives
        // 0, -1.17 gives 1, 1.17 gives 0 and 3.5 gives 1: one crease stands up and the other
        // touches down.
        const float pieghe = PingPong(p.y + 1.5f * terzo, terzo) / terzo;
        return 0.2f * pieghe + 0.1f * pieghe * pieghe + 0.012f * p.x * p.x;
    });
}

MeshData ModelloFiammifero(Color capocchia) {
    return Combine({Painted(Moved(RoundedBox({1.4f, 0.085f, 0.085f}, 0.02f, 0.4f), {0.7f, 0, 0}),
                            Palette::lightWood.Lighter(0.2f)),
                    Painted(Ellipsoid({0.135f, 0.085f, 0.085f}, 0.4f), capocchia)});
}

MeshData ModelloScatola() {
    const Vec3 centro(0, dimensioniScatola.y / 2, 0);
    // Lower and shorter than the box but 1.5% deeper, so the strip shows on the two long sides
    // alone, standing out by about 0.008.
    const Vec3 striscia = dimensioniScatola * Vec3(0.88f, 0.62f, 1.015f);
    return Combine({Painted(Moved(RoundedBox(dimensioniScatola, 0.04f), centro), Palette::coral),
                    Painted(Moved(RoundedBox(striscia, 0.01f, 0.4f), centro), Color::Hex(0x6B4034)),
                    Moved(Cassetto(), {0.68f, 0, 0})});
}

MeshData ModelloBusta() {
    const Color carta = Color::Hex(0xE9CFA3);
    const Vec2 m(1.45f, 0.85f);
    // The pocket rises to 0.2 and the flap comes down to -0.3, so they overlap and leave no gap
    // between them.
    const Outline tasca = RoundCorners({{-m.x, -m.y}, {m.x, -m.y}, {0, 0.2f}}, 0.05f);
    const Outline lembo = RoundCorners({{m.x, m.y}, {-m.x, m.y}, {0, -0.3f}}, 0.06f);
    const MeshData cera = Revolve(
        {{0.3f, 0}, {0.29f, 0.08f}, {0.22f, 0.09f}, {0.2f, 0.04f}, {0, 0.04f}}, 0.03f, 0.6f);
    const MeshData sigillo =
        Combine({Roughened(cera, 0.02f, 0.25f), Cartoncino(Heart(0.24f), 0.05f, 0.06f, {})});
    // Heights are stacked: the flap has its middle at 0.09 and is 0.05 thick, so its top is at
    // 0.115, where the seal sits.
    return Combine(
        {Cartoncino(RoundedRectangle(2.0f * m, 0.05f), 0.03f, 0.06f, carta.Darker(0.06f)),
         Cartoncino(tasca, 0.06f, 0.04f, carta),
         Cartoncino(lembo, 0.09f, 0.05f, carta.Lighter(0.22f)),
         Painted(Moved(sigillo, {0, 0.115f, -0.16f}), Color::Hex(0xC4524A))});
}

}  // namespace Toys::BruciaLettera
