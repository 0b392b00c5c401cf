/*
 * Builds the pool table's meshes, its balls, cue and aiming dots, and the fanfare's sound, all
 * from constants and without shared state. Flat parts are drawn as outlines in the xy plane,
 * extruded or filled, and then laid down by `Disteso`, with the cloth at y = 0. Wood, cloth,
 * cushions and pockets meet because they are derived from the same field, cushion and pocket
 * measures, so a changed measure moves them together. The cushions' meshes take their places and
 * lengths from the boxes that `Sponde` returns.
 */
#include "Scripts/toys/physics/pool/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Pool::Modelli {
namespace {

using namespace Art;
using namespace Art::Shapes;

// Half extents from the middle of the table; the y of these flat vectors is the table's z, its
// long direction.
constexpr Vec2 mezzoCampo = campo / 2.0f;
/// The cushions' backs, where the wood begins.
constexpr Vec2 mezzoLetto = mezzoCampo + Vec2(larghezzaSponda);
constexpr float fondoBuca = -0.95f;
// Width of the ring round each pocket. The wood is cut back by only half of it, so the wood's edge
// ends inside the ring and leaves no gap.
constexpr float bordoCuoio = 0.13f;

/// A figure of the xy plane laid on the table, its y along z.
MeshData Disteso(MeshData piatto) {
    // The quarter turn about x takes y to z, and an extrusion's depth to the vertical. Extrusions
    // are centred on their plane, so they come out half above and half below y = 0 until they are
    // moved.
    return Turned(std::move(piatto), {90, 0, 0});
}

/// Below 0 outside every pocket widened by `margine`.
float FuoriDalleBuche(Vec3 p, float margine) {
    // The largest value over the pockets wins, so a point counts as inside if it is in at least
    // one. With a radius of 0.5 and no margin, a point 0.3 from the centre gives 0.2 and one 0.8
    // away gives -0.3. `Clipped` keeps the negative side.
    float campo = -1e9f;
    for (const Buca& buca : buche)
        campo = std::max(campo, buca.raggio + margine - Length(Vec2(p.x, p.z) - buca.centro));
    return campo;
}

/// The edge of a shape that every ray from the middle leaves once, found by halving along rays
/// that are evenly spread, so that two such edges pair up point by point.
Outline Raggi(const std::function<bool(Vec2)>& dentro) {
    // One ray every 0.75 degrees. The middle must be inside and the edge nearer than 12; a shape
    // that reached further would be cut off there. If a ray crossed the edge several times, the
    // halving would settle on one of the crossings, not necessarily the first.
    constexpr int passi = 480;
    Outline bordo;
    for (int i = 0; i < passi; ++i) {
        const Vec2 verso = Direction(360.0f * i / passi);
        float vicino = 0, lontano = 12;
        // Halving 12 units 24 times leaves about a millionth of a unit, and `vicino` stays on a
        // point that tested inside.
        for (int k = 0; k < 24; ++k) {
            const float t = (vicino + lontano) / 2;
            (dentro(verso * t) ? vicino : lontano) = t;
        }
        bordo.push_back(verso * vicino);
    }
    return bordo;
}

/// The inner edge of the wood: the cushions' backs, bitten round each pocket.
Outline BordoInterno() {
    return Raggi([](Vec2 p) {
        if (std::abs(p.x) <= mezzoLetto.x && std::abs(p.y) <= mezzoLetto.y) return true;
        return std::ranges::any_of(buche, [&](const Buca& buca) {
            return Length(p - buca.centro) <= buca.raggio + bordoCuoio * 0.5f;
        });
    });
}

}  // namespace

// The cloth runs on under the cushions to their backs, and its holes have exactly the pockets'
// radii, with no margin.
MeshData ModelloPanno() {
    const MeshData piano = Plane(2.0f * mezzoLetto, {36, 72});
    return Clipped(piano, [](Vec3 p) { return FuoriDalleBuche(p, 0); });
}

// Centre and size of six boxes, two on each long side and one at each end. Each is 1 deep and
// centred 0.5 beyond the field, so its inner face lies exactly on the field's edge; in height each
// runs from -0.2 to 1. `boccaLato` is half the opening at a middle pocket, since the boxes on both
// sides of it stop that far from z = 0.
std::vector<std::pair<Vec3, Vec3>> Sponde() {
    constexpr float boccaAngolo = 0.8f, boccaLato = 0.6f;
    constexpr float alto = 1.2f;
    std::vector<std::pair<Vec3, Vec3>> sponde;
    const float lungo = mezzoCampo.y - boccaAngolo - boccaLato;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            sponde.push_back(
                {{x * (mezzoCampo.x + 0.5f), alto / 2 - 0.2f, z * (boccaLato + lungo / 2)},
                 {1, alto, lungo}});
        }
    }
    for (const float z : {-1.0f, 1.0f}) {
        sponde.push_back({{0, alto / 2 - 0.2f, z * (mezzoCampo.y + 0.5f)},
                          {2 * (mezzoCampo.x - boccaAngolo), alto, 1}});
    }
    return sponde;
}

MeshData ModelloSponde() {
    MeshData sponde;
    for (const auto& [centro, misura] : Sponde()) {
        // The nose is the side towards the middle; the jaws slant back from it.
        const bool lungo = misura.z > misura.x;
        // Only the box's length and its position along the rail are used. The drawn depth and
        // height come from `larghezzaSponda` and `altezzaSponda`.
        const float mezza = (lungo ? misura.z : misura.x) / 2;
        const float smusso = larghezzaSponda * 0.9f;
        const Outline pianta = RoundCorners({{-mezza, 0},
                                             {mezza, 0},
                                             {mezza + smusso, larghezzaSponda},
                                             {-mezza - smusso, larghezzaSponda}},
                                            0.04f);
        // The depth is doubled because the extrusion is centred: the top ends at `altezzaSponda`,
        // and the lower half is hidden beneath the cloth.
        MeshData pezzo = Disteso(Extrude(pianta, 2 * altezzaSponda, 0.1f));
        // Laid along x with its nose at z = 0 and its back at z = width: turned to face the middle.
        const Vec3 dove = lungo ? Vec3(centro.x > 0 ? mezzoCampo.x : -mezzoCampo.x, 0, centro.z)
                                : Vec3(0, 0, centro.z > 0 ? mezzoCampo.y : -mezzoCampo.y);
        const float angolo =
            lungo ? (centro.x > 0 ? -90.0f : 90.0f) : (centro.z > 0 ? 0.0f : 180.0f);
        Append(sponde, Placed(std::move(pezzo), dove, {0, angolo, 0}));
    }
    return Painted(std::move(sponde), Color::Hex(0xE4ECE6));
}

MeshData ModelloLegno() {
    constexpr float basso = -1.1f;
    const Outline esterno = RoundedRectangle(2.0f * mezzoTavolo, 0.45f);
    // The outer edge goes through `Raggi` too, plain as it is, so that both edges have 480 points
    // at the same angles and can be paired.
    const Figure cornice = {Raggi([&](Vec2 p) { return Encloses(esterno, p); }), BordoInterno()};
    // Half the usual steps round its edge: it shows no more, and it is drawn again whenever a ball
    // rolls.
    MeshData legno = Disteso(Extrude(cornice, altezzaLegno - basso, 0.16f, 0.5f));
    // Shifts the centred extrusion so that it spans `basso` to `altezzaLegno`. With a top at 0.3
    // it would be 1.4 thick and centred at -0.4, hence from -1.1 to 0.3.
    legno = Moved(std::move(legno), {0, (altezzaLegno + basso) / 2, 0});
    return Occluded(Painted(std::move(legno), Palette::white));
}

// A ring of soft shadow on the floor, from 0.1 inside the table's outline to 0.8 outside it; the
// middle, under the table, is left open.
MeshData ModelloOmbraTavolo() {
    constexpr float sfumatura = 0.9f;
    // How far outside the table's outline, which is a rounded rectangle.
    const auto fuori = [](Vec2 p) {
        // Has to equal the corner radius of the outline in `ModelloLegno`, or the shadow's corners
        // part from the wood's.
        constexpr float raggio = 0.45f;
        // Deeper inside than the corner radius the distance stays at -0.45, which does no harm
        // since the ring begins at -0.1.
        const Vec2 q = glm::max(glm::abs(p) - mezzoTavolo + Vec2(raggio), Vec2(0));
        return Length(q) - raggio;
    };
    // uv.x goes round the table and uv.y outwards. Each vertex is found by halving along its ray,
    // up to the point where the distance reaches 0.9 * uv.y - 0.1.
    MeshData ombra = Surface({240, 5}, [&](Vec2 uv) {
        const Vec2 verso = Direction(360 * uv.x);
        float vicino = 0, lontano = 14;
        for (int k = 0; k < 24; ++k) {
            const float t = (vicino + lontano) / 2;
            (fuori(verso * t) < sfumatura * uv.y - 0.1f ? vicino : lontano) = t;
        }
        return Vec3(verso.x * vicino, 0, verso.y * vicino);
    });
    return Painted(std::move(ombra), [&](Vec3 p) {
        // Undoes that mapping, giving 0 at the inner edge and 1 at the outer. Halfway, 0.35
        // outside the outline, the opacity is 0.6 * 0.5 * 0.5 = 0.15, and it reaches zero at the
        // rim, so no border shows.
        const float luce = Clamp((fuori({p.x, p.z}) + 0.1f) / sfumatura, 0.0f, 1.0f);
        return Colors::black.WithAlpha(0.6f * (1 - luce) * (1 - luce));
    });
}

MeshData ModelloDiamanti() {
    const Outline rombo = RoundCorners({{0, -0.15f}, {0.09f, 0}, {0, 0.15f}, {-0.09f, 0}}, 0.01f);
    const float xRotaia = mezzoLetto.x + larghezzaLegno * 0.5f;
    const float zRotaia = mezzoLetto.y + larghezzaLegno * 0.5f;
    MeshData diamanti;
    // Eighths of the long side; the middle one is skipped because a side pocket is there. The
    // short rails below take quarters, with the diamond turned to lie along the rail.
    for (int k = -3; k <= 3; ++k) {
        if (k == 0) continue;
        for (const float lato : {-1.0f, 1.0f})
            Append(diamanti, Disteso(Fill(Placed(rombo, {lato * xRotaia, k * campo.y / 8}))));
    }
    for (int k = -1; k <= 1; ++k) {
        for (const float lato : {-1.0f, 1.0f}) {
            Append(diamanti, Disteso(Fill(Placed(rombo, {k * campo.x / 4, lato * zRotaia}, 90))));
        }
    }
    // The small lift keeps the diamonds from sharing a plane with the wood's top, where the two
    // would flicker.
    return Painted(Moved(std::move(diamanti), {0, altezzaLegno + 0.004f, 0}), Color::Hex(0xF3EEE2));
}

MeshData ModelloBuche() {
    MeshData cappe;
    for (const Buca& buca : buche) {
        const Figure anello = {Circle(buca.raggio + bordoCuoio, {}, 0.8f),
                               Circle(buca.raggio, {}, 0.8f)};
        MeshData cappa = Disteso(Extrude(anello, altezzaLegno + 0.06f, 0.06f, 0.8f));
        // After the shift the ring runs from 0.01 below the cloth to 0.05 above the wood.
        cappa = Moved(std::move(cappa),
                      {buca.centro.x, (altezzaLegno + 0.06f) / 2 - 0.01f, buca.centro.y});
        // Only on the rail's side: towards the cloth the hole is open.
        Append(cappe, Clipped(cappa, [](Vec3 p) {
                   // Keeps what lies beyond the cushions' backs in x or in z, starting 0.04 before
                   // them so that the cut overlaps the wood's edge.
                   return -std::max(std::abs(p.x) - mezzoLetto.x + 0.04f,
                                    std::abs(p.z) - mezzoLetto.y + 0.04f);
               }));
    }
    return Painted(std::move(cappe), Color::Hex(0x4A3327));
}

MeshData ModelloReti() {
    MeshData reti;
    for (const Buca& buca : buche) {
        // The profile climbs the outer wall, turns over a lip 0.004 above the cloth, and goes down
        // the inner wall to the centre of the bottom.
        const float r = buca.raggio;
        // Open at the cloth, and seen from inside; its bottom is out of sight.
        Append(reti, Moved(Lathe({{r + 0.02f, fondoBuca},
                                  {r + 0.02f, -0.02f},
                                  {r - 0.005f, 0.004f},
                                  {r - 0.02f, -0.08f},
                                  {r * 0.8f, fondoBuca + 0.1f},
                                  {r * 0.4f, fondoBuca},
                                  {r * 0.4f, fondoBuca},
                                  {0, fondoBuca}},
                                 0.6f),
                           {buca.centro.x, 0, buca.centro.y}));
    }
    return Painted(std::move(reti), Color::Hex(0x9C7B58));
}

MeshData ModelloPalla(int numero) {
    const float r = raggioPalla;
    MeshData palla = Painted(Sphere(r, 0.75f), Palette::white);
    const std::string testo = std::to_string(numero);
    // Two digits are made a little smaller, as they take more width on the ball.
    const float alto = r * (testo.size() > 1 ? 0.5f : 0.58f);
    // Split finely before being bent: only vertices are moved onto the sphere, and large flat
    // triangles would sink into the ball between them.
    MeshData cifre = Subdivided(Fill(Letters(testo, alto)), r * 0.07f);
    if (numero == 6 || numero == 9) {
        // Underlined, so that the one is not read as the other.
        Append(cifre, Subdivided(Fill(RoundedRectangle({alto * 0.55f, alto * 0.09f}, alto * 0.04f,
                                                       {0, -alto * 0.68f})),
                                 r * 0.07f));
    }
    // Projects the flat digits onto the half of the ball towards -z, then scales them by 1.006 so
    // that they stand just clear of its surface. The clamp keeps the root real for a point beyond
    // the radius. A copy turned by 180 degrees marks the opposite side.
    cifre = Deformed(std::move(cifre), [r](Vec3 p) {
        const float piano = p.x * p.x + p.y * p.y;
        return Vec3(p.x, p.y, -std::sqrt(std::max(r * r - piano, 0.0f))) * (1.006f);
    });
    cifre = Painted(std::move(cifre), Colors::black);
    Append(palla, cifre);
    Append(palla, Turned(cifre, {0, 180, 0}));
    return palla;
}

// Modelled upright with the tip at the origin, so the finished cue pivots about its tip. The final
// turn of 86 degrees rather than 90 leaves the butt about 8.6 * cos(86°) = 0.6 higher than the
// tip.
MeshData ModelloStecca() {
    constexpr float lunghezza = 8.6f;
    const MeshData fusto = Lathe({{0, 0},
                                  {0.062f, 0},
                                  {0.066f, 0.05f},
                                  {0.066f, 0.06f},
                                  {0.07f, 0.2f},
                                  {0.09f, 3.5f},
                                  {0.11f, 5.2f},
                                  {0.13f, 7.6f},
                                  {0.135f, lunghezza - 0.1f},
                                  {0.115f, lunghezza},
                                  {0, lunghezza}},
                                 0.6f);
    // The tests go from tip to butt and the first match wins, so their order matters; the bumper
    // has to be tested before the pattern that takes the rest.
    MeshData stecca = Painted(fusto, [](Vec3 p) {
        if (p.y < 0.055f) return Color::Hex(0x4D7FB0);             // chalked tip
        if (p.y < 0.2f) return Color::Hex(0xF2EEE4);               // ferrule
        if (p.y < 5.2f) return Color::Hex(0xE6C48E);               // maple shaft
        if (p.y < 5.3f) return Color::Hex(0xF2EEE4);               // joint
        if (p.y > lunghezza - 0.12f) return Color::Hex(0x2B2B2B);  // bumper
        // Distance from the middle of each unit of length, 0 to 0.5, against a limit that shrinks
        // towards the butt. At 5.5 it is 0 against 0.43, so light wood; at 6.0 it is 0.5 against
        // about 0.26, so dark.
        const float punte = std::abs(std::fmod(p.y * 1.0f, 1.0f) - 0.5f);
        return p.y < 6.6f && punte < 0.5f - (p.y - 5.3f) * 0.35f ? Color::Hex(0xE6C48E)
                                                                 : Color::Hex(0x5A3522);
    });
    // Along +z, its butt raised a few degrees as a player holds it.
    return Turned(std::move(stecca), {86, 0, 0});
}

// Fourteen dots along +z, from 0.55 to 4.97, which shrink from 0.07 to about 0.04. Opacity falls
// from about 0.77 to 0.08, as the fade would only reach zero at 5.5.
MeshData ModelloTraiettoria() {
    MeshData punti;
    for (int i = 0; i < 14; ++i) {
        const float z = 0.55f + 0.34f * i;
        Append(punti, Fill(Circle(0.07f - 0.0022f * i, {0, z}, 0.5f)));
    }
    return Painted(Disteso(std::move(punti)),
                   [](Vec3 p) { return Colors::white.WithAlpha(0.85f * (1 - p.z / 5.5f)); });
}

// Three rising notes 0.12 s apart, a louder one at 0.36 s, another at 0.6 s and a closing chord at
// 0.78 s, whose four notes add up and are therefore quieter each. The recipe ignores its dice, so
// further variants would all sound the same; one is enough.
Clips Fanfara() {
    const auto ricetta = [](Dice&) {
        Sounds::Signal frase;
        const auto suona = [&frase](int nota, float quando, float volume) {
            frase.Add(Sounds::Signal(Sounds::Note(Sounds::Piano, nota)->Samples()), volume, quando);
        };
        float t = 0;
        for (const int nota : {67, 72, 76}) {
            suona(nota, t, 0.55f);
            t += 0.12f;
        }
        suona(79, t, 0.7f);
        suona(76, t + 0.24f, 0.5f);
        for (const int nota : {72, 76, 79, 84}) suona(nota, t + 0.42f, 0.45f);
        return frase.Resize(2.2f).FadeOut(0.6f);
    };
    return Sounds::Variants("fanfara", ricetta, {.variants = 1, .room = 0.2f});
}

}  // namespace Toys::Pool::Modelli
