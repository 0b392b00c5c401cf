/*
 * Builds the meshes of the stove, its sponge and the things lying on the worktop out of simple
 * solids. Each function makes its parts in local coordinates, mostly standing on y = 0, then joins
 * them: `Combine` where one material serves, `Sections` where the scene gives a list of materials,
 * whose order must match. Sizes shared with the scene come from the header, so the grates, burners
 * and knobs meet the plate at `yPiano`.
 */
#include "Scripts/toys/surface/fornello/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Fornello {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// A slab between two heights, its figure lying in x and z.
MeshData Lastra(Vec2 pianta, float angoli, float da, float a) {
    // The extrusion is centred on its own middle, so after being laid flat it is lifted by the
    // mean of the two heights: the plate, from 0.02 to 0.14, goes up by 0.08.
    const Outline figura = RoundedRectangle(pianta, angoli, {}, 0.6f);
    return Placed(Extrude(figura, a - da, (a - da) / 3, 0.5f), {0, (da + a) / 2, 0}, {90, 0, 0});
}

// Returns the metal parts and appends the cap to `smalto`, because the two go into different
// sections. Heights inside are measured from the plate's top, which `centro` adds at the end.
MeshData Bruciatore(const Fuoco& fuoco, std::vector<MeshData>& smalto) {
    const float r = fuoco.raggio;
    const Vec3 centro(fuoco.centro.x, yPiano, fuoco.centro.y);
    const MeshData coppa =
        Painted(Revolve({{r + 0.32f, 0}, {r + 0.2f, 0.05f}, {r, 0.06f}, {0, 0.06f}}, 0.02f, 0.9f),
                Color::Hex(0xA7AAAF));
    const MeshData corona =
        Painted(Moved(Cylinder(r, 0.13f, 0.02f, 0.7f), {0, 0.125f, 0}), Color::Hex(0xC9AE78));
    // The flame ports: dark notches round the crown's rim.
    const MeshData porta = Painted(
        Moved(RoundedBox({0.05f, 0.05f, 0.06f}, 0), {0, 0.15f, r - 0.01f}), Color::Hex(0x3A3128));
    // Keeps the ports about 0.16 apart whatever the crown's size: a radius of 0.5 gets 20, and
    // 0.66 gets 26.
    const int porte = static_cast<int>(std::round(r * 40));
    // The cap spans 0.18 to 0.25 and the crown ends at 0.19, so they overlap by 0.01 and leave no
    // gap.
    smalto.push_back(
        Painted(Moved(Cylinder(r * 0.86f, 0.07f, 0.03f, 0.7f), centro + Vec3(0, 0.215f, 0)),
                Color::Hex(0x1E1F22)));
    return Moved(Combine({coppa, corona, Radial(porta, porte)}), centro);
}

}  // namespace

MeshData ModelloPiano() {
    return Lastra(dimensioniPiano, 0.16f, yPiano - 0.12f, yPiano);
}

MeshData ModelloBruciatori() {
    std::vector<MeshData> metallo, smalto;
    // The dark seal between the steel and the worktop.
    metallo.push_back(
        Painted(Lastra(dimensioniPiano + 0.14f, 0.22f, 0, yPiano - 0.03f), Color::Hex(0x2A2B2E)));
    for (const Fuoco& fuoco : fuochi) metallo.push_back(Bruciatore(fuoco, smalto));
    // Metal first, enamel second: the scene lists its two materials in this order.
    return Sections({Combine(metallo), Combine(smalto)});
}

// Built once round the origin and placed at each burner's middle at y = 0, so its heights already
// include the plate's.
MeshData ModelloGriglia() {
    constexpr float lato = 2.72f, raggioBarra = 0.085f;
    // The bars' centre line lies one radius under the top, at 0.495, so that the frame's top comes
    // to `altezzaGriglie`, 0.58.
    constexpr float h = altezzaGriglie - raggioBarra;
    const float m = lato / 2 - raggioBarra;
    const TubeOptions chiuso{.ends = Ends::Closed, .smooth = false, .detail = 0.6f};
    Path cornice;
    for (const Vec2& p : RoundCorners({{-m, -m}, {m, -m}, {m, m}, {-m, m}}, 0.22f))
        cornice.emplace_back(p.x, h, p.y);
    std::vector<MeshData> pezzi{Tube(cornice, raggioBarra, chiuso)};
    const TubeOptions aperto{.cap = 0.8f, .detail = 0.6f};
    for (int i = 0; i < 4; ++i) {
        // The two bits of `i` pick the corner: 0 is (-1, -1), 1 is (1, -1), 2 is (-1, 1) and 3 is
        // (1, 1), each scaled to length 1.
        const Vec2 verso = glm::normalize(Vec2(i & 1 ? 1 : -1, i & 2 ? 1 : -1));
        // A sharp corner would lie at about 1.41 times `m`; the frame's is rounded, so the finger
        // starts a little nearer to meet the bar.
        const Vec2 angolo = verso * (m * 1.38f);
        // Each finger rises a little towards its tip, to cradle a pan.
        const Vec2 punta = verso * 0.78f, meta = verso * 1.3f;
        pezzi.push_back(Tube({{angolo.x, h - 0.02f, angolo.y},
                              {meta.x, h + 0.01f, meta.y},
                              {punta.x, h + 0.02f, punta.y}},
                             raggioBarra * 1.05f, aperto));
        // Slightly inside the finger's root, so the foot's top is buried in the finger.
        const Vec2 piede = verso * (m * 1.3f);
        pezzi.push_back(Tube({{piede.x, h, piede.y}, {piede.x, yPiano + 0.03f, piede.y}},
                             raggioBarra * 0.9f, {.cap = 0.5f, .detail = 0.5f}));
    }
    return Painted(Combine(pezzi), Palette::white);
}

MeshData ModelloManopola(float angolo) {
    const MeshData gonna = Painted(
        Moved(Cylinder(raggioManopola, 0.05f, 0.02f, 0.6f), {0, 0.025f, 0}), Palette::white);
    const MeshData corpo = Painted(
        Lathe({{0.34f, 0.04f}, {0.345f, 0.12f}, {0.31f, 0.25f}, {0.24f, 0.3f}, {0, 0.31f}}, 0.6f),
        Color::Hex(0x26272A));
    const MeshData aletta = Painted(
        Moved(RoundedBox({0.62f, 0.2f, 0.15f}, 0.06f, 0.6f), {0, 0.36f, 0}), Color::Hex(0x2C2D30));
    const MeshData tacca = Painted(
        Moved(RoundedBox({0.2f, 0.02f, 0.05f}, 0.01f, 0.4f), {0.17f, 0.465f, 0}), Palette::white);
    // Only the grip turns; the skirt is round and stays out. The white notch lies towards +x, so
    // at 0 degrees the knob points right.
    const MeshData presa = Turned(Combine({corpo, aletta, tacca}), {0, angolo, 0});
    return Sections({gonna, presa});
}

MeshData ModelloSpugna() {
    const Vec3 d = dimensioniSpugna;
    constexpr float spessorePaglietta = 0.16f;
    MeshData schiuma = Roughened(Moved(RoundedBox({d.x, d.y - spessorePaglietta, d.z}, 0.14f, 1.2f),
                                       {0, spessorePaglietta + (d.y - spessorePaglietta) / 2, 0}),
                                 0.012f, 0.05f);
    // A waist for the fingers.
    schiuma = Deformed(std::move(schiuma), [&](Vec3 p) {
        // Narrows z by 7% at the top of the middle, fading to about 2% at x = 0.5. Below y = 0.2
        // nothing moves, so the foam keeps its full width where it meets the pad at 0.16.
        const float vita = 1 - 0.07f * std::exp(-p.x * p.x * 5) * SmoothStep(0.2f, d.y, p.y);
        return Vec3(p.x, p.y, p.z * vita);
    });
    const MeshData paglietta =
        Moved(RoundedBox({d.x - 0.02f, spessorePaglietta, d.z - 0.02f}, 0.05f),
              {0, spessorePaglietta / 2, 0});
    return Sections(
        {Painted(schiuma, Color::Hex(0xF5C842)), Painted(paglietta, Color::Hex(0x3F8F4E))});
}

MeshData ModelloStrofinaccio() {
    constexpr Vec2 pianta{3.3f, 1.7f};
    // Folded in two: the upper layer is a little smaller, and sags at its free edge.
    const MeshData piega =
        Deformed(Lastra(pianta - Vec2(0.06f, 0.1f), 0.1f, 0.05f, 0.1f),
                 [](Vec3 p) { return p - Vec3(0, 0.025f * SmoothStep(0.3f, 0.85f, p.z), 0); });
    MeshData telo = Painted(Combine({Lastra(pianta, 0.1f, 0, 0.05f), piega}), Palette::white);
    // Two stripes across each end.
    for (const float lato : {-1.0f, 1.0f}) {
        for (const Vec2 banda : {Vec2(1.18f, 1.4f), Vec2(0.98f, 1.06f)}) {
            // On the left end the factor -1 turns (1.18, 1.4) into (-1.18, -1.4), with the larger
            // value first, hence the min and max below.
            const Vec2 da = lato * banda;
            telo = Striped(telo, std::min(da.x, da.y), std::max(da.x, da.y), Palette::sky,
                           Axis::right);
        }
    }
    return telo;
}

MeshData ModelloDetersivo() {
    const MeshData flacone = Painted(
        Lathe(
            {{0.42f, 0}, {0.46f, 0.1f}, {0.44f, 1.1f}, {0.34f, 1.55f}, {0.16f, 1.8f}, {0, 1.82f}}),
        Palette::sage);
    const MeshData etichetta =
        Painted(Moved(Cylinder(0.452f, 0.6f, 0, 0.8f), {0, 0.65f, 0}), Palette::white);
    // Reaches from 1.78 to 2.06, so it hides the bottle's closed end at 1.82.
    const MeshData tappo =
        Painted(Moved(Cylinder(0.17f, 0.28f, 0.05f, 0.6f), {0, 1.92f, 0}), Palette::white);
    // Centred close to the label's surface on the front, -z, so about half its thickness stands
    // out.
    const MeshData goccia =
        Painted(Moved(Ellipsoid({0.11f, 0.16f, 0.03f}, 0.4f), {0, 0.66f, -0.455f}), Palette::sky);
    return Combine({flacone, etichetta, tappo, goccia});
}

}  // namespace Toys::Fornello
