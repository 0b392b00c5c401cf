/*
 * Models the soap, knife, rack and lather in code and synthesizes the sound of a cut.
 * ModelloQuadrotto and RotazioneVerso work as a pair: the first rounds a cube towards its positive
 * axes, the second turns that rounding to the edge or corner where the piece belongs. The blade
 * and handle are separate meshes in the same coordinates, so they fit together without being
 * moved.
 */
#include "Scripts/toys/surface/sapone/Modelli.h"

#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Sapone {

using namespace Art;
using namespace Shapes;

namespace {

constexpr Vec3 disteso{90, 0, 0};
// The bolster is centred here and spans x from 0.14 to 0.56, hiding both the end of the blade and
// the start of the handle's outline at 0.4.
constexpr float inizioManico = 0.35f;

}  // namespace

MeshData ModelloQuadrotto(int assi) {
    constexpr float incisione = 0.055f, raccordo = 0.8f;
    MeshData cubo = RoundedBox(Vec3(1), incisione, assi < 2 ? 0.3f : 0.7f);
    for (Vertex& vertice : cubo.vertices) {
        const Vec3 ottante = glm::sign(vertice.position);
        Vec3 esterno(0);
        for (int asse = 0; asse < assi; ++asse) esterno[asse] = ottante[asse] > 0;
        // The squared length counts the outward axes. With fewer than two the vertex keeps its
        // small bevel, so `assi` below 2 gives a plain cube.
        if (LengthSquared(esterno) < 2) continue;
        const Vec3 raggi = glm::mix(Vec3(incisione), Vec3(raccordo), esterno);
        // Rebuilds the corner as part of an ellipsoid that still touches the cube's faces. Along
        // an outward axis a normal component of 1 reaches 0.5 - 0.8 + 0.8 = 0.5, and one of 0.71
        // about 0.27. It needs the old normal, so it comes before the next step.
        vertice.position = ottante * (0.5f - raggi) + vertice.normal * raggi;
        // Where the radii differ, the ellipsoid's normal is the sphere's divided by them; without
        // this the shading would not follow the shape.
        vertice.normal = Normalized(vertice.normal / raggi);
    }
    return cubo;
}

// `lato` must be nonzero on at least two axes, since two faces are read below. The swap can happen
// for corners alone: on an edge the cross product is at right angles to `lato`. For (-1, 1, 1) it
// gives -z at first, and +z once swapped.
Quat RotazioneVerso(Vec3 lato) {
    std::vector<Vec3> facce;
    for (Vec3 asse : {Axis::right, Axis::up, Axis::forward}) {
        if (Dot(lato, asse) != 0) facce.push_back(lato * asse);
    }
    // The pieces are symmetric in x and y, so swapping the two spares a mirror image.
    if (Dot(Cross(facce[0], facce[1]), lato) < 0) std::swap(facce[0], facce[1]);
    // Local y goes to the second face and local z to the cross product, which leaves local x on
    // the first. On an edge, z is the line along which the rounding runs.
    return LookRotation(Cross(facce[0], facce[1]), facce[1]);
}

MeshData ModelloLama() {
    constexpr float dorso = 0.42f, spessore = 0.09f;
    // From the cutting edge (v = 0) to the spine; the edge sweeps up to the tip (u = 0).
    const auto punto = [](Vec2 uv) {
        // Squaring packs the samples towards the tip, where the outline bends most.
        const float u = uv.x * uv.x;
        // Grows from 0 at the tip to 1 at u = 1 / 1.7, about 0.59; from there to the handle the
        // blade keeps its full width.
        const float pancia = std::pow(1 - std::pow(1 - std::min(u * 1.7f, 1.0f), 2.0f), 0.75f);
        const float filo = Mix(0.16f, dorso - larghezzaLama, pancia);
        return Vec3(Mix(-lunghezzaLama, inizioManico, u), spessore * (0.2f + pancia) * uv.y,
                    Mix(filo, Mix(0.17f, dorso, pancia), uv.y));
    };
    const auto fascia = [&](float da, float a, Color colore) {
        const auto nellaFascia = [&](Vec2 uv) { return punto({uv.x, Mix(da, a, uv.y)}); };
        // Ground slightly hollow, so that it mirrors more than one patch of the room.
        MeshData piatto = Surface({24, 1}, nellaFascia);
        for (Vertex& vertice : piatto.vertices)
            vertice.normal = Normalized(vertice.normal +
                                        Vec3(0.5f * vertice.uv.x - 0.45f, 0, 0.25f * vertice.uv.y));
        return Painted(piatto, colore);
    };
    Path costa;
    // Starts at 1 to leave out the very tip, and runs 0.03 below the spine so that the tube is
    // partly sunk in the blade.
    for (int i = 1; i <= 12; ++i) costa.push_back(punto({i / 12.0f, 1}) - Vec3(0, 0.03f, 0));

    MeshData lama = Combine(
        {fascia(0, 0.2f, {}), fascia(0.2f, 1, Color::Hex(0xCBD3DA)),
         Tube(costa, [](float t) { return 0.015f + 0.04f * t; }, {.detail = 0.4f}),
         Moved(RoundedBox({0.42f, 0.46f, 0.86f}, 0.16f, 0.7f), {inizioManico, 0.15f, 0.04f})});
    // The rivets lie along the handle but belong to this mesh, so they share the blade's material.
    for (float x : {1.15f, 2.1f, 3.05f})
        Append(lama, Moved(Ellipsoid({0.12f, 0.05f, 0.12f}, 0.35f), {x, 0.4f, 0.07f}));
    return lama;
}

MeshData ModelloManico() {
    const Outline sagoma = Spline({{0.4f, 0.4f},
                                   {1.9f, 0.5f},
                                   {3.3f, 0.44f},
                                   {3.75f, 0.05f},
                                   {3.55f, -0.52f},
                                   {2.9f, -0.42f},
                                   {1.9f, -0.42f},
                                   {1, -0.32f},
                                   {0.4f, -0.32f}},
                                  Ends::Closed, 0.6f);
    return Placed(Extrude(sagoma, 0.5f, 0.2f, 0.7f), {0, 0.15f, 0}, disteso);
}

MeshData ModelloGriglia() {
    constexpr int stecche = 9;
    constexpr float spessore = 0.34f, passo = misureGriglia.z / stecche;
    MeshData griglia;
    for (float x : {-0.44f, 0.44f}) {
        // The bars are 0.7 - 0.34 = 0.36 high and stand on y = 0; the slats fill the rest, from
        // 0.36 to 0.7.
        const Vec3 traversa(0.6f, misureGriglia.y - spessore, misureGriglia.z + 0.3f);
        Append(griglia, Painted(Moved(RoundedBox(traversa, 0.1f, 0.4f),
                                      {x * misureGriglia.x, traversa.y / 2, 0}),
                                Color::Hex(0xD9C8B4)));
    }
    const MeshData stecca = RoundedBox({misureGriglia.x, spessore, passo * 0.8f}, 0.13f, 0.7f);
    for (int i = 0; i < stecche; ++i)
        Append(griglia, Moved(stecca, {0, misureGriglia.y - spessore / 2,
                                       (i - (stecche - 1) / 2.0f) * passo}));
    return griglia;
}

MeshData ModelloSchiuma() {
    // The fixed seed gives the same heap on each call.
    Dice dadi(5);
    MeshData schiuma;
    for (int i = 0; i < 13; ++i) {
        // The spheres shrink from 0.55 at the centre to 0.16 at the outside, while the turn of
        // 137.5 degrees spreads them without lining up in spokes.
        const float raggio = Mix(0.55f, 0.16f, std::sqrt(i / 12.0f));
        const Vec3 posto = Euler(0, 137.5f * i, 0) * Axis::right * (0.33f * std::sqrt(float(i)));
        Append(schiuma, Moved(Sphere(raggio, 0.2f + 0.4f * raggio),
                              posto + Axis::up * raggio * dadi.Range(0.2f, 0.7f)));
    }
    return schiuma;
}

Clips SuoniTaglio() {
    using namespace Sounds;
    const auto ricetta = [](Dice& dice) {
        Signal crepa = Crackle(dice, 0.06f, 1600).BandPass(About(dice, 3200, 0.3f), 0.9f);
        crepa.UnitPeak().Decay(0.12f).FadeOut(0.02f);
        const Signal cera =
            Ring({{About(dice, 900, 0.25f), 0.035f}, {About(dice, 2100, 0.2f), 0.02f, 0.6f}});
        // The knock comes up to 0.03 s late, by chance, so that the cubes of a row do not all
        // strike together.
        return crepa.Add(cera, 0.3f)
            .Add(Knock(dice, Cardboard, 0.2f), 0.35f, dice.Range(0.0f, 0.03f));
    };
    return Variants("taglio", ricetta, {.variants = 8, .decibels = -5});
}

}  // namespace Toys::Sapone
