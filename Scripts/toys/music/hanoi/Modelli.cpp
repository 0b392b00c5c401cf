/*
 * Builds the puzzle's meshes and the sound of a disc leaving its peg. The board's top, `yPiano`,
 * is the level from which the steps, feet, pegs and brass are all measured, and `raggioPiolo` sets
 * both the peg and the hole in the discs, so parts that touch keep fitting when either changes.
 */
#include "Scripts/toys/music/hanoi/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Hanoi {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float raggioPiolo = 0.17f;
constexpr float spessoreBase = 0.62f;
/// The upper step of the board stands in from the lower one by this much all round.
constexpr float rientroGradino = 0.18f;
constexpr float spessoreGradino = 0.42f;
// The front face of the upper step, where the star and beads sit.
constexpr float zFronte = -(piantaBase.y / 2 - rientroGradino);

MeshData Lastra(Vec2 pianta, float raggio, float spessore, float smusso, float yCima) {
    // The outline is extruded along z, so a quarter turn about x lays it flat. Lowering it by half
    // its thickness brings its top to `yCima`.
    return Placed(Extrude(RoundedRectangle(pianta, raggio), spessore, smusso),
                  {0, yCima - spessore / 2, 0}, {90, 0, 0});
}

}  // namespace

MeshData ModelloDisco(int larghezza) {
    // From 1.06 for width 0 down to 0.612 for width 4.
    const float raggio = 1.06f - 0.112f * larghezza;
    constexpr float foro = raggioPiolo + 0.035f, meta = spessoreDisco / 2, smusso = 0.2f;
    // The outline starts and ends halfway up the wall of the hole, which hides the seam there. Its
    // points are joined in order: down, out, round the lower and upper rim, and back in.
    Outline profilo{{foro, 0}, {foro, -meta}};
    for (const Outline& arco : {Arc(smusso, -90, 0, {raggio - smusso, smusso - meta}, 0.6f),
                                Arc(smusso, 0, 90, {raggio - smusso, meta - smusso}, 0.6f)})
        profilo.insert(profilo.end(), arco.begin(), arco.end());
    profilo.insert(profilo.end(), {{foro, meta}, {foro, 0}});

    MeshData disco = Painted(Revolve(profilo, 0.02f), Palette::accents.at(larghezza));
    // A disc always lies on something, so its underside is always in a crease.
    for (Vertex& vertice : disco.vertices)
        vertice.occlusion = Mix(0.45f, 1, SmoothStep(-meta, 0.05f, vertice.position.y));
    return disco;
}

MeshData ModelloBase() {
    // The lower step reaches a little into the upper one, so that no seam shows between them.
    constexpr float sovrapposto = 0.04f;
    // 0.24 thick with its top 0.04 higher, so the underside stays at `yPiano - spessoreBase`,
    // where the feet expect it.
    MeshData base = Lastra(piantaBase, 0.7f, spessoreBase - spessoreGradino + sovrapposto, 0.09f,
                           yPiano - spessoreGradino + sovrapposto);
    Append(base,
           Lastra(piantaBase - Vec2(2 * rientroGradino), 0.55f, spessoreGradino, 0.17f, yPiano));
    return Occluded(base);
}

MeshData ModelloPiedi() {
    // The extra 0.02 sinks the feet into the board, so that no gap shows.
    const float altezza = yPiano - spessoreBase - yTavolo + 0.02f;
    const MeshData piede = Lathe({{0, 0},
                                  {0.26f, 0.01f},
                                  {0.33f, altezza * 0.45f},
                                  {0.27f, altezza * 0.9f},
                                  {0.2f, altezza},
                                  {0, altezza}},
                                 0.3f);
    MeshData piedi;
    // Near enough to the corners to peep out under the front edge.
    for (const float x : {-2.9f, 2.9f}) {
        for (const float z : {-1.05f, 1.05f}) Append(piedi, Moved(piede, {x, yTavolo, z}));
    }
    return piedi;
}

MeshData ModelloPiolo() {
    // The foot starts 0.05 below the board's top. The knob's widest radius, 0.17 + 0.025 = 0.195,
    // must stay under the hole's 0.205 for a disc to pass.
    constexpr float piede = yPiano - 0.05f, cima = yCimaPioli;
    return Lathe({{0, piede},
                  {raggioPiolo, piede},
                  {raggioPiolo, piede},
                  {raggioPiolo, cima - 0.36f},
                  {raggioPiolo * 0.8f, cima - 0.26f},
                  {raggioPiolo + 0.025f, cima - 0.12f},
                  {raggioPiolo * 0.7f, cima - 0.02f},
                  {0, cima}},
                 0.6f);
}

MeshData ModelloOttoni() {
    const auto sulFronte = [](const MeshData& fregio, float x) {
        return Moved(fregio, {x, yPiano - spessoreGradino / 2, zFronte});
    };
    MeshData ottoni = sulFronte(Extrude(Star(5, 0.25f, 0.125f, 0.03f), 0.1f, 0.04f), passoPioli);
    // Beads run from the left peg in quarter steps, larger at the left and middle pegs (i = 0 and
    // 4). An i of 8 would land on the star at the right peg, so the loop stops at 7.
    for (int i = 0; i < 8; ++i) {
        const float raggio = i % 4 == 0 ? 0.1f : 0.05f;
        Append(ottoni,
               sulFronte(Ellipsoid({raggio, raggio, 0.04f}, 0.3f), passoPioli * (i / 4.0f - 1)));
    }
    for (const float x : {-passoPioli, 0.0f, passoPioli})
        Append(ottoni, Moved(Cylinder(0.32f, 0.1f, 0.04f, 0.6f), {x, yPiano, 0}));
    return ottoni;
}

Clips SuonoSfilato() {
    using namespace Sounds;
    return Variants("sfilato", [](Dice& dice) {
        const float durata = About(dice, 0.14f, 0.15f);
        // The hole rises in pitch as less of the peg is left inside it.
        Signal sfregamento = Rush(dice, durata)
                                 .BandPass(Glide(About(dice, 650), About(dice, 1600), durata), 2.5f)
                                 .Resonate({{About(dice, 930, 0.05f), 0.05f},
                                            {About(dice, 2270, 0.05f), 0.03f, 0.5f}})
                                 .Gain(Swell(durata * 0.35f, durata))
                                 .UnitPeak();
        // `UnitPeak` has levelled the rub, so 0.4 is the same share of it whatever the dice gave.
        return Knock(dice, Wood, About(dice, 0.22f, 0.2f)).Add(sfregamento, 0.4f, 0.006f);
    });
}

}  // namespace Toys::Hanoi
