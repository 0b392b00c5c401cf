/*
 * Builds the pad, its coil and the pencil as meshes, from the sheet's size and height and the
 * pencil's length in the header. The pad and the coil share XAnello and `rientroFori`, which keeps
 * each ring in its hole. The pencil is stacked from pieces along y, returned as sections in the
 * order in which the scene lists its materials.
 */
#include "Scripts/toys/surface/blocconote/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::BloccoNote {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float spessoreCartone = 0.07f;
// Shared by the holes and the rings, so that their numbers agree. XAnello divides by one less than
// this, so it must stay above 1.
constexpr int anelli = 17;
constexpr float raggioAnello = 0.16f, filo = 0.022f;
/// How far in from the far edge the holes are.
constexpr float rientroFori = 0.2f;

// Spreads the rings evenly about x = 0 with a margin of 0.2 at either side: ring 0 is at -2, ring
// 8 at 0 and ring 16 at 2, with steps of 0.25.
float XAnello(int i) {
    return (i - (anelli - 1) / 2.0f) * (dimensioniFoglio.x - 0.4f) / (anelli - 1);
}

/// A length of the pencil, from `da` to `a` along y.
MeshData Tratto(MeshData pezzo, float da, float a) {
    // Moves a piece centred on the origin to the middle of its span. It does not stretch it, so
    // the piece must already be `a - da` long.
    return Moved(std::move(pezzo), {0, (da + a) / 2, 0});
}

}  // namespace

// The stack fills what is left between the card and the drawing height: 0.2 - 0.07 = 0.13, centred
// at y = 0.135. A thicker card thus makes the stack thinner and leaves the top where the scene
// expects it.
MeshData ModelloBlocco() {
    const float zFori = dimensioniFoglio.y / 2 - rientroFori;
    const MeshData cartone = Painted(
        Moved(RoundedBox({dimensioniFoglio.x + 0.16f, spessoreCartone, dimensioniFoglio.y + 0.2f},
                         0.03f),
              {0, spessoreCartone / 2, 0.02f}),
        Color::Hex(0x8C7A66));
    const float ySotto = spessoreCartone, altezza = yFoglio - ySotto;
    const MeshData fogli =
        Painted(Moved(RoundedBox({dimensioniFoglio.x, altezza, dimensioniFoglio.y}, 0.012f, 0.5f),
                      {0, ySotto + altezza / 2, 0}),
                Color::Hex(0xF3EFE6));
    // The holes are dark discs laid flat 0.002 above the stack. The scene puts its drawing sheet
    // at 0.001, so they show over it; raising that sheet above them would hide them.
    MeshData fori;
    const MeshData foro = Painted(Fill(Circle(0.055f, {}, 0.5f)), Color::Hex(0x3A3430));
    for (int i = 0; i < anelli; ++i)
        Append(fori, Placed(foro, {XAnello(i), yFoglio + 0.002f, zFori}, {90, 0, 0}));
    return Occluded(Combine({cartone, fogli, fori}));
}

MeshData ModelloSpirale() {
    const float zFori = dimensioniFoglio.y / 2 - rientroFori;
    // Each turn goes in at its hole and comes round beyond the far edge, under the card.
    const MeshData giro = Torus(raggioAnello, filo, 0.45f);
    // The rings' centres are at y = 0.12 with a radius of 0.16, so they reach from -0.04, under
    // the card, to 0.28, above the sheets. The turn of 6 degrees makes separate rings read as one
    // coil.
    MeshData spirale;
    for (int i = 0; i < anelli; ++i) {
        Append(spirale, Placed(giro, {XAnello(i), yFoglio / 2 + 0.02f, zFori + raggioAnello * 0.8f},
                               {0, 6, 90}));
    }
    return spirale;
}

// The pieces meet at shared heights: lead to 0.13, wood to 0.62, paint to 2.9, ferrule to about
// 3.14 and rubber to 3.4.
MeshData ModelloMatita() {
    constexpr float apotema = 0.1f, mina = 0.035f;
    constexpr float yMina = 0.13f, yLegno = 0.62f, yGhiera = lunghezzaMatita - 0.5f;
    constexpr float yGomma = lunghezzaMatita - 0.26f;
    // From the axis to a corner of the hexagon, 0.115 when its flats are 0.1 away. The round parts
    // use it too, so that they are as wide as the corners.
    const float angolo = apotema / std::cos(pi / 6);

    // The cone is turned over to put its tip at the origin, the point by which the scene places
    // the pencil.
    const MeshData punta =
        Tratto(Turned(Cone(mina, 0, yMina, 0.004f, 0.5f), {180, 0, 0}), 0, yMina);
    // Sharpened wood is round, and the paint's corners meet it in scallops.
    const MeshData legno =
        Tratto(Turned(Cone(angolo, mina, yLegno - yMina, 0.01f, 0.6f), {180, 0, 0}), yMina, yLegno);
    const Outline esagono = RoundCorners(RegularPolygon(6, angolo), 0.025f);
    // Longer by 0.01 at each end than the gap it fills, so that no slit opens at the wood or the
    // ferrule.
    const MeshData vernice =
        Tratto(Turned(Extrude(esagono, yGhiera - yLegno + 0.02f, 0.012f, 0.6f), {90, 0, 0}),
               yLegno - 0.01f, yGhiera + 0.01f);
    // The radius alternates between 1.04 and 1.08 to form the ridges, then closes in around the
    // rubber. These heights are already the pencil's own, so the piece needs no Tratto.
    MeshData ghiera = Lathe({{angolo * 1.03f, yGhiera},
                             {angolo * 1.08f, yGhiera + 0.05f},
                             {angolo * 1.04f, yGhiera + 0.1f},
                             {angolo * 1.08f, yGhiera + 0.15f},
                             {angolo * 1.04f, yGhiera + 0.2f},
                             {angolo * 1.07f, yGomma + 0.02f},
                             {angolo * 0.96f, yGomma + 0.03f}},
                            0.6f);
    const MeshData gomma = Tratto(Cylinder(angolo * 0.95f, lunghezzaMatita - yGomma, 0.06f, 0.6f),
                                  yGomma, lunghezzaMatita);
    // The order is a contract with the scene's list of materials: paint, wood, lead, ferrule,
    // rubber.
    return Sections({vernice, legno, punta, ghiera, gomma});
}

}  // namespace Toys::BloccoNote
