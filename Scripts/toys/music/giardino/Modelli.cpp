/*
 * Builds the garden's meshes and its two looping rustles from code. Small shapes are painted,
 * placed and merged into whole models, and some serve more than one: three blades make a tuft, and
 * one leaf outline covers the bush. The two rustles share a bed of leaf noise, to which the
 * flowers' one adds chimes. The scattered parts draw from dice with a given seed.
 */
#include "Scripts/toys/music/giardino/Modelli.h"

#include "Art/Palette.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Giardino::Modelli {

using namespace Art;
using namespace Shapes;

namespace {

constexpr Color verdeRadice = Color::Hex(0x3F7F52);
constexpr Color verdeFoglia = Color::Hex(0x7DC070);
constexpr Color verdePunta = Color::Hex(0xD6EE9F);
constexpr Color terracotta = Color::Hex(0xD98763);
constexpr Color terriccio = Color::Hex(0x936749);

/// Three triangles that arch over to `punta`. The left edge is lighter, as if it faced the sun.
MeshData Filo(Vec3 radice, Vec3 punta, float larghezza) {
    const Gradient tinta{{{0, verdeRadice}, {0.5f, verdeFoglia}, {1, verdePunta}}};
    MeshData filo;
    const auto aggiungi = [&](float t, float lato) {
        // Height grows with t but the sideways shift with its square, so the blade leaves the
        // ground upright and bends towards the tip: at half height it has gone only a quarter of
        // the way across.
        Vec3 punto = radice + (punta - radice) * Vec3(t * t, t, t * t);
        punto.x += lato * larghezza / 2;
        // Part of the colour follows the real height, so the tips of the shorter blades stay
        // darker than that of the tallest.
        const Color colore = tinta.Evaluate(Mix(t, punto.y / altezzaFilo, 0.6f) - 0.13f * lato);
        filo.vertices.push_back({.position = punto, .uv = {lato, t}, .color = colore});
    };
    // Each pair is a place along the blade and its share of the width: 0.65 at the root, full at
    // 0.58, then a single point.
    for (const Vec2& livello : {Vec2(0, 0.65f), Vec2(0.58f, 1)}) {
        aggiungi(livello.x, -livello.y);
        aggiungi(livello.x, livello.y);
    }
    aggiungi(1, 0);
    // Vertices 0 and 1 are the root's left and right, 2 and 3 the middle's, 4 the tip. Both calls
    // go round the same way, so the whole blade faces one side.
    filo.AddQuad(0, 2, 3, 1);
    filo.AddTriangle(2, 4, 3);
    return filo;
}

MeshData Tulipano(Vec3 cima, Color colore) {
    const MeshData petalo = Placed(Ellipsoid({0.11f, 0.2f, 0.08f}, 0.3f), {0, 0.14f, 0.07f});
    // The stem starts at 0.6, the level of the soil in `VasoDiTulipani`, and nearer the middle
    // than its flower, so that the bunch spreads.
    const Path gambo{{cima.x / 4, 0.6f, cima.z / 4}, cima * Vec3(0.6f, 0.72f, 0.6f), cima};
    return Combine({Painted(Tube(gambo, 0.028f, {.detail = 0.3f}), verdeFoglia),
                    Painted(Moved(Radial(petalo, 3), cima), colore)});
}

// Wind noise with the crackle of stems over it; `acuto` is the top of the noise's wandering band,
// so 3000 sweeps 1350..3000. Each part is brought to the same level before mixing, so that 0.7 is
// their true proportion.
Sounds::Signal Foglie(Dice& dice, float acuto) {
    using namespace Sounds;
    Signal soffio = Rush(dice, loopSeconds);
    soffio.BandPass(Wander(dice, 0.45f * acuto, acuto, 3), 0.8f)
        .Gain(Wander(dice, 0.45f, 1, 9))
        .UnitRms();
    Signal steli = Crackle(dice, loopSeconds, Wander(dice, 250, 900, 6));
    steli.BandPass(1.2f * acuto, 1.2f).UnitRms().Soften(4);
    return soffio.Add(steli, 0.7f).LowPass(7000).UnitRms();
}

}  // namespace

MeshData Ciuffo() {
    return Combine({Filo({-0.04f, 0, -0.05f}, {-0.24f, 0.5f, -0.1f}, 0.085f),
                    Filo({0.05f, 0, -0.02f}, {0.25f, 0.57f, 0.02f}, 0.085f),
                    Filo({0, 0, 0.02f}, {0, altezzaFilo, 0.06f}, 0.095f)});
}

MeshData Foglia() {
    // Such a curve goes only halfway to its control point, so 0.34 makes a leaf 0.34 wide in all
    // and 1 long.
    return Fill(SvgPath("M0 -.5Q.34 0 0 .5Q-.34 0 0 -.5Z", 1, 0.3f));
}

MeshData OmbraDelCiuffo() {
    // The polygon is made upright and is laid flat on the ground by the 90 degrees.
    return Turned(Fill(RegularPolygon(4, 0.21f)), {90, 12, 0});
}

MeshData Terra(Vec2 aiuola) {
    return Painted(Moved(Plane(aiuola, {12, 54}), {0, altezzaTerra - 0.03f, 0}), [&](Vec3 p) {
        // The furrows are only colour on flat soil: bands 2 pi / 7.5, or about 0.84, apart, which
        // the noise makes wavy.
        const float solco = std::sin(p.z * 7.5f + 1.6f * Noise(p.x * 0.8f, p.z * 0.5f));
        // The planks on the left and in front stand between the soil and the sun.
        const float dallOmbra = std::min(p.x + aiuola.x / 2, p.z + aiuola.y / 2);
        // Darkest at the left and front edges: 0.3 there, and 0.15 at 0.2 from them.
        return terriccio.Lighter(0.1f + 0.04f * solco).Darker(Lerp(0.3f, 0.0f, dallOmbra / 0.4f));
    });
}

MeshData Sassolini(Vec2 aiuola) {
    Dice dice(8);
    MeshData sassi;
    for (int i = 0; i < 30; ++i) {
        const float raggio = dice.Range(0.035f, 0.09f);
        // The centres lie 0.01 above the soil, which `Terra` sets 0.03 below `altezzaTerra`, so a
        // little over half of each stone shows.
        const Vec3 posto{dice.Range(-0.45f, 0.45f) * aiuola.x, altezzaTerra - 0.02f,
                         dice.Range(-0.47f, 0.47f) * aiuola.y};
        const MeshData sasso = Ellipsoid(Vec3(1.3f, 0.7f, 1) * raggio, 0.2f);
        Append(sassi, Painted(Placed(sasso, posto, {0, dice.Range(0.0f, 180.0f), 0}),
                              Mix(terriccio, Palette::linen, dice.Range(0.25f, 0.8f))));
    }
    return sassi;
}

MeshData Sponda(float lunghezza) {
    // Reaches from -0.04 to 0.52, so that its foot is sunk a little.
    return Moved(RoundedBox({spessoreSponda, 0.56f, lunghezza}, 0.06f, 0.3f), {0, 0.24f, 0});
}

MeshData Paletto() {
    // The knob's lower part is inside the post, whose top is at 0.68, so no gap shows.
    return Combine({Moved(RoundedBox({0.46f, 0.68f, 0.46f}, 0.07f, 0.35f), {0, 0.34f, 0}),
                    Moved(Ellipsoid({0.16f, 0.12f, 0.16f}, 0.25f), {0, 0.72f, 0})});
}

MeshData Staccionata(int assi) {
    constexpr float passo = 0.62f;
    const Outline sagoma{{-0.22f, 0}, {0.22f, 0}, {0.22f, 1.6f}, {0, 1.95f}, {-0.22f, 1.6f}};
    const MeshData asse =
        Extrude(RoundCorners(sagoma, 0.1f, Ends::Closed, 0.4f), 0.1f, 0.035f, 0.3f);
    // One step for each board leaves half a step beyond the outer ones, so panels set end to end
    // keep an even spacing.
    const MeshData traversa = RoundedBox({assi * passo, 0.2f, 0.1f}, 0.03f, 0.3f);
    MeshData staccionata =
        Combine({Moved(traversa, {0, 0.5f, 0.1f}), Moved(traversa, {0, 1.3f, 0.1f})});
    // Centres the row on 0: four boards stand at -0.93, -0.31, 0.31 and 0.93.
    for (int i = 0; i < assi; ++i)
        Append(staccionata, Moved(asse, {(i - (assi - 1) / 2.0f) * passo, 0, 0}));
    return staccionata;
}

MeshData Cespuglio(int seme) {
    constexpr int foglie = 150;
    constexpr Vec3 centro{0, 0.45f, 0};
    constexpr float raggio = 0.62f;
    Dice dice(seme);
    const MeshData foglia = Scaled(Foglia(), {0.5f, 0.38f, 1});
    // A dark ball behind the leaves, so that the gaps between them look like shade.
    MeshData cespuglio = Painted(Moved(Sphere(raggio, 0.3f), centro), verdeRadice.Lighter(0.1f));
    for (int i = 0; i < foglie; ++i) {
        // The golden angle spreads them evenly, from the top down.
        const Vec3 fuori =
            Euler(-Degrees(std::asin(1 - 1.4f * i / foglie)), i * 137.5f, 0) * Axis::forward;
        // Each leaf lies against the ball, then is tipped by 24 degrees and turned at random. The
        // directions run from straight up to about 23 degrees below the middle, so the underside
        // stays bare.
        const Quat verso = LookRotation(-fuori) * Euler(24, 0, dice.Range(-40.0f, 40.0f));
        const Mat4 posa = Compose(centro + fuori * (raggio + dice.Range(0.02f, 0.1f)), verso);
        Append(cespuglio, Painted(Transformed(foglia, posa),
                                  Mix(verdeFoglia, verdePunta, dice.Range(-0.15f, 0.5f))));
    }
    return cespuglio;
}

MeshData Annaffiatoio() {
    // The outline climbs the outside, turns over the rim and comes back down inside to a floor at
    // 0.6, so the can looks open.
    const MeshData corpo = Revolve(
        {{0, 0}, {0.5f, 0}, {0.44f, 0.9f}, {0.3f, 0.98f}, {0.26f, 0.9f}, {0.3f, 0.6f}, {0, 0.6f}},
        0.05f, 0.55f);
    const MeshData rosa =
        Placed(Cone(0.06f, 0.2f, 0.22f, 0.04f, 0.35f), {-1.12f, 1.02f, 0}, {0, 0, 45});
    const Path becco{{-0.4f, 0.22f, 0}, {-0.75f, 0.6f, 0}, {-1.08f, 0.98f, 0}};
    const Path manico{{0.3f, 0.9f, 0}, {0.68f, 1, 0}, {0.86f, 0.62f, 0}, {0.46f, 0.2f, 0}};
    return Combine({Striped(Painted(corpo, Palette::sky), 0.3f, 0.44f, Palette::white),
                    Painted(Tube(becco, 0.07f, {.detail = 0.35f}), Palette::sky),
                    Painted(Tube(manico, 0.055f, {.detail = 0.4f}), Palette::sky),
                    Painted(rosa, Palette::butter)});
}

MeshData VasoDiTulipani() {
    const Outline profilo{{0, 0},         {0.3f, 0},      {0.4f, 0.52f}, {0.47f, 0.52f},
                          {0.48f, 0.72f}, {0.38f, 0.72f}, {0.37f, 0.6f}};
    const MeshData foglia =
        Placed(Ellipsoid({0.08f, 0.32f, 0.025f}, 0.25f), {0, 0.88f, 0.2f}, {26, 0, 0});
    // The pot's outline ends inside at a radius of 0.37, and the disc of soil, at 0.38, closes it.
    return Combine({Painted(Revolve(profilo, 0.03f, 0.5f), terracotta),
                    Painted(Moved(Cylinder(0.38f, 0.04f, 0, 0.3f), {0, 0.6f, 0}), terriccio),
                    Painted(Radial(foglia, 5), verdeFoglia),
                    Tulipano({-0.3f, 1.3f, -0.05f}, Palette::coral),
                    Tulipano({0.02f, 1.55f, 0.1f}, Palette::butter),
                    Tulipano({0.32f, 1.25f, -0.08f}, Palette::rose)});
}

MeshData Coccinella() {
    constexpr Vec3 raggi{0.14f, 0.11f, 0.17f};
    // The second shape is a thin slice barely larger than the body, so that only a dark line shows
    // along the back.
    MeshData nero = Combine({Moved(Sphere(0.075f, 0.25f), {0, 0.01f, 0.16f}),
                             Ellipsoid(raggi * Vec3(0.12f, 1.03f, 1.02f), 0.3f)});
    for (const Vec3& verso : {Vec3(0.6f, 0.7f, 0.45f), Vec3(0.5f, 0.7f, -0.5f)}) {
        for (const float lato : {-1.0f, 1.0f}) {
            // The centre lies at 0.86 of the way to the shell, so only a low cap of each spot
            // stands out.
            const Vec3 posto = Normalized(verso * Vec3(lato, 1, 1)) * raggi * 0.86f;
            Append(nero, Moved(Sphere(0.036f, 0.15f), posto));
        }
    }
    return Moved(Combine({Painted(Ellipsoid(raggi, 0.35f), Color::Hex(0xE5483C)),
                          Painted(nero, Palette::ink.Darker(0.4f))}),
                 {0, 0.03f, 0});
}

ClipPtr FruscioErba() {
    return Sounds::Loop(
        "erba", [](Dice& dice) { return Foglie(dice, 3000); }, -2);
}

ClipPtr FruscioFiori() {
    using namespace Sounds;
    return Loop(
        "fiori",
        [](Dice& dice) {
            const auto bocciolo = [&dice] {
                // All from one five-note scale, so that chimes that overlap do not clash.
                constexpr int pentatonica[]{79, 81, 84, 86, 88, 91, 93};
                const float hertz = NoteHertz(pentatonica[dice.Range(0, 7)]);
                // The overtones are not whole multiples of the note, which makes it ring like a
                // small bell rather than a string.
                return Ring(
                    {{hertz, 0.45f}, {hertz * 2.76f, 0.12f, 0.2f}, {hertz * 5.4f, 0.04f, 0.08f}});
            };
            // The chimes are given the loop's length and the leaves' level before mixing, so that
            // 1.5 sets them clearly above the rustle.
            return Foglie(dice, 3800)
                .Add(Grains(dice, loopSeconds, 11, bocciolo).Resize(loopSeconds).UnitRms(), 1.5f);
        },
        -2);
}

}  // namespace Toys::Giardino::Modelli
