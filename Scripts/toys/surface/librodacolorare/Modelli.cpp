/*
 * Builds the meshes of the table in code, from outlines and profiles that are extruded or turned
 * and then painted, joined or cut. Flat shapes are drawn in x and y and tipped by 90 degrees,
 * which takes their y to z. The height yPagina ties the album together: the top page lies at it,
 * and the pages underneath and the rings are placed from it, so they move with it.
 */
#include "Scripts/toys/surface/librodacolorare/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::LibroDaColorare {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float raggioAngoli = 0.16f;

/// A slab that lies between two heights.
MeshData Lastra(Vec2 pianta, float angoli, float da, float a, Vec2 centro = {}) {
    const Outline figura = RoundedRectangle(pianta, angoli, centro, 0.6f);
    // The extrusion is centred on its own depth, so it is lifted to the middle of the range: from
    // 0 to 0.09 it is 0.09 thick and centred at 0.045.
    return Placed(Extrude(figura, a - da, (a - da) / 3, 0.5f), {0, (da + a) / 2, 0}, {90, 0, 0});
}

// Each ring is centred on the page's far edge, and its hole lies one ring radius, 0.23, inside
// that edge, where the ring would pass through the paper.
MeshData Spirale() {
    const float bordo = dimensioniPagina.y / 2;
    const MeshData anello = Combine(
        {Painted(Placed(Torus(0.23f, 0.038f, 0.4f), {0, yPagina - 0.02f, bordo}, {0, 8, 90}),
                 Palette::butter),
         Painted(Placed(Fill(Circle(0.075f, {}, 0.4f)), {-0.03f, yPagina + 0.01f, bordo - 0.23f},
                        {90, 0, 0}),
                 Palette::ink)});
    MeshData spirale;
    for (int i = -6; i <= 6; ++i) Append(spirale, Moved(anello, {0.4f * i, 0, 0}));
    return spirale;
}

/// Shallow grooves along a turned shape, which catch the light as hairs do.
MeshData Pettinato(MeshData setole) {
    return Deformed(std::move(setole), [](Vec3 p) {
        // The radius swings by 5% nine times on the way round; the height is untouched.
        const float solco = 1 + 0.05f * std::sin(9 * std::atan2(p.z, p.x));
        return Vec3(p.x * solco, p.y, p.z * solco);
    });
}

}  // namespace

MeshData ModelloPagina(int disegno) {
    // Rows are counted from the top while v grows upwards, hence the reversal: drawing 3 is cell
    // (0, 0) and gets u from 0 to 1/3 and v from 0 to 1/2.
    const Vec2 cella(disegno % grigliaDisegni.x, grigliaDisegni.y - 1 - disegno / grigliaDisegni.x);
    const MeshData foglio =
        Placed(Fill(RoundedRectangle(dimensioniPagina, raggioAngoli)), {0, yPagina, 0}, {90, 0, 0});
    return Mapped(foglio, [cella](Vec3 p) {
        return (cella + Vec2(p.x, p.z) / dimensioniPagina + 0.5f) / Vec2(grigliaDisegni);
    });
}

MeshData ModelloAlbum() {
    MeshData album =
        Painted(Lastra(dimensioniPagina + 0.3f, 0.26f, 0, 0.09f, {0, -0.06f}), Palette::coral);
    for (int i = 1; i <= 2; ++i) {
        // The two lower pages fill 0.14 to 0.18 and 0.10 to 0.14, just clear of the cover's top at
        // 0.09.
        const float cima = yPagina - 0.04f * i;
        Append(album, Painted(Lastra(dimensioniPagina, raggioAngoli, cima - 0.04f, cima,
                                     Vec2(0.02f, -0.035f) * float(i)),
                              Palette::white.Darker(0.05f * i)));
    }
    return Combine({album, Spirale()});
}

MeshData ModelloCoppetta() {
    return Revolve({{0.36f, 0}, {0.46f, 0.36f}, {0.385f, 0.38f}, {0.35f, 0.18f}}, 0.035f, 0.55f);
}

MeshData ModelloTempera() {
    return Surface({30, 12}, [](Vec2 uv) {
        // Stops at 0.001, so that the innermost ring doesn't shrink to a single point. The ripple
        // below fades to 0 where this is 1, which leaves the rim level.
        const float raggio = 1 - 0.999f * uv.y;
        const Vec2 punto = 0.375f * raggio * Direction(360 * uv.x);
        const float ricciolo = std::sin(2 * pi * uv.x + 11 * raggio) * std::sin(pi * raggio);
        return Vec3(punto.x, 0.11f * (1 - raggio * raggio) + 0.022f * ricciolo, punto.y);
    });
}

MeshData ModelloVassoio(float lunghezza) {
    return Lastra({lunghezza, 1.2f}, 0.58f, 0, 0.16f);
}

MeshData ModelloPennello(float raggio, float lunghezza, Color manico) {
    const float r = raggio, collo = 0.35f + 3 * r, ghiera = collo + 0.7f;
    const MeshData legno = Lathe({{0.8f * r, ghiera - 0.05f},
                                  {r, ghiera + 0.7f},
                                  {0.75f * r, lunghezza - 1},
                                  {0.45f * r, lunghezza - 0.08f},
                                  {0, lunghezza}},
                                 0.5f);
    const MeshData metallo = Revolve({{0.7f * r, collo - 0.02f},
                                      {0.85f * r, collo},
                                      {0.88f * r, ghiera - 0.24f},
                                      {0.76f * r, ghiera - 0.19f},
                                      {0.92f * r, ghiera - 0.13f},
                                      {0.92f * r, ghiera},
                                      {0.7f * r, ghiera + 0.02f}},
                                     0.015f, 0.45f);
    const MeshData setole = Pettinato(
        Lathe({{0.01f, 0}, {0.5f * r, 0.2f * collo}, {1.15f * r, 0.6f * collo}, {0.75f * r, collo}},
              0.8f));
    // One wavy line cuts the bristles twice, with opposite signs, so that the dry part and the
    // coloured part meet without a gap or an overlap.
    const auto oltreIlColore = [=](Vec3 p) {
        return 0.58f * collo - p.y + 0.03f * std::sin(45 * p.x);
    };
    const MeshData asciutte = Painted(Clipped(setole, oltreIlColore), Color::Hex(0x9A6A44));
    const MeshData laccato =
        Striped(Painted(legno, manico), lunghezza - 0.55f, lunghezza + 1, Palette::white);
    return Sections({Combine({laccato, asciutte}), metallo,
                     Clipped(setole, [&](Vec3 p) { return -oltreIlColore(p); })});
}

MeshData ModelloGomma() {
    const Outline profilo =
        RoundCorners({{-0.25f, 0}, {0.25f, 0}, {0.25f, 1.9f}, {-0.25f, 1.9f}}, 0.1f);
    const MeshData gomma = Painted(Extrude(profilo, 0.26f, 0.07f, 0.6f), Palette::rose);
    MeshData fascetta =
        Painted(Moved(RoundedBox({0.54f, 1.1f, 0.3f}, 0.04f, 0.6f), {0, 1.15f, 0}), Palette::white);
    for (const float y : {0.7f, 1.48f}) fascetta = Striped(fascetta, y, y + 0.12f, Palette::sky);
    // The sleeve's face is at z = -0.15, so the star sits 0.005 in front of it and the two don't
    // flicker through each other.
    const MeshData stella = Moved(Fill(Star(5, 0.19f, 0.1f, 0.02f)), {0, 1.15f, -0.155f});
    return Combine({gomma, fascetta, Painted(stella, Palette::apricot)});
}

}  // namespace Toys::LibroDaColorare
