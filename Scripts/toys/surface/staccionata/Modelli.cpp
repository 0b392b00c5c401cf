/*
 * Makes the meshes of the fence, the brush, the paint tin and the landscape from simple solids
 * that are moved, painted and combined. The scrolling layers each build one tile, periodoPaesaggio
 * wide, and hand it to Ripetuto. Along x, a tile's heights and shades use waves that fit it a
 * whole number of times, so that neighbouring tiles meet without a step. Models that need two
 * materials return two sections, whose order the scene's material lists must follow.
 */
#include "Scripts/toys/surface/staccionata/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Staccionata {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float tau = 6.2831853f;
/// Copies of `motivo` one period apart, from `prima` periods to the left of x = 0 to `ultima` to
/// the right: enough for the widest window at any point of the layer's scroll, which runs to the
/// left by one period.
MeshData Ripetuto(const MeshData& motivo, int prima, int ultima) {
    std::vector<MeshData> copie;
    // With `prima` 1 and `ultima` 2 this makes four tiles, for i from -1 to 2.
    for (int i = -prima; i <= ultima; ++i)
        copie.push_back(Moved(motivo, {periodoPaesaggio * i, 0, 0}));
    return Combine(copie);
}

/// The hills' height, which repeats along x.
float Collina(float x, float z) {
    // One full turn per tile. The multiples of it below must stay whole numbers, or the hills
    // would break at the seams.
    const float a = tau * x / periodoPaesaggio;
    // Flat up to z = 12 and at full height from z = 26, so the hills grow out of the lawn instead
    // of starting as a wall.
    const float salita = SmoothStep(12, 26, z);
    return salita * (4.2f + 1.4f * std::sin(a) + 0.7f * std::sin(2 * a + 1.3f) +
                     0.3f * std::sin(3 * a + 0.4f));
}

// Builds a tree that stands on `piede`, every length scaled by `taglia`. At size 1 the trunk
// reaches 0.8 and the crown, centred at 1.15, begins near 0.53, so the two overlap and no gap
// shows.
MeshData Albero(Vec3 piede, float taglia) {
    const MeshData tronco = Painted(Moved(Cylinder(0.09f * taglia, 0.8f * taglia, 0.03f, 0.3f),
                                          piede + Vec3(0, 0.4f * taglia, 0)),
                                    Color::Hex(0x7A5A3E));
    const MeshData chioma =
        Painted(Moved(Roughened(Ellipsoid(Vec3(0.55f, 0.62f, 0.55f) * taglia, 0.6f), 0.06f, 0.3f),
                      piede + Vec3(0, 1.15f * taglia, 0)),
                Color::Hex(0x5E9A5A));
    return Combine({tronco, chioma});
}

}  // namespace

MeshData ModelloStaccionata() {
    // Taking 0.012 off each side leaves a groove of 0.024 between neighbours, while the boards
    // keep their spacing of 0.62.
    const float mezza = larghezzaAsse / 2 - 0.012f;
    const float spalla = dimensioniStaccionata.y;
    // The outline goes round from the left foot, with its peak 0.24 above the shoulders, at 2.74.
    const Outline asse = RoundCorners(
        {{-mezza, 0}, {mezza, 0}, {mezza, spalla}, {0, spalla + 0.24f}, {-mezza, spalla}}, 0.06f);
    const MeshData tavola = Extrude(asse, 0.08f, 0.025f, 0.5f);
    std::vector<MeshData> pezzi;
    // Centres the row on x = 0: with 11 boards the offsets run from -5 to 5, so the centres go
    // from -3.1 to 3.1. The division is in floating point so that an even number would centre as
    // well.
    for (int i = 0; i < numeroAssi; ++i)
        pezzi.push_back(Moved(tavola, {larghezzaAsse * (i - (numeroAssi - 1) / 2.0f), 0, 0}));
    // The rails are 0.1 shorter than the fence, so their ends stay hidden behind the outer boards.
    // They sit at positive z, away from the camera.
    const Vec3 traversa(dimensioniStaccionata.x - 0.1f, 0.16f, 0.07f);
    for (const float y : {0.55f, 1.95f})
        pezzi.push_back(Moved(RoundedBox(traversa, 0.03f, 0.5f), {0, y, 0.075f}));
    return Combine(pezzi);
}

MeshData ModelloPennello() {
    const Color setole = Color::Hex(0xD8B47A), vernice = Palette::coral;
    // The box is 0.4 high and raised by half of that, which puts the tip at the origin. The lowest
    // 0.16 is coloured as if dipped in paint.
    const MeshData ciuffo =
        Painted(Moved(RoundedBox({0.66f, 0.4f, 0.15f}, 0.06f, 0.6f), {0, 0.2f, 0}),
                [&](Vec3 p) { return p.y < 0.16f ? vernice : setole; });
    const MeshData ghiera =
        Painted(Moved(RoundedBox({0.72f, 0.24f, 0.2f}, 0.05f, 0.6f), {0, 0.5f, 0}), Palette::white);
    // The radius narrows in the middle to form a grip: 0.11 at the start, about 0.07 at t = 0.6
    // and about 0.10 at the end.
    const MeshData manico =
        Painted(Tube({{0, 0.6f, 0}, {0, 0.95f, 0}, {0, 1.5f, 0}, {0, 1.75f, 0}},
                     [](float t) { return 0.11f - 0.05f * std::sin(t * 2.6f) + 0.02f * t; },
                     {.cap = 0.6f, .detail = 0.6f}),
                Palette::lightWood);
    const MeshData legno = Combine({ciuffo, manico});
    // The lean is applied last and turns about the origin, so the tip stays where the strokes are
    // drawn.
    return Turned(Sections({legno, ghiera}), {-38, 0, 0});
}

MeshData ModelloErba() {
    constexpr Vec2 dimensioni{periodoPaesaggio, 2.4f};
    const Color erba = Color::Hex(0x79B25C);
    MeshData prato = HeightField(dimensioni, {60, 8}, [](Vec2 p) {
        const float a = tau * p.x / periodoPaesaggio;
        // A product of two waves, brought into 0..1. Seven and three turns per tile keep it
        // seamless.
        const float ciuffi = 0.5f + 0.5f * std::sin(7 * a) * std::sin(3 * a + 0.7f);
        // The strip is 0.05 high at its front and rises to between 0.18 and 0.27 near the fence.
        return 0.05f + 0.22f * SmoothStep(-1.2f, 0.9f, p.y) * (0.6f + 0.4f * ciuffi);
    });
    // Pushed forward so that it ends just short of the fence, at z = -0.05. The colour is worked
    // out after the move; its wave of 3 units fits the tile four times.
    prato = Painted(Moved(prato, {0, 0, -1.25f}), [&](Vec3 p) {
        return erba.Darker(0.08f * std::sin(tau * p.x / 3) + 0.06f).Lighter(0.5f * p.y);
    });
    std::vector<MeshData> pezzi{prato};
    // Clumps of daisies in the foreground, each on a tuft of leaves.
    const Vec3 mazzi[]{{-4.6f, 0, -3.2f}, {-0.8f, 0, -4.4f}, {2.9f, 0, -2.9f}, {5.1f, 0, -4.9f}};
    for (const Vec3& mazzo : mazzi) {
        pezzi.push_back(
            Painted(Moved(Ellipsoid({0.55f, 0.22f, 0.4f}, 0.3f), mazzo), Color::Hex(0x5E9E4E)));
        // Steps of 2.4 radians, about 137 degrees, scatter the four flowers around the tuft
        // without lining them up. Their heights alternate, and the last one is yellow.
        for (int k = 0; k < 4; ++k) {
            const Vec3 fiore = mazzo + Vec3(0.3f * std::sin(k * 2.4f), 0.22f + 0.05f * (k % 2),
                                            0.2f * std::cos(k * 2.4f));
            pezzi.push_back(Painted(Moved(Ellipsoid({0.13f, 0.04f, 0.13f}, 0.2f), fiore),
                                    k == 3 ? Palette::butter : Palette::white));
            pezzi.push_back(
                Painted(Moved(Sphere(0.045f, 0.12f), fiore + Vec3(0, 0.03f, 0)), Palette::apricot));
        }
    }
    // Nearer still, tufts of long blades and low clover, so that the lawn at the foot of the view
    // is not one flat green.
    const MeshData filo = Moved(Cone(0.05f, 0.004f, 0.6f, 0, 0.4f), {0, 0.3f, 0});
    constexpr int ciuffi = 16;
    for (int i = 0; i < ciuffi; ++i) {
        // Each tuft strays from its even place by less than half a step of 0.75, so the row looks
        // random but neighbours never change places. Sines of the index stand in for random
        // numbers, so the mesh comes out the same every time.
        const float x = periodoPaesaggio * (i + 0.45f * std::sin(i * 2.7f)) / ciuffi -
                        periodoPaesaggio / 2;
        // Depths run from -5.8 to -11.3, over which the first factor of the size below grows from
        // 1 to 1.33.
        const Vec3 posto(x, 0, -5.8f - 5.5f * (0.5f + 0.5f * std::sin(i * 1.9f)));
        // Larger near the eye, as the blades of one lawn are alike.
        const float misura = (1 - 0.06f * (posto.z + 5.8f)) * (0.85f + 0.3f * std::abs(std::sin(i * 3.3f)));
        const Color verde = Color::Hex(0x5A9A48).Lighter(0.06f * (i % 3));
        std::vector<MeshData> fili;
        for (int k = 0; k < 9; ++k) {
            // Nine blades 40 degrees apart close the circle; the 17 degrees per tuft keep the
            // tufts from looking like copies.
            const float verso = k * 40.0f + i * 17.0f;
            // Each blade has its foot at the origin, so scaling and leaning it by 14, 22 or 30
            // degrees leaves it rooted there.
            fili.push_back(Turned(Scaled(filo, misura * (0.7f + 0.1f * (k % 4))),
                                  {14 + 8 * (k % 3), verso, 0}));
        }
        // The tips catch the light.
        pezzi.push_back(Painted(Moved(Combine(fili), posto), [&](Vec3 p) {
            // The gain stops at 0.35, reached about 0.39 above the ground, so tall blades do not
            // wash out.
            return verde.Lighter(Clamp(p.y * 0.9f, 0.0f, 0.35f));
        }));
        // Clover goes beside every third tuft, from the second on: 1, 4, 7, 10 and 13.
        if (i % 3 == 1) {
            const Vec3 trifoglio = posto + Vec3(0.7f, 0, 0.35f);
            pezzi.push_back(Painted(Moved(Ellipsoid({0.5f, 0.06f, 0.36f}, 0.3f), trifoglio),
                                    Color::Hex(0x4F8F45)));
            pezzi.push_back(Painted(Moved(Sphere(0.07f, 0.2f), trifoglio + Vec3(0.12f, 0.07f, 0)),
                                    Palette::white));
        }
    }
    const Color colori[]{Palette::white, Palette::butter, Palette::white, Palette::rose};
    for (int i = 0; i < 9; ++i) {
        // The last flower lands at x = 5.65, still inside the tile, which ends at 6.
        const float x = periodoPaesaggio * (i + 0.37f * (i % 3)) / 9 - periodoPaesaggio / 2;
        const Vec3 posto(x, 0.26f, -0.5f - 0.35f * (i % 4));
        // Row and colour both go by i % 4, so all the flowers of one row share a colour.
        pezzi.push_back(Painted(Moved(Sphere(0.07f, 0.25f), posto), colori[i % 4]));
    }
    // Four tiles cover x from -18 to 30. Scrolled left by 12 they cover -30 to 18, so there is
    // grass 18 units to either side throughout.
    return Ripetuto(Combine(pezzi), 1, 2);
}

MeshData ModelloColline() {
    constexpr Vec2 dimensioni{periodoPaesaggio, 20};
    const Color prato = Color::Hex(0x86BE67), lontano = Color::Hex(0xA9CFA0);
    // The field is made around z = 0 and moved to 22 afterwards, so the height is asked for at p.y
    // + 22. That way the trees, which call Collina with their final z, stand exactly on the
    // ground.
    MeshData colline =
        HeightField(dimensioni, {40, 14}, [](Vec2 p) { return Collina(p.x, p.y + 22); });
    colline = Painted(Moved(colline, {0, 0, 22}), [&](Vec3 p) {
        return Mix(prato, lontano, SmoothStep(12, 30, p.z)).Lighter(0.04f * p.y);
    });
    std::vector<MeshData> pezzi{colline};
    const Vec3 alberi[]{{-4.2f, 0, 17}, {-3.3f, 0, 19}, {1.8f, 0, 16}, {4.5f, 0, 21}};
    for (const Vec3& albero : alberi)
        pezzi.push_back(Albero({albero.x, Collina(albero.x, albero.z), albero.z}, 1.3f));
    // Six tiles, as more of the world is in view at this distance: at least 30 units to either
    // side at any point of the scroll.
    return Ripetuto(Combine(pezzi), 2, 3);
}

MeshData ModelloMonti() {
    const Color vicino = Color::Hex(0x9CC3A6), lontano = Color::Hex(0xB9D3D6);
    // One wide strip instead of tiles: it never scrolls, so its waves need not fit the period.
    MeshData monti = HeightField({420, 40}, {84, 4}, [](Vec2 p) {
        const float salita = SmoothStep(-20, 10, p.y);
        return salita * (9 + 4 * std::sin(p.x * 0.05f) + 2.5f * std::sin(p.x * 0.13f + 1));
    });
    return Painted(Moved(monti, {0, 0, 150}),
                   [&](Vec3 p) { return Mix(vicino, lontano, p.y / 15); });
}

MeshData ModelloNuvole() {
    std::vector<MeshData> sbuffi;
    const auto nuvola = [&](Vec3 centro, float taglia) {
        // Each puff is an offset in x, y and z with its size in w, all multiplied by `taglia`. The
        // last puff of a cloud of size 1.6 sits 0.64 across and 0.72 up, with a size of 1.12.
        const Vec4 palle[]{{0, 0, 0, 1},
                           {-1.1f, -0.25f, 0, 0.75f},
                           {1.05f, -0.2f, 0, 0.8f},
                           {0.4f, 0.45f, 0, 0.7f}};
        for (const Vec4& palla : palle) {
            sbuffi.push_back(Moved(Ellipsoid(Vec3(1, 0.8f, 0.6f) * (palla.w * taglia), 0.35f),
                                   centro + Vec3(palla) * taglia));
        }
    };
    nuvola({-3, 9, 40}, 1.3f);
    nuvola({3.2f, 11, 44}, 1.6f);
    return Ripetuto(Painted(Combine(sbuffi), Palette::white), 2, 3);
}

MeshData ModelloBarattolo(Color vernice) {
    constexpr float raggio = 0.42f, altezza = 0.62f;
    // The profile climbs the outer wall, goes over the rim and ends on the axis 0.04 below the
    // top, which gives a shallow floor. The paint's disc lies just above that floor and hides it.
    const MeshData latta = Revolve({{raggio, 0},
                                    {raggio, altezza},
                                    {raggio - 0.03f, altezza + 0.02f},
                                    {raggio - 0.05f, altezza - 0.04f},
                                    {0, altezza - 0.04f}},
                                   0.015f, 0.7f);
    const MeshData manico =
        Placed(Torus(raggio + 0.02f, 0.018f, 0.5f), {0, altezza - 0.05f, 0}, {75, 0, 0});
    // A hair wider than the tin, so that the label does not flicker against the metal.
    const MeshData etichetta =
        Painted(Moved(Cylinder(raggio + 0.006f, 0.34f, 0, 0.7f), {0, 0.3f, 0}), Palette::white);
    const MeshData pittura =
        Painted(Moved(Cylinder(raggio - 0.04f, 0.02f, 0, 0.7f), {0, altezza - 0.045f, 0}), vernice);
    // A drip down the front, the side of negative z that faces the camera.
    const MeshData colata = Painted(
        Moved(Capsule(0.035f, 0.3f, 0.4f), {0.1f, altezza - 0.12f, -raggio - 0.005f}), vernice);
    // Painted parts first, bare metal second: the scene gives this model its plastic and metal in
    // that order.
    return Sections({Combine({etichetta, pittura, colata}),
                     Combine({latta, Clipped(manico, [](Vec3 p) { return -p.y; })})});
}

}  // namespace Toys::Staccionata
