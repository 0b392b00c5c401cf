/*
 * Builds the meshes of the mouse, its wheel, mat, monitor and stand, and the wheel's rolling
 * sound. The mouse's outer parts are all cut from one egg-shaped shell by signed functions, so
 * they share a surface and meet along even seams. A change to the shell or to the seam function
 * therefore moves every one of them together.
 */
#include "Scripts/toys/physics/mouse/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Mouse {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// A low egg, flat underneath and highest towards the palm.
MeshData Guscio(float gonfio = 0) {
    const Vec3 raggi = misureMouse * Vec3(0.5f, 0.7f, 0.5f) + gonfio;
    return Deformed(Ellipsoid(raggi, 1.6f), [raggi](Vec3 p) {
        const float lungo = p.z / raggi.z;
        // The underside keeps 12% of its depth; the top is scaled by 1.12 at the back end and 0.88
        // at the front.
        const float y = p.y < 0 ? p.y * 0.12f : p.y * (1 - 0.12f * lungo);
        return Vec3(p.x * (1 - 0.1f * lungo), y + 0.04f, p.z);
    });
}

/// Negative on the buttons' side of the seam, or with a positive `fuga` that far from it.
float SuiBottoni(Vec3 p, float fuga = 0) {
    // The larger of two signed distances is negative only where both are, so a button point must
    // lie beyond `zBottoni` and above 0.2.
    return std::max(zBottoni - p.z, 0.2f - p.y) - fuga;
}

/// The seams' width.
constexpr float fuga = 0.025f;

}  // namespace

MeshData ModelloMouse(Parte parte) {
    switch (parte) {
        case Parte::Scocca:
            // Clipping keeps the negative side. A point at 0.01 is outside the buttons, and here
            // gives -(0.01 - 0.025) = 0.015, so it is cut too and falls in the open seam.
            return Clipped(Guscio(), [](Vec3 p) { return -SuiBottoni(p, fuga); });
        case Parte::Interno:
            // Shrunk by the seams' width and dark, so that the gaps show a solid inside.
            return Painted(Guscio(-0.025f), Color::Hex(0x3A3F48));
        case Parte::Sinistro:
            return Clipped(Guscio(),
                           [](Vec3 p) { return std::max(SuiBottoni(p), p.x + mezzaFessura); });
        case Parte::Destro:
            return Clipped(Guscio(),
                           [](Vec3 p) { return std::max(SuiBottoni(p), mezzaFessura - p.x); });
    }
    return {};
}

MeshData ModelloRotellina() {
    const MeshData ruota = Turned(Cylinder(raggioRotellina, 0.085f, 0.02f, 2), {0, 0, 90});
    // Ribs round the tyre, so that it can be seen to roll.
    return Painted(ruota, [](Vec3 p) {
        // The angle runs round x, the wheel's axle, and the sine's sign makes 14 light and 14 dark
        // bands.
        const float angolo = std::atan2(p.y, p.z);
        return std::sin(14 * angolo) > 0 ? Color::Hex(0x3C424C) : Color::Hex(0x23272E);
    });
}

MeshData ModelloTappetino() {
    const MeshData panno = Painted(
        Moved(RoundedBox({misureTappetino.x, 0.06f, misureTappetino.y}, 0.03f), {0, 0.03f, 0}),
        Color::Hex(0x3E5C7E));
    Path bordo;
    for (const Vec2& punto : RoundedRectangle(misureTappetino - 0.06f, 0.22f))
        bordo.emplace_back(punto.x, 0.045f, punto.y);
    const MeshData cucitura =
        Painted(Tube(bordo, 0.022f, {.ends = Ends::Closed, .detail = 0.5f}), Color::Hex(0x5E7FA3));
    return Combine({panno, cucitura});
}

MeshData ModelloMonitor() {
    // The 0.3 is shared by both sides, which leaves a border of 0.15 all round the screen.
    const Vec2 cornice = misureSchermo + 0.3f;
    return Painted(Moved(RoundedBox({cornice.x, cornice.y, 0.2f}, 0.09f), {0, 0, 0.1f}),
                   Color::Hex(0x2F333A));
}

MeshData ModelloPiedistallo(float altezza) {
    const MeshData collo =
        Moved(RoundedBox({0.5f, altezza, 0.14f}, 0.06f), {0, altezza / 2, 0.05f});
    const MeshData piede = Moved(RoundedBox({1.7f, 0.08f, 0.9f}, 0.04f), {0, 0.04f, 0});
    return Painted(Combine({collo, piede}), Color::Hex(0xB9BEC6));
}

ClipPtr SuonoRotellina() {
    using namespace Sounds;
    const auto ricetta = [](Dice& dice) {
        Signal tacche = Pulses(dice, loopSeconds, 26, 0.06f);
        tacche.Resonate({{2300, 0.012f}, {3700, 0.008f, 0.6f}, {5600, 0.005f, 0.3f}});
        // Both layers are brought to unit RMS before mixing, so 0.12 sets the rush's level against
        // the ticks whatever their raw loudness.
        return tacche.UnitRms().Add(Rush(dice, loopSeconds).BandPass(1600, 0.8f).UnitRms(), 0.12f);
    };
    return Loop("rotellina", ricetta, -4);
}

}  // namespace Toys::Mouse
