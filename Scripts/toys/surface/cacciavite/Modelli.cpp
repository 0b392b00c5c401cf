/*
 * Builds the meshes of the workbench from outlines and simple solids, and synthesises the sound of
 * screwing. Flat pictures are drawn in x and y and thickened by Pezzo, while round or tall things
 * are modelled along +y and then turned to stand out towards -z. The functions keep no state, but
 * their measures depend on one another: screw, washer, bit and slot must fit together, and the
 * scene places them by the constants in the header. Where a model has two sections, their order
 * must match the order of the materials that the scene gives it.
 */
#include "Scripts/toys/surface/cacciavite/Modelli.h"

#include "Art/Palette.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Cacciavite {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color acciaio = Color::Hex(0xDDE2E8);
constexpr Color ottone = Color::Hex(0xF5D088);
constexpr Color guscio = Color::Hex(0xFFB662);
constexpr Color gomma = Color::Hex(0x3D515C);

/// Stands on the board what was modelled along +y.
MeshData InPiedi(MeshData mesh) {
    // Sends +y to -z, so what hangs below y = 0, such as the thread, goes into the board.
    return Turned(std::move(mesh), {-90, 0, 0});
}

// Each arm gives its two outer corners and one inner corner, and four quarter turns join them into
// a single outline of twelve points. The inner corners lie at 1.25 times the half width, so the
// arms widen slightly towards the middle.
Outline Croce(float braccio, float larghezza) {
    Outline croce;
    for (int i = 0; i < 4; ++i) {
        const float l = larghezza / 2;
        const Outline ramo =
            Placed({{braccio, -l}, {braccio, l}, {l * 1.25f, l * 1.25f}}, {}, 90 * i);
        croce.insert(croce.end(), ramo.begin(), ramo.end());
    }
    return croce;
}

/// Pieces that overlap need different values of `rilievo`, the share of the full thickness.
MeshData Pezzo(const Figure& figura, Color colore, float rilievo = 1) {
    const float spessore = spessorePezzi * rilievo;
    // The extrusion is centred on the board's face, so half of it is sunk and `spessore` stands
    // out: 0.2 for a `rilievo` of 1, 0.3 for 1.5. The washers are placed at 0.2, so a piece needs
    // a `rilievo` of 1 wherever a screw holds it.
    return Painted(Extrude(figura, 2 * spessore, 0.07f, 0.7f), colore);
}

MeshData Pezzo(const Outline& contorno, Color colore, float rilievo = 1) {
    return Pezzo(Figure{contorno}, colore, rilievo);
}

std::vector<Vec2> InCerchio(int quanti, float raggio, Vec2 centro, float primo = 90) {
    std::vector<Vec2> punti;
    for (int i = 0; i < quanti; ++i) {
        // Angles run from `primo`, where 90 is straight up; five points fall at 90, 162, 234, 306
        // and 378 degrees.
        punti.push_back(centro + raggio * Direction(primo + 360.0f * i / quanti));
    }
    return punti;
}

Disegno Stella() {
    // Shared by the big star and its ring of holes, so that each hole stays in the middle of a
    // point.
    const Vec2 centro(0, -0.35f);
    return {
        Combine({Pezzo(Placed(Star(5, 2.85f, 1.5f, 0.32f), centro), Palette::sky),
                 Pezzo(Placed(Star(5, 0.8f, 0.42f, 0.08f), centro), Palette::butter, 1.5f),
                 Pezzo(Placed(Star(5, 0.5f, 0.26f, 0.05f), {-1.75f, 2.35f}, 15), Palette::coral),
                 Pezzo(Placed(Star(5, 0.4f, 0.21f, 0.05f), {1.8f, 2.4f}, -9), Palette::white)}),
        InCerchio(5, 1.55f, centro), ottone};
}

Disegno Casa() {
    const Outline tetto = RoundCorners({{-2.55f, 0.55f}, {2.55f, 0.55f}, {0, 3.1f}}, 0.25f);
    MeshData finestra;
    // Starting at 45 degrees sets the panes in a square, 0.212 from its middle each way. Panes
    // 0.36 wide then leave bars of about 0.06 between them.
    for (const Vec2& vetro : InCerchio(4, 0.3f, {0, -0.2f}, 45)) {
        Append(finestra,
               Pezzo(RoundedRectangle(Vec2(0.36f), 0.06f, vetro, 0.5f), Palette::sky, 1.3f));
    }
    // The wall ends at y = 0.5 and the roof starts at 0.55, so both can have full thickness. The
    // chimney is thinner and disappears behind the roof; the panes and the door are thicker and
    // stand out from the wall.
    return {
        Combine(
            {Pezzo(RoundedRectangle({3.8f, 3}, 0.2f, {0, -1}), Palette::white),
             Pezzo(tetto, Palette::coral), finestra,
             Pezzo(RoundedRectangle({0.55f, 1.2f}, 0.1f, {1.25f, 2.05f}), Palette::apricot, 0.6f),
             Pezzo(RoundedRectangle({0.95f, 1.4f}, 0.3f, {0, -1.7f}), Palette::sage, 1.4f)}),
        {{0, 1.55f}, {-1.25f, -0.2f}, {1.25f, -0.2f}, {-1.25f, -1.85f}, {1.25f, -1.85f}},
        ottone};
}

Disegno Fiore() {
    const Vec2 centro(0, 0.6f);
    // The holes come first because the petals are centred on them. Neighbours are 2 * 1.45 * sin
    // 36 = 1.705 apart and the petals 1.7 wide, so they do not overlap and can share one
    // thickness.
    Disegno fiore{{}, InCerchio(5, 1.45f, centro), acciaio};
    for (const Vec2& petalo : fiore.fori) {
        Append(fiore.pezzi, Pezzo(Circle(0.85f, petalo), Palette::rose));
    }
    Append(fiore.pezzi,
           Combine({Pezzo(Circle(0.85f, centro), Palette::butter, 1.5f),
                    Pezzo(RoundedRectangle({0.3f, 3}, 0.14f, {0, -1.4f}), Palette::sage, 0.7f),
                    Pezzo(Placed(Ellipse({0.8f, 0.34f}), {0.82f, -2.2f}, 28), Palette::sage),
                    Pezzo(Placed(Ellipse({0.7f, 0.3f}), {-0.75f, -2.35f}, -28), Palette::sage)}));
    return fiore;
}

Disegno Barca() {
    const Outline scafo{{-2.4f, -0.95f}, {2.4f, -0.95f}, {1.55f, -2.4f}, {-1.55f, -2.4f}};
    const Outline randa{{0.1f, -0.7f}, {2.45f, -0.7f}, {0.1f, 3.2f}};
    const Outline fiocco{{-0.35f, -0.7f}, {-0.35f, 2.4f}, {-2.45f, -0.7f}};
    // The mast fills the gap between the sails, from x = -0.225 to -0.025, without touching
    // either. Its foot at y = -1.1 overlaps the hull, hence the lower `rilievo`.
    return {
        Combine({Pezzo(RoundCorners(scafo, 0.22f), Palette::coral),
                 Pezzo(RoundCorners(randa, 0.16f), Palette::white),
                 Pezzo(RoundCorners(fiocco, 0.16f), Palette::lavender),
                 Pezzo(RoundedRectangle({0.2f, 4}, 0.09f, {-0.125f, 0.9f}), Palette::apricot, 0.8f),
                 Pezzo(Circle(0.45f, {-1.7f, 2.4f}), Palette::butter)}),
        {{0.66f, 1.2f}, {-1.05f, 0}, {1.3f, -0.1f}, {-1.1f, -1.68f}, {1.1f, -1.68f}},
        acciaio};
}

/// A right-hand thread that hangs from y = 0.
MeshData Filetto() {
    // One turn more than the five of the travel. The end is then about 1.1 below the head, so a
    // screw that is fully out, with its origin at z = -1.1, still reaches the board's face.
    constexpr int giri = 6;
    const MeshData filetto = Surface({14, giri * 6}, [](Vec2 uv) {
        // Goes from 0 to 1 and back once a turn; squaring it below makes the crest narrow and the
        // groove wide, with radii from 0.125 to 0.2.
        const float cresta = 0.5f - 0.5f * std::cos(2 * pi * giri * uv.y);
        const Vec2 punto = Direction(360 * uv.x) * (0.125f + 0.075f * cresta * cresta);
        // Going once round climbs one pitch, so the edge at uv.x = 1 meets the next turn at uv.x =
        // 0 and the seam closes.
        return Vec3(punto.x, passoVite * (giri * (uv.y - 1) + uv.x - 0.4f), punto.y);
    });
    return Painted(filetto, [](Vec3 p) {
        // Darkens the groove, most of all at its bottom, as if in shade.
        return Colors::white.Darker(0.45f * InverseLerp(0.19f, 0.125f, Length(Vec2(p.x, p.z))));
    });
}

MeshData Blocco(Vec2 misura, Vec2 centro, float spessore, float smusso, Color colore) {
    return Painted(Moved(RoundedBox({misura, spessore}, smusso, 0.7f), {centro, 0}), colore);
}

/// The grip reaches out along +x, and a little away from the viewer.
MeshData InMano(MeshData mesh) {
    // The turn of 24 degrees comes first, while the motor's axis is still y; once stood up, that
    // axis lies along z.
    return InPiedi(Turned(std::move(mesh), {0, -24, 0}));
}

// The motor begins at y = 1.5 because the chuck in ModelloPunta ends there, at 1.24 + 0.54 / 2 =
// 1.51. The two are separate objects, since only the tip spins.
MeshData Guscio() {
    const MeshData motore = Lathe({{0, 1.5f},
                                   {0.36f, 1.5f},
                                   {0.36f, 1.5f},
                                   {0.45f, 1.85f},
                                   {0.48f, 2.5f},
                                   {0.45f, 3.05f},
                                   {0.45f, 3.05f},
                                   {0, 3.05f}},
                                  0.8f);
    const Outline manico{{0.1f, 2.1f}, {1.9f, 2.38f}, {1.9f, 2.96f}, {0.1f, 2.86f}};
    return Combine(
        {Striped(Painted(motore, guscio), 1.68f, 1.77f, Palette::white),
         Painted(Extrude(manico, 0.54f, 0.24f, 0.8f), guscio),
         Blocco({0.3f, 1.2f}, {1.85f, 2.5f}, 0.8f, 0.13f, guscio),
         Blocco({0.36f, 0.4f}, {0.63f, 2.05f}, 0.26f, 0.1f, Palette::coral),
         Painted(Placed(Cylinder(0.1f, 0.7f, 0.04f, 0.4f), {0.62f, 2.52f, 0}, {90, 0, 0}),
                 Palette::white)});
}

// Each rubber part is a little larger than the shell that it covers: the grip is 0.64 deep over
// 0.54, and the cap has a radius of 0.46 over 0.45.
MeshData Gomme() {
    const Outline presa{{0.86f, 2.16f}, {1.8f, 2.31f}, {1.8f, 3.01f}, {0.86f, 2.96f}};
    MeshData gomme = Combine(
        {Extrude(RoundCorners(presa, 0.08f), 0.64f, 0.12f, 0.8f),
         Blocco({0.42f, 1.3f}, {2.13f, 2.48f}, 0.88f, 0.13f, {}),
         Lathe({{0, 3}, {0.46f, 3}, {0.46f, 3}, {0.44f, 3.14f}, {0.3f, 3.25f}, {0, 3.27f}}, 0.7f)});
    for (int i = 0; i < 3; ++i) {
        // The points keep about 0.465 from the motor's axis, close under its surface, so the tube
        // shows as a curved rib.
        const MeshData feritoia =
            Tube({{-0.26f, 0, -0.385f}, {-0.1f, 0, -0.457f}, {0.1f, 0, -0.457f}}, 0.03f,
                 {.detail = 0.4f});
        Append(gomme, Moved(feritoia, {0, 2.5f + 0.13f * i, 0}));
    }
    // Painted before the beads are added, which would otherwise take the colour of the rubber too.
    gomme = Painted(std::move(gomme), gomma);
    for (int i = 0; i < 3; ++i) {
        Append(gomme, Painted(Moved(Sphere(0.055f, 0.25f), {2.14f, 2.3f + 0.18f * i, -0.43f}),
                              Palette::sage));
    }
    return gomme;
}

MeshData Tratto(const Outline& linea, float raggio) {
    Path percorso;
    for (const Vec2& punto : linea) percorso.emplace_back(punto, 0);
    // Flattened to half its depth, so that the line lies low on the cap.
    return Scaled(Tube(percorso, raggio, {.smooth = false, .detail = 0.4f}), {1, 1, 0.5f});
}

MeshData Freccia(Vec2 posto, float gradi, float misura) {
    // Unturned, the triangle points along +y; -90 degrees makes it point along +x.
    return Extrude(Placed(RegularPolygon(3, misura, 0.04f), posto, gradi), 0.07f, 0.03f, 0.5f);
}

}  // namespace

std::vector<Disegno> Disegni() {
    // schemaCorrente counts the layouts in this order.
    return {Stella(), Casa(), Fiore(), Barca()};
}

MeshData ModelloVite() {
    const auto bombata = [](Vec3 p) {
        const float bordo = LengthSquared(Vec2(p)) / (raggioTesta * raggioTesta);
        // Domes the head: heights are multiplied by 1.25 in the middle and by 0.7 at the rim, so
        // 0.17 becomes about 0.21 and 0.12.
        return Vec3(p.x, p.y, p.z * (1.25f - 0.55f * bordo));
    };
    const MeshData disco = Extrude(Figure{Circle(raggioTesta, {}, 0.7f), Croce(0.22f, 0.085f)},
                                   altezzaTesta, 0.035f, 0.4f);
    // The dark disc is the floor of the cross-shaped slot. It lies at 0.11, just above the
    // thread's upper end at 0.6 * 0.172 = 0.103, which would otherwise show through the slot.
    return Combine(
        {Deformed(Moved(disco, {0, 0, -altezzaTesta / 2}), bombata),
         Painted(Moved(Fill(Circle(0.3f, {}, 0.3f)), {0, 0, -0.11f}), Color::Hex(0x40362E)),
         InPiedi(Filetto())});
}

MeshData ModelloRondella() {
    const MeshData anello =
        Lathe({{0.45f, 0}, {0.41f, 0.04f}, {0.3f, 0.04f}, {0.23f, 0.01f}}, 0.6f);
    // The disc darkens the hole. Its radius of 0.26 passes the ring's inner edge at 0.23, so its
    // own edge is hidden under the ring.
    return Combine({InPiedi(anello), Painted(Moved(Fill(Circle(0.26f, {}, 0.4f)), {0, 0, -0.012f}),
                                             Color::Hex(0x40362E))});
}

MeshData ModelloCorpo() {
    // The scene gives plastic to the first section and rubber to the second.
    return Sections({InMano(Guscio()), InMano(Gomme())});
}

MeshData ModelloPunta() {
    // One fin of the cross-shaped point. It reaches 0.08 past the origin, so it is inside the slot
    // when the origin rests on the head, and its thickness of 0.055 fits the slot's width of
    // 0.085.
    const Outline lama{{-0.03f, -0.08f}, {0.03f, -0.08f}, {0.12f, 0.1f},
                       {0.08f, 0.32f},   {-0.08f, 0.32f}, {-0.12f, 0.1f}};
    const MeshData metallo = Combine(
        {Radial(Extrude(lama, 0.055f, 0.015f, 0.3f), 4),
         Revolve({{0, 0.12f}, {0.075f, 0.25f}, {0.075f, 0.55f}}, 0, 0.4f),
         Placed(Extrude(RegularPolygon(6, 0.115f), 0.4f, 0.02f, 0.3f), {0, 0.68f, 0}, {90, 0, 0}),
         Revolve({{0, 0.8f}, {0.16f, 0.8f}, {0.27f, 1}, {0, 1}}, 0.03f, 0.6f)});
    // The lean of 6 degrees follows the chuck's side, which widens by 0.06 over a height of 0.54.
    const MeshData costola = Placed(Capsule(0.045f, 0.42f, 0.25f), {0.305f, 1.25f, 0}, {0, 0, -6});
    const MeshData mandrino =
        Combine({Painted(Moved(Cone(0.28f, 0.34f, 0.54f, 0.06f, 0.6f), {0, 1.24f, 0}), gomma),
                 Painted(Radial(costola, 7), Color::Hex(0x8196A0))});
    return Turned(Sections({metallo, mandrino}), {180, 0, 0});
}

MeshData ModelloPulsante(Color colore, const MeshData& segno) {
    constexpr float altezza = 0.42f;
    const Outline profilo{{raggioPulsante, -0.1f}, {raggioPulsante, altezza}, {0, altezza}};
    // The wall starts below the base, and the cap still stands 0.22 high when pressed in by 0.2,
    // above the ring's 0.17. The sign is already drawn facing the viewer, so it is only moved to
    // the top.
    return Combine({Painted(InPiedi(Revolve(profilo, 0.13f)), colore),
                    Painted(Moved(segno, {0, 0, -altezza}), Palette::white)});
}

MeshData ModelloGhiera() {
    constexpr float r = raggioPulsante;
    // The inner radius leaves 0.02 round the cap, which slides inside.
    return InPiedi(
        Revolve({{r + 0.17f, 0}, {r + 0.15f, 0.17f}, {r + 0.02f, 0.17f}, {r + 0.02f, 0}}, 0.06f));
}

MeshData SegnoGiro(float verso) {
    constexpr float raggio = 0.36f;
    // At 8 degrees on the circle, clockwise motion heads for 8 - 90 = -82 degrees. The arrowhead
    // starts out pointing to 90, and 90 + 188 = 278 is that same direction.
    const MeshData segno =
        Combine({Tratto(Arc(raggio, 20, 275), 0.055f), Freccia(raggio * Direction(8), 188, 0.2f),
                 Extrude(Croce(0.15f, 0.075f), 0.06f, 0.02f, 0.4f)});
    // A `verso` of -1 mirrors the sign, which reverses the arrow and leaves the cross as it was.
    return Scaled(segno, {verso, 1, 1});
}

MeshData SegnoAvanti() {
    return Combine({Tratto({{-0.32f, 0}, {0.1f, 0}}, 0.085f), Freccia({0.1f, 0}, -90, 0.34f)});
}

ClipPtr SuonoAvvitamento() {
    using namespace Sounds;
    const auto ricetta = [](Dice& dice) {
        // A swell of 35 percent, three times a second, shared by the wood and the rush of noise so
        // that they rise together.
        const auto giro = [](float t) { return 1 + 0.35f * std::sin(2 * pi * 3 * t); };
        Signal motore = Tone(loopSeconds, 132, {0.7f, 1, 0.5f, 0.4f, 0.15f, 0.2f, 0.05f, 0.1f});
        // Half the motor's 132, so the gears keep in step with its tone.
        Signal ingranaggi = Pulses(dice, loopSeconds, 66, 0.05f);
        ingranaggi.Resonate({{740, 0.02f}, {1480, 0.014f, 0.7f}, {2900, 0.008f, 0.35f}});
        Signal legno = Pulses(dice, loopSeconds, Wander(dice, 28, 60, 4), 0.4f);
        legno.Gain(giro).Resonate({{310, 0.05f}, {590, 0.04f, 0.8f}, {1020, 0.025f, 0.5f}});
        // Each layer is brought to the same level before it is added, so the factors are true
        // proportions to the motor, whatever the resonances did to the loudness.
        return motore.UnitRms()
            .Add(ingranaggi.UnitRms(), 0.55f)
            .Add(legno.UnitRms(), 0.6f)
            .Add(Rush(dice, loopSeconds).BandPass(1900, 0.9f).Gain(giro).UnitRms(), 0.16f);
    };
    return Loop("avvitamento", ricetta, -2);
}

}  // namespace Toys::Cacciavite
