#include "Scripts/toys/surface/temperamatite/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::Temperamatite {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color legno = Color::Hex(0xE6BD86), grafite = Color::Hex(0x3A3B3F),
                plastica = Color::Hex(0xC4CAD1), acciaio = Color::Hex(0xC9CED3);

/// A corner of the hexagon, 0..5, at radius r in the xy plane.
Vec3 Spigolo(int i, float r, float z) {
    const float a = (i + 0.5f) * pi / 3;
    return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

MeshData ModelloManico() {
    MeshData manico;
    for (int i = 0; i < 6; ++i) {
        // Each face flat, so that the barrel's turning catches the light face by face; one carries
        // the maker's gilt line.
        MeshData faccia = Surface({1, 1}, [i](Vec2 uv) {
            const Vec3 a = Spigolo(i, raggioMatita, 0), b = Spigolo(i + 1, raggioMatita, 0);
            return Mix(a, b, uv.x) + Vec3(0, 0, uv.y);
        });
        Append(manico, Painted(InsideOut(faccia), i % 2 ? vernice : vernice.Lighter(0.06f)));
        if (i == 1) {
            MeshData riga = Surface({1, 1}, [i](Vec2 uv) {
                const Vec3 a = Spigolo(i, raggioMatita * 1.004f, 0),
                           b = Spigolo(i + 1, raggioMatita * 1.004f, 0);
                return Mix(a, b, Mix(0.3f, 0.7f, uv.x)) + Vec3(0, 0, Mix(0.55f, 0.9f, uv.y));
            });
            Append(manico, Painted(InsideOut(riga), Color::Hex(0x2C5E3A)));
        }
    }
    // The end: wood in a ring round the lead.
    MeshData fondo = Surface({6, 2}, [](Vec2 uv) {
        const float a = (uv.x * 6 + 0.5f) * pi / 3;
        const float r = uv.y < 0.5f ? Mix(0.0f, 0.065f, uv.y * 2) : raggioMatita;
        return Vec3(r * std::cos(a), r * std::sin(a), 1);
    });
    const auto colore = [](Vec3 p) {
        return Length(Vec2(p.x, p.y)) < 0.07f ? grafite : legno.Darker(0.05f);
    };
    Append(manico, Painted(fondo, colore));
    Append(manico, Painted(InsideOut(fondo), colore));
    return manico;
}

MeshData ModelloPunta() {
    // The paint ends in scallops where the cone cuts the hexagon's edges.
    const MeshData legnoCono = Lathe({{0.075f, -0.48f}, {raggioMatita * 0.97f, 0}}, 1.2f);
    const MeshData mina = Lathe({{0.0f, -0.66f}, {0.03f, -0.62f}, {0.075f, -0.48f}}, 0.8f);
    MeshData punta = Combine({Painted(Turned(legnoCono, {90, 0, 0}), legno),
                              Painted(Turned(mina, {90, 0, 0}), grafite)});
    return punta;
}

MeshData ModelloTemperino() {
    const Vec3 b = bloccoTemperino;
    // The block stands behind its mouth, on the table.
    MeshData blocco = Painted(Moved(RoundedBox(b, 0.12f), {0, b.y / 2, -b.z / 2}), plastica);
    // Grip ridges down both sides.
    for (const float lato : {-1.0f, 1.0f})
        for (int i = 0; i < 5; ++i)
            Append(blocco, Painted(Moved(RoundedBox({0.05f, b.y * 0.7f, 0.06f}, 0.02f),
                                         {lato * b.x / 2, b.y / 2, -0.2f - i * 0.16f}),
                                   plastica.Darker(0.15f)));
    // The mouth: a dark cone going in, with a rim.
    Append(blocco,
           Painted(Placed(Torus(raggioMatita + 0.05f, 0.035f), {0, altezzaAsse, 0.0f}, {90, 0, 0}),
                   plastica.Darker(0.2f)));
    Append(blocco, Painted(Placed(Cylinder(raggioMatita + 0.04f, 0.02f, 0.005f),
                                  {0, altezzaAsse, 0.005f}, {90, 0, 0}),
                           Color::Hex(0x16181B)));
    // The blade across the top, held by one screw, and its slot.
    Append(blocco, Painted(Moved(RoundedBox({b.x * 0.78f, 0.04f, 0.5f}, 0.015f),
                                 {0.04f, b.y + 0.01f, -0.45f}),
                           acciaio));
    Append(blocco, Painted(Moved(RoundedBox({b.x * 0.7f, 0.012f, 0.05f}, 0.004f),
                                 {fessura.x, b.y + 0.03f, fessura.z + 0.2f}),
                           Color::Hex(0x20242A)));
    Append(blocco, Painted(Moved(Cylinder(0.09f, 0.05f, 0.02f), {0.32f, b.y + 0.04f, -0.52f}),
                           acciaio.Darker(0.1f)));
    Append(blocco, Painted(Moved(RoundedBox({0.12f, 0.015f, 0.025f}, 0.005f),
                                 {0.32f, b.y + 0.065f, -0.52f}),
                           Color::Hex(0x5A6068)));
    return Occluded(blocco);
}

MeshData ModelloTruciolo() {
    // A strip curled on itself, wider at its start, with the paint on its outer edge.
    MeshData truciolo = Surface({10, 2}, [](Vec2 uv) {
        const float a = uv.x * 1.7f * pi, r = 0.5f - 0.28f * uv.x;
        return Vec3(r * std::cos(a), (uv.y - 0.5f) * 0.35f * (1 - 0.5f * uv.x) + uv.x * 0.1f,
                    r * std::sin(a));
    });
    return Painted(truciolo, [](Vec3 p) {
        return p.y > 0.12f ? vernice : p.y > 0.1f ? Color::Hex(0xB48A52) : legno;
    });
}

MeshData ModelloFreccia(float raggio) {
    Path arco;
    for (int i = 0; i <= 40; ++i) {
        const float a = Mix(0.92f, 0.02f, i / 40.0f) * pi;
        arco.push_back({raggio * std::cos(a), raggio * std::sin(a), 0});
    }
    MeshData freccia = Tube(arco, 0.06f, {.cap = 1});
    const Vec3 fine = arco.back(), prima = arco[arco.size() - 2];
    const Vec3 verso = Normalized(fine - prima);
    const float giro = std::atan2(-verso.x, verso.y) * 180 / pi;
    Append(freccia, Placed(Cone(0.22f, 0.01f, 0.42f, 0.02f), fine + verso * 0.05f, {0, 0, giro}));
    return freccia;
}

}  // namespace Toys::Temperamatite
