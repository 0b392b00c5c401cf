/*
 * Shapes the carrot, its leaves, the knife and the board from formulas and outlines. RaggioCarota
 * gives the profile for slices and crown alike, so pieces cut at the same distance from the tip
 * have the same radius there. Carrot pieces are lathed upright about their own middle and then
 * laid down by Disteso, while blade and handle share one origin and fit together unmoved.
 */
#include "Scripts/toys/surface/carota/Modelli.h"

#include "Art/Shapes.h"
#include "Engine/math/Random.h"

namespace Toys::Carota {

using namespace Art;
using namespace Shapes;

namespace {

constexpr float raggioMassimo = 0.6f;

/// Lathed about y, then laid along +z.
MeshData Disteso(MeshData tornito) {
    return Turned(std::move(tornito), {90, 0, 0});
}

}  // namespace

float RaggioCarota(float d) {
    // Grows from 0.025 at the tip to 0.6 at the top, quickly at first: halfway along it is already
    // about 0.42. The clamp holds the end values outside the carrot and keeps a negative base out
    // of the power.
    return 0.025f + (raggioMassimo - 0.025f) * std::pow(Clamp01(d / lunghezzaCarota), 0.55f);
}

MeshData ModelloFetta(float da, float a) {
    // The piece runs from -h to h, so whoever places it must put its origin at the middle of da
    // and a. The radius at the middle keeps the curve of the skin between the two cuts.
    const float h = (a - da) / 2, medio = (da + a) / 2;
    // Straight across the cut, with only the skin's edge eased.
    return Disteso(Revolve(
        {{0, -h}, {RaggioCarota(da), -h}, {RaggioCarota(medio), 0}, {RaggioCarota(a), h}, {0, h}},
        0.03f, 0.6f));
}

MeshData ModelloCima() {
    constexpr float h = lunghezzaCima / 2;
    // Nine slices of 0.62 put the start of the crown at 5.58 from the tip.
    constexpr float da = lunghezzaCarota - lunghezzaCima;
    const float r0 = RaggioCarota(da);
    // The shoulders round over into a small crown, sunk a little where the leaves grow.
    MeshData cima = Lathe({{0, -h},
                           {r0, -h},
                           {r0, -h},
                           {RaggioCarota(da + 0.45f), 0.45f - h},
                           {raggioMassimo * 0.96f, h - 0.3f},
                           {raggioMassimo * 0.78f, h - 0.06f},
                           {0.34f, h},
                           {0.2f, h - 0.02f},
                           {0, h - 0.05f}},
                          0.8f);
    return Disteso(std::move(cima));
}

MeshData ModelloFoglie() {
    // A fixed seed, so the fronds keep their shape from build to build. A draw added or moved
    // changes those that come after it.
    Dice dadi(7);
    constexpr int steli = 7;
    MeshData foglie;
    const MeshData fogliolina = Ellipsoid({0.15f, 0.02f, 0.065f}, 0.2f);
    for (int i = 0; i < steli; ++i) {
        // Seven stems fan out from -0.85 to 0.85 radians, about 0.28 apart, each nudged by up to
        // 0.1.
        const float apertura = Mix(-0.85f, 0.85f, i / float(steli - 1)) + dadi.Range(-0.1f, 0.1f);
        // The outer stems are shorter: at 0.85 the factor is about 0.79.
        const float lunghezza = dadi.Range(1.5f, 2.1f) * (1 - 0.25f * std::abs(apertura));
        const Vec3 verso(std::sin(apertura), 0, std::cos(apertura));
        // A stem curving up out of the crown and down towards the board.
        const auto lungo = [&](float t) {
            // The rise peaks near t = 0.47 at about 0.21 and ends at -0.05; the lift of 0.08 keeps
            // the end just above the crown's axis.
            return verso * (lunghezza * t) + Axis::up * (0.9f * t - 0.95f * t * t) +
                   Vec3(0, 0.08f, 0);
        };
        Path stelo;
        for (int k = 0; k <= 6; ++k) stelo.push_back(lungo(k / 6.0f));
        Append(foglie,
               Tube(stelo, [](float t) { return Mix(0.045f, 0.014f, t); }, {.detail = 0.35f}));
        // Pairs of leaflets along the outer two thirds, smaller towards the end.
        for (float t = 0.36f; t < 1.0f; t += 0.085f) {
            // The direction comes from a point slightly further on. The last pair sits at t =
            // 0.955, so each stem carries eight pairs.
            const Vec3 punto = lungo(t), avanti = Normalized(lungo(t + 0.01f) - punto);
            const Vec3 lato = Normalized(Cross(Axis::up, avanti));
            const float scala = Mix(1.2f, 0.6f, t) * dadi.Range(0.85f, 1.1f);
            for (float s : {-1.0f, 1.0f}) {
                // Leans each leaflet forward, about 35 degrees from square to the stem.
                const Vec3 fuori = Normalized(lato * s + avanti * 0.7f);
                // Facing across fuori brings the leaflet's long x axis along it, and its thin y
                // axis upwards.
                const Quat girata = LookRotation(Cross(fuori, Axis::up), Axis::up);
                Append(foglie, Transformed(fogliolina, Compose(punto + fuori * 0.12f * scala,
                                                               girata, Vec3(scala))));
            }
        }
    }
    return foglie;
}

MeshData ModelloLama() {
    const Outline lama = Spline({{0, 0},
                                 {-1.6f, 0.02f},
                                 {-2.6f, 0.2f},
                                 {-3.3f, 0.62f},
                                 {-3.3f, 0.62f},
                                 {-2.4f, 1.02f},
                                 {-1.2f, 1.22f},
                                 {0.05f, 1.25f},
                                 {0.05f, 1.25f},
                                 {0.05f, 0},
                                 {0.05f, 0}},
                                Ends::Closed, 0.7f);
    // The ground edge shines paler than the flat of the blade.
    MeshData piatto = Painted(Extrude(lama, 0.05f, 0.02f, 0.7f), [](Vec3 p) {
        // The pale band is 0.17 high as far as x = -2.4 and then narrows towards the tip, to 0.08
        // at -3.3, where the edge itself climbs.
        return p.y < 0.17f - 0.1f * std::max(-p.x - 2.4f, 0.0f) ? Color::Hex(0xF4F7FA)
                                                                : Color::Hex(0xC9D0D6);
    });
    // The collar spans x from 0.05 to 0.25, from the back of the blade to just inside the handle,
    // which starts at 0.24.
    MeshData lamaIntera = Combine(
        {piatto, Painted(Moved(RoundedBox({0.2f, 0.62f, 0.2f}, 0.07f, 0.6f), {0.15f, 0.9f, 0}),
                         Color::Hex(0xD8DDE2))});
    // Pins laid across the handle, a little longer than its 0.34 thickness so that their ends
    // show.
    for (float x : {0.75f, 1.35f, 1.95f})
        Append(lamaIntera,
               Moved(Turned(Cylinder(0.055f, 0.37f, 0.02f, 0.4f), {90, 0, 0}), {x, 0.9f, 0}));
    return lamaIntera;
}

MeshData ModelloManico() {
    const Outline sagoma = Spline({{0.24f, 0.62f},
                                   {1.2f, 0.66f},
                                   {2.2f, 0.6f},
                                   {2.5f, 0.72f},
                                   {2.45f, 1.12f},
                                   {1.2f, 1.2f},
                                   {0.24f, 1.18f}},
                                  Ends::Closed, 0.7f);
    return Extrude(sagoma, 0.34f, 0.11f, 0.7f);
}

MeshData ModelloTagliere() {
    // Raised by half its height, so the underside lies at y = 0.
    return Moved(RoundedBox(misureTagliere, 0.14f, 0.8f), {0, misureTagliere.y / 2, 0});
}

}  // namespace Toys::Carota
