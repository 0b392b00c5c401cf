/*
 * Builds the typewriter's meshes from rounded boxes, extruded outlines, tubes and turned profiles,
 * each model in its own frame. Small helpers lay a flat drawing down, turn a part along x or
 * mirror it, and the public functions combine, paint and sort the results, with painted surfaces
 * in the first section and chrome in the second where there are two. Many parts fit by overlapping
 * a little or standing 0.01 clear, so a change to a shared dimension has to be checked against the
 * numbers that lean on it.
 */
#include "Scripts/toys/surface/macchinadascrivere/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::MacchinaDaScrivere {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color smalto = Color::Hex(0x7FC0BC);
constexpr Color buio = Color::Hex(0x26363F);
constexpr float mezzaScocca = 3.55f;
constexpr float yCofano = 2.1f;
constexpr float raggioCesto = 1.92f;
constexpr Vec3 postoBobina{2.68f, yCofano, 1.25f};
// Half the roller's length: 3.7 in all, which leaves 0.2 on either side of a sheet 3.3 wide.
constexpr float mezzoRullo = 1.85f;

MeshData Blocco(Vec3 min, Vec3 max, float smusso, float dettaglio = 0.7f) {
    return Moved(RoundedBox(max - min, smusso, dettaglio), (min + max) / 2.0f);
}

/// Lays flat, at a height, what was drawn with y for z.
MeshData Disteso(MeshData mesh, float y) {
    return Placed(std::move(mesh), {0, y, 0}, {90, 0, 0});
}

MeshData LungoX(MeshData mesh, Vec3 posto) {
    return Placed(std::move(mesh), posto, {0, 0, -90});
}

MeshData AiDueLati(const MeshData& destra) {
    return Combine({destra, Scaled(destra, {-1, 1, 1})});
}

MeshData Asta(const Path& percorso, float raggio) {
    return Tube(percorso, raggio, {.smooth = percorso.size() > 2, .detail = 0.4f});
}

/// The lid, cut away round the hammers.
MeshData Cofano() {
    const float retro = puntoBattuta.z - 0.28f, lato = mezzaScocca - 0.05f;
    // The arc's ends must meet the straight back edge. They stop 8.4 degrees short of a half
    // circle, and 1.92 * sin(8.4) is 0.28, the same 0.28 that retro takes from puntoBattuta.z.
    // Changing the radius, the angles or retro alone would put a step in the outline.
    Outline pianta = Arc(raggioCesto, 188.4f, 351.6f, {0, puntoBattuta.z});
    pianta.insert(pianta.end(), {{lato, retro}, {lato, -0.32f}, {-lato, -0.32f}, {-lato, retro}});
    return Disteso(Extrude(RoundCorners(pianta, 0.5f), 0.6f, 0.2f), yCofano - 0.3f);
}

/// The wall that slopes down beside the keys.
MeshData Fianco() {
    const Outline sagoma{{-4.2f, 0.1f}, {0.6f, 0.1f}, {0.6f, 1.5f}, {-0.5f, 1.4f}, {-4.2f, 0.62f}};
    // The outline's x becomes z, and the shift by half the 0.26 thickness brings the outer face
    // flush with mezzaScocca.
    return Placed(Extrude(RoundCorners(sagoma, 0.25f), 0.26f, 0.12f, 0.7f),
                  {mezzaScocca - 0.13f, 0, 0}, {0, -90, 0});
}

MeshData FlangiaBobina() {
    Figure flangia{Circle(0.56f, {}, 0.7f)};
    // Nineteen sides turn less at each corner than the bevel rounds, which would triple them.
    for (int i = 0; i < 5; ++i)
        flangia.push_back(Circle(0.115f, 0.33f * Direction(72.0f * i), 0.4f));
    return Moved(Combine({Disteso(Extrude(flangia, 0.04f, 0.015f, 0.2f), 0.2f),
                          Moved(Sphere(0.1f, 0.3f), {0, 0.22f, 0})}),
                 postoBobina);
}

/// Ribbon standing on edge between two points: black above, red below.
MeshData Fettuccia(Vec3 da, Vec3 a) {
    // Built along z around the origin, then turned and moved to the midpoint, so the two points
    // must differ. The stripe from -0.1 to 0 covers the lower half of the 0.17 height.
    const MeshData tratto =
        Striped(Painted(RoundedBox({0.025f, 0.17f, Distance(da, a)}, 0.01f, 0.2f), buio), -0.1f, 0,
                Palette::coral);
    return Transformed(tratto, Compose((da + a) / 2.0f, LookRotation(a - da)));
}

MeshData Cappuccio() {
    // The face reaches a radius of 0.235 and the ring's inner lip 0.228, so the face tucks under
    // the ring without a gap.
    return Sections(
        {Revolve({{0.235f, -0.02f}, {0.215f, 0}, {0, -0.004f}}, 0, 0.5f),
         Revolve({{0.275f, -0.11f}, {0.28f, -0.02f}, {0.258f, 0.012f}, {0.228f, -0.005f}}, 0,
                 0.5f)});
}

MeshData Leva(Vec3 cima) {
    const Vec3 gomito(cima.x, 0.1f, cima.z + 0.1f);
    const TubeOptions grezzo{.smooth = false, .cap = 0, .detail = 0.3f};
    return Tube({cima + Axis::down * 0.06f, gomito, {cima.x, 0, cima.z + 0.3f}, {cima.x, 0, -0.9f}},
                0.04f, grezzo);
}

/// A sheet between two heights, whose top `ricciolo` units bend back by `piega`.
MeshData Foglio(float da, float a, float ricciolo, float piega) {
    return Surface({4, 64}, [=](Vec2 uv) {
        const float y = Mix(da, a, uv.y), x = uv.x - 0.5f;
        // Squaring makes the bend start without a crease. For the front sheet it begins at 0.85 -
        // 0.65 = 0.2 and reaches 0.1 at the middle of the top, 0.08 and 0.12 at its corners. The
        // bend is wholly in z, so the controller can flatten a sheet by scaling z to 0.
        const float curva = InverseLerp(a - ricciolo, a, y);
        return Vec3(x * larghezzaFoglio, y, piega * curva * curva * (1 + 0.4f * x));
    });
}

}  // namespace

MeshData ModelloScocca() {
    const MeshData scocca =
        Combine({Blocco({-mezzaScocca, 0, -4.3f}, {mezzaScocca, 0.42f, 3.9f}, 0.2f),
                 Blocco({-mezzaScocca, 0.1f, -0.2f}, {mezzaScocca, yCesto - 0.06f, 3.9f}, 0.35f, 1),
                 Cofano(), AiDueLati(Fianco())});
    const MeshData targa = Disteso(
        Extrude(RoundedRectangle({1.75f, 0.4f}, 0.19f, {0, 0.06f}), 0.08f, 0.03f, 0.5f), yCofano);
    return Combine({Painted(scocca, smalto), Painted(targa, Palette::white)});
}

MeshData ModelloFiniture() {
    const float pozzo = mezzaScocca - 0.24f, z = puntoBattuta.z;
    // The dark floors lie 0.01 above the painted blocks, 0.43 over 0.42 and yCesto - 0.05 over
    // yCesto - 0.06, since surfaces at one height would flicker. The well runs 0.02 into each side
    // wall, which hides its edges.
    const MeshData scuro =
        Combine({Disteso(Fill(RoundedRectangle({2 * pozzo, 3.8f}, 0.2f, {0, -2.08f})), 0.43f),
                 Blocco({-pozzo, 0.3f, -0.26f}, {pozzo, 1.4f, 0}, 0.03f, 0.3f),
                 Disteso(Fill(RoundedRectangle({6.3f, 2.5f}, 0.2f, {0, 1.55f})), yCesto - 0.05f),
                 AiDueLati(Moved(Cylinder(0.62f, 0.04f, 0.01f, 0.6f), postoBobina))});
    const MeshData bobina = Painted(
        Moved(Cylinder(0.47f, 0.18f, 0.01f, 0.5f), postoBobina + Axis::up * 0.09f), Palette::coral);
    // Stops at x = 0.3, and its mirror image at -0.3, leaving the middle to the separate stretch
    // in ModelloNastro, which spans -0.32 to 0.32.
    const MeshData nastro =
        Fettuccia(postoBobina + Vec3(-0.25f, 0.11f, 0.38f), {0.3f, yCofano + 0.16f, z - 0.32f});

    const MeshData campanello = Painted(Moved(Lathe({{0.36f, 0},
                                                     {0.32f, 0.14f},
                                                     {0.18f, 0.26f},
                                                     {0.05f, 0.29f},
                                                     {0.05f, 0.29f},
                                                     {0.06f, 0.34f},
                                                     {0, 0.37f}},
                                                    0.5f),
                                              {-2.85f, yCesto - 0.06f, 3.28f}),
                                        Color::Hex(0xFFD780));
    const Outline settore = Arc(raggioPerni + 0.1f, 180, 360, {0, z - 0.1f}, 0.6f);
    const MeshData guida =
        Asta({{-3.2f, yCesto + 0.03f, z + 0.1f}, {3.2f, yCesto + 0.03f, z + 0.1f}}, 0.07f);
    return Sections({Combine({Painted(scuro, buio), AiDueLati(Combine({bobina, nastro}))}),
                     Combine({AiDueLati(FlangiaBobina()), guida, campanello,
                              Disteso(Extrude(settore, 0.2f, 0.05f, 0.5f), yCesto)})});
}

MeshData ModelloTasto(int fila) {
    const Vec3 cima = CimaTasto(fila), posa(-inclinazioneTasti, 0, 0);
    // Rows count from 0, so of five rows number 4 is the bar. It is carried by two levers, at 1.37
    // to either side of the middle.
    const bool barra = fila == numeroFile - 1;
    if (!barra) {
        MeshData tasto = Placed(Cappuccio(), cima + Axis::down * 0.005f, posa);
        // The empty first section keeps the lever in the second, with the chrome.
        Append(tasto, Sections({{}, Leva(cima)}));
        return tasto;
    }
    const MeshData asse = Disteso(
        Extrude(RoundedRectangle({larghezzaBarra, 0.46f}, 0.22f), 0.18f, 0.08f, 0.7f), -0.07f);
    return Sections(
        {Placed(asse, cima, posa), AiDueLati(Leva(cima + Axis::right * passoTasti * 2.25f))});
}

MeshData ModelloMartelletto(float lunghezza) {
    // The arm's far end lies inside the head, where nothing sees it.
    const MeshData braccio =
        Clipped(Blocco({-0.02f, -0.03f, -lunghezza}, {0.02f, 0.04f, 0}, 0.015f, 0.2f),
                [=](Vec3 p) { return -lunghezza + 0.06f - p.z; });
    // At a length of 1 the arm is cut at z = -0.94, and the head covers -1.12 to -0.86.
    return Combine({braccio, Blocco({-0.052f, -0.03f, -lunghezza - 0.12f},
                                    {0.052f, 0.1f, 0.14f - lunghezza}, 0.03f, 0.2f)});
}

MeshData ModelloNastro() {
    const MeshData forcella = Asta({{0.2f, 0.12f, -0.04f},
                                    {0.2f, -0.1f, -0.04f},
                                    {0.06f, -0.24f, -0.04f},
                                    {0.04f, -0.6f, -0.04f}},
                                   0.028f);
    return Sections({Fettuccia({-0.32f, 0, 0}, {0.32f, 0, 0}), AiDueLati(forcella)});
}

MeshData ModelloCarrello() {
    constexpr float r = raggioRullo, x = mezzoRullo;
    const float yBarra = 1.56f * altezzaRiga;
    const MeshData spalla = Blocco({x, -0.56f, -0.1f}, {x + 0.2f, 0.56f, 2 * r + 0.26f}, 0.1f);
    // The type strikes at z = 0 in this frame and the roller reaches back to 2 * r = 0.84, so the
    // plate starts at 0.9. Its ends run 0.1 into the shoulders.
    const MeshData schienale =
        Blocco({-x - 0.1f, -0.4f, 2 * r + 0.06f}, {x + 0.1f, 1.35f, 2 * r + 0.18f}, 0.06f);
    const MeshData rullino = LungoX(Cylinder(0.075f, 0.24f, 0.03f, 0.4f), {1.42f, yBarra, -0.08f});

    const MeshData premicarta =
        Asta({{-x - 0.05f, yBarra, -0.08f}, {x + 0.05f, yBarra, -0.08f}}, 0.026f);
    const Vec3 presa(-x - 0.42f, 0.12f, -1.05f);
    const MeshData leva = Combine(
        {Asta({{-x - 0.1f, 0.5f, r}, {-x - 0.12f, 0.68f, 0.1f}, {-x - 0.2f, 0.5f, -0.5f}, presa},
              0.055f),
         Placed(Ellipsoid({0.13f, 0.27f, 0.07f}, 0.4f), presa, {45, 10, -10})});
    return Sections({Combine({Painted(Combine({AiDueLati(spalla), schienale}), smalto),
                              Painted(AiDueLati(rullino), buio)}),
                     Combine({premicarta, leva})});
}

MeshData ModelloRullo() {
    const MeshData zigrino = Moved(Capsule(0.045f, 0.26f, 0.15f), {0.31f, 0, 0});
    const MeshData manopola = Combine({Cylinder(0.33f, 0.28f, 0.08f, 0.6f), Radial(zigrino, 14),
                                       Cylinder(0.12f, 0.4f, 0.04f, 0.3f)});
    // Centred on its own axis, so that the controller's turn about x spins it in place. The drum's
    // radius is 0.015 less than raggioRullo, which keeps its surface just behind the paper.
    return Combine(
        {Painted(LungoX(Cylinder(raggioRullo - 0.015f, 2 * mezzoRullo, 0.03f, 0.8f), {}), buio),
         Painted(AiDueLati(LungoX(manopola, {mezzoRullo + 0.38f, 0, 0})), Palette::white)});
}

MeshData ModelloFoglioDavanti() {
    // The 4.6 below the origin exceeds thirteen rows of altezzaRiga, which come to 4.29.
    return Foglio(-4.6f, 0.85f, 0.65f, 0.1f);
}

MeshData ModelloFoglioDietro() {
    return Foglio(-0.7f, 4.3f, 3.2f, 0.9f);
}

}  // namespace Toys::MacchinaDaScrivere
