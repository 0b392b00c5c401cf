/*
 * Builds the chopper, its vegetables and their slices as painted meshes out of revolved outlines,
 * tubes and simple solids. The machine's parts are modelled in place at the shared heights of the
 * header, so they fit together without being moved, except the blade, which is made about its own
 * origin to turn. The vegetables stand about their own origins, and their ends lie at the heights
 * from which the scene works out its limits. Colours are mostly functions of a point's position,
 * so they depend on the shapes beneath them.
 */
#include "Scripts/toys/surface/tritaverdure/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Tritaverdure {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color guscio = Color::Hex(0xF7F1E6);
constexpr Color fascia = Color::Hex(0x6FB59A);
constexpr Color gomma = Color::Hex(0x3D4B52);
constexpr Color acciaio = Color::Hex(0xE3E8EE);
// The skin colours serve both the whole vegetables and their slices, so a change here keeps the
// two alike.
constexpr Color buccia = Color::Hex(0xF08A2C);
constexpr Color polpa = Color::Hex(0xF7A445);
constexpr Color cuore = Color::Hex(0xFBC66A);
constexpr Color verdeScuro = Color::Hex(0x2F6B35);
constexpr Color verdeChiaro = Color::Hex(0x6FA04A);
constexpr Color polpaZucchina = Color::Hex(0xEEF2C6);
constexpr Color semi = Color::Hex(0xD6DE9A);

/// A round slice, painted by the distance from its middle, 0..0.5, with a ring of vertices at each
/// of `anelli` so that skin, flesh and seeds keep sharp edges.
MeshData Fetta(std::initializer_list<float> anelli, const std::function<Color(float)>& colore) {
    constexpr float h = 0.06f;
    // The outline runs from the axis along the underside, up the rim and back along the top, which
    // is why the second loop takes the radii in reverse. The slice is 2 * h = 0.12 thick.
    Outline profilo{{0, -h}};
    for (const float r : anelli) profilo.push_back({r, -h});
    profilo.push_back({0.5f, -h});
    profilo.push_back({0.5f, h});
    for (auto r = std::rbegin(anelli); r != std::rend(anelli); ++r) profilo.push_back({*r, h});
    profilo.push_back({0, h});
    return Painted(Revolve(profilo, 0, 0.35f), [&](Vec3 p) {
        const float r = Length(Vec2(p.x, p.z));
        // Points on the side wall count as radius 0.5, so the rim is skin all the way round.
        return colore(std::abs(p.y) < h * 0.9f ? 0.5f : r);
    });
}

}  // namespace

MeshData ModelloBase() {
    const MeshData corpo = Striped(
        Painted(Revolve({{0, 0.08f}, {1.72f, 0.08f}, {1.72f, 0.95f}, {1.6f, altezzaBase},
                         {0, altezzaBase}},
                        0.12f),
                guscio),
        0.5f, 0.7f, fascia);
    const MeshData piede = Painted(Cylinder(0.22f, 0.12f, 0.04f, 0.5f), gomma);
    MeshData piedi;
    // The feet stand at 45, 135, 225 and 315 degrees, 1.3 from the axis and so under the housing
    // of radius 1.72.
    for (int i = 0; i < 4; ++i) {
        const Vec2 dove = Direction(45.0f + 90 * i) * 1.3f;
        Append(piedi, Moved(piede, {dove.x, 0, dove.y}));
    }
    // The spindle is as long as the gap from the housing to the blade, 2.95 - 1.25 = 1.7.
    const MeshData perno =
        Painted(Moved(Cylinder(0.09f, altezzaLama - altezzaBase, 0.02f, 0.5f), {0, altezzaBase, 0}),
                acciaio);
    const MeshData attacco =
        Painted(Moved(Cylinder(0.34f, 0.16f, 0.05f, 0.6f), {0, altezzaBase, 0}), gomma);
    return Combine({corpo, piedi, perno, attacco});
}

MeshData ModelloCiotola() {
    const float r = raggioCiotola, s = 0.06f;
    // The outline climbs the outside and comes back down the inside, which gives the clear wall a
    // thickness of 0.06 and the floor the same.
    const MeshData ciotola = Lathe({{0, altezzaBase + 0.02f},
                                    {r - 0.2f, altezzaBase + 0.02f},
                                    {r, altezzaBase + 0.3f},
                                    {r + 0.04f, altezzaCiotola},
                                    {r + 0.04f - s, altezzaCiotola},
                                    {r - s, altezzaBase + 0.3f},
                                    {r - 0.2f, altezzaBase + 0.08f},
                                    {0, altezzaBase + 0.08f}});
    // Both ends lie 0.05 inside the bowl's radius, so the handle meets the wall without a gap.
    const MeshData manico = Tube({{r - 0.05f, 2.75f, 0},
                                  {r + 0.55f, 2.7f, 0},
                                  {r + 0.7f, 2.1f, 0},
                                  {r + 0.5f, 1.6f, 0},
                                  {r - 0.05f, 1.55f, 0}},
                                 0.13f);
    return Combine({ciotola, manico});
}

MeshData ModelloCoperchio() {
    // The lid reaches 1.65, just past the bowl's rim at 1.59, and starts 0.05 below the rim to
    // close over it.
    const float r = raggioCiotola + 0.1f;
    const MeshData coperchio = Revolve({{0, altezzaCiotola - 0.05f},
                                        {r, altezzaCiotola - 0.05f},
                                        {r, altezzaCiotola + 0.12f},
                                        {r - 0.3f, altezzaCiotola + 0.3f},
                                        {0, altezzaCiotola + 0.3f}},
                                       0.06f);
    // The chute starts at 3.3, inside the lid whose top is at 3.4, so no gap shows between them.
    // Its outline does not touch the axis, which leaves the tube open at both ends for the
    // vegetable.
    const float rs = raggioScivolo, base = altezzaCiotola + 0.2f;
    const MeshData scivolo =
        Moved(Lathe({{rs, base}, {rs, cimaScivolo}, {rs + 0.08f, cimaScivolo + 0.04f},
                     {rs + 0.12f, cimaScivolo}, {rs + 0.12f, cimaScivolo - 0.1f},
                     {rs + 0.06f, cimaScivolo - 0.16f}, {rs + 0.06f, base}}),
              {xScivolo, 0, 0});
    return Combine({coperchio, scivolo});
}

MeshData ModelloLama() {
    // Modelled level, with its top at y = 0, and then turned so that its axis is its own z.
    const MeshData disco =
        Painted(Moved(Cylinder(1.38f, 0.05f, 0.02f, 1.2f), {0, -0.025f, 0}), [](Vec3 p) {
            // Faint circles where the disc was turned on the lathe.
            const float r = Length(Vec2(p.x, p.z));
            // The sine repeats every 0.157 units, which makes about nine circles from the middle
            // to the edge.
            return acciaio.Darker(0.22f + 0.06f * std::sin(r * 40));
        });
    // Each knife rises from the disc beside its slot, its edge leading.
    const Outline profilo = RoundCorners({{0.3f, 0}, {1.3f, 0}, {1.3f, 0.1f}, {0.3f, 0.2f}}, 0.03f);
    const MeshData coltello =
        Painted(Moved(Extrude(profilo, 0.06f, 0.015f, 0.6f), {0, 0, 0.1f}), Palette::white);
    // The slot is a thin dark plate laid on the disc, which has no opening. It spans the same 0.3
    // to 1.3 from the axis as the knife.
    const MeshData fessura =
        Painted(Moved(RoundedBox({1.0f, 0.012f, 0.14f}, 0.005f, 0.5f), {0.8f, 0.004f, 0.2f}), gomma);
    const MeshData mozzo =
        Painted(Moved(Cylinder(0.3f, 0.2f, 0.07f, 0.6f), {0, 0.1f, 0}), Palette::coral);
    const MeshData mezza = Combine({coltello, fessura});
    // The second knife is the first turned half round, which keeps the blade balanced. The last
    // turn carries the axis from y to z, and the scene has to turn it back to lay the disc flat.
    return Turned(Combine({disco, mezza, Turned(mezza, {0, 180, 0}), mozzo}), {90, 0, 0});
}

MeshData ModelloCarota() {
    // The radius goes from 0.41 at the blade to 0.21 at the leaves, within the chute's 0.55.
    MeshData corpo = Tube({{0, puntaVerdura, 0}, {0, cimaVerdura, 0}}, [](float t) {
        // The thick end leads into the blade, and the carrot narrows up to its leaves.
        return 0.41f - 0.12f * t - 0.08f * t * t;
    }, {.cap = 0.35f, .detail = 1.2f});
    corpo = Deformed(std::move(corpo), [](Vec3 p) {
        // The rings of a carrot.
        const float anelli = 1 - 0.035f * std::pow(std::sin(p.y * 11 + std::sin(p.y * 3) * 2), 8.0f);
        // Only x and z shrink, by at most 3.5 percent, so the length that the limits rely on is
        // unchanged. The eighth power makes narrow grooves with broad flesh between them.
        return Vec3(p.x * anelli, p.y, p.z * anelli);
    });
    corpo = Painted(std::move(corpo), [](Vec3 p) {
        // The same formula as for the grooves, so that the dark lines fall in them; change both
        // together.
        const float anello = std::pow(std::sin(p.y * 11 + std::sin(p.y * 3) * 2), 8.0f);
        return buccia.Darker(0.12f * anello);
    });
    const MeshData gambo = Painted(
        Moved(Cylinder(0.2f, 0.12f, 0.05f, 0.5f), {0, cimaVerdura - 0.02f, 0}), Color::Hex(0x8A9A3C));
    MeshData ciuffo;
    // Five leaves, 72 degrees apart, lean outwards as they rise. They stand above cimaVerdura and
    // so do not count towards the height at which the carrot is used up.
    for (int i = 0; i < 5; ++i) {
        const float a = 72.0f * i + 10;
        const Vec2 d = Direction(a);
        Append(ciuffo, Tube({{0, cimaVerdura + 0.05f, 0},
                             {d.x * 0.15f, cimaVerdura + 0.45f, d.y * 0.15f},
                             {d.x * 0.4f, cimaVerdura + 0.8f, d.y * 0.4f}},
                            [](float t) { return 0.06f * (1 - 0.6f * t); }, {.cap = 1}));
    }
    return Combine({corpo, gambo, Painted(ciuffo, Color::Hex(0x5E9B3A))});
}

MeshData ModelloZucchina() {
    MeshData corpo = Tube({{0, puntaVerdura, 0}, {0.02f, 0.2f, 0}, {0, cimaVerdura, 0}},
                          [](float t) {
                              const float fianco = 0.4f + 0.03f * std::sin(t * 3.1f) - 0.05f * t;
                              // The tenth power leaves the sides alone until near the top: the
                              // factor is almost 1 at t = 0.5 and about 0.81 at 0.9. The floor of
                              // 0.08 keeps the root real and the tip about 0.1 in radius instead
                              // of a point.
                              return fianco * std::sqrt(std::max(0.08f, 1 - std::pow(t, 10.0f)));
                          },
                          {.cap = 0.5f, .detail = 1.2f});
    corpo = Painted(std::move(corpo), [](Vec3 p) {
        // Long stripes and freckles of a lighter green.
        const float angolo = std::atan2(p.z, p.x);
        // The angle is multiplied by whole numbers here and below, so the pattern meets itself
        // where atan2 jumps from pi to -pi.
        const float striscia = 0.5f + 0.5f * std::sin(angolo * 9 + p.y * 0.6f);
        const float macchia = 0.5f + 0.5f * std::sin(p.y * 23 + angolo * 17) * std::sin(angolo * 31);
        // High powers keep the light marks narrow, and together they reach at most 0.85 of the
        // lighter green.
        const float chiaro = 0.55f * std::pow(striscia, 4.0f) + 0.3f * std::pow(macchia, 6.0f);
        return Mix(verdeScuro, verdeChiaro, std::min(1.0f, chiaro));
    });
    const MeshData gambo =
        Painted(Moved(Cone(0.14f, 0.09f, 0.32f, 0.04f, 0.5f), {0, cimaVerdura - 0.08f, 0}),
                Color::Hex(0xA8AE68));
    return Combine({corpo, gambo});
}

MeshData ModelloFettaCarota() {
    // Each sharp change of colour lies between two close rings: 0.2 between 0.18 and 0.22, and
    // 0.45 between 0.44 and 0.46. Move a threshold and its rings must follow, or the edge blurs.
    return Fetta({0.18f, 0.22f, 0.4f, 0.44f, 0.46f}, [](float r) {
        if (r > 0.45f) return buccia;
        if (r < 0.2f) return cuore;
        // The flesh is plain at 0.44 and about a third of the way to the core's colour at 0.22.
        return Mix(polpa, cuore, 0.35f * (0.44f - r) / 0.24f);
    });
}

MeshData ModelloFettaZucchina() {
    // The rings pair up around the four thresholds in the same way: 0.175, 0.265, 0.42 and 0.465.
    return Fetta({0.16f, 0.19f, 0.25f, 0.28f, 0.41f, 0.43f, 0.46f, 0.47f}, [](float r) {
        // The tests go from the skin inwards, so the order of the first two matters: the dark skin
        // would pass the second one too.
        if (r > 0.465f) return verdeScuro;
        if (r > 0.42f) return verdeChiaro;
        if (r > 0.175f && r < 0.265f) return semi;
        return polpaZucchina;
    });
}

}  // namespace Toys::Tritaverdure
