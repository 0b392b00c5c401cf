/*
 * Builds the meshes of the minigolf green from simple shapes, with colours painted into most of
 * them. Flat pieces are drawn as outlines and laid down by `Disteso`, rails are boxes from
 * `Trave`, and compound models are joined into a single mesh. Pieces that lie on one another get
 * slightly different heights, so that their surfaces do not coincide.
 */
#include "Scripts/toys/physics/minigolf/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Minigolf {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// An outline in (x, z) laid flat on the green, facing up.
MeshData Disteso(const Outline& figura, float quota = 0) {
    return Moved(Turned(Fill(figura), {90, 0, 0}), {0, quota, 0});
}

// Takes two opposite corners, with `min` below `max` on every axis, and moves the box to the point
// halfway between them.
MeshData Trave(Vec3 min, Vec3 max, Color colore) {
    return Painted(Moved(RoundedBox(max - min, 0.07f, 0.8f), (min + max) / 2.0f), colore);
}

}  // namespace

MeshData ModelloPrato() {
    // The extra 0.1 tucks the green 0.05 under the border on each side, so no gap shows at the
    // joint.
    return Plane({2 * mezzaLarghezza + 0.1f, 2 * mezzaLunghezza + 0.1f}, {8, 16});
}

MeshData ModelloErbaAlta() {
    // Just below the green, which would otherwise share its plane and flicker against it.
    return Moved(Plane({90, 90}, {4, 4}), {0, -0.02f, 0});
}

MeshData ModelloBordi() {
    const Color legno = Color::Hex(0xB9834F);
    const Color fascia = Color::Hex(0xF3EBDD);
    constexpr float x = mezzaLarghezza, z = mezzaLunghezza, s = spessoreBordo, h = altezzaBordo;
    std::vector<MeshData> parti;
    for (const float lato : {-1.0f, 1.0f}) {
        // The side rails run the full length, corners included, and the end rails below fit
        // between them, so the wood does not overlap. For `lato` = 1 the side rail spans x from
        // 2.2 to 2.48.
        parti.push_back(Trave({lato > 0 ? x : -x - s, -0.1f, -z - s},
                              {lato > 0 ? x + s : -x, h, z + s}, legno));
        parti.push_back(
            Trave({-x, -0.1f, lato > 0 ? z : -z - s}, {x, h, lato > 0 ? z + s : -z}, legno));
    }
    // A pale cap along the top of every rail, as painted boards have.
    for (const float lato : {-1.0f, 1.0f}) {
        // Centred on the rail and 0.18 wide against its 0.28, so wood shows on both sides. It
        // starts 0.02 below the rail's top, which leaves no slit under it.
        parti.push_back(Trave({lato * (x + s / 2) - 0.09f, h - 0.02f, -z - s},
                              {lato * (x + s / 2) + 0.09f, h + 0.025f, z + s}, fascia));
        parti.push_back(Trave({-x - s, h - 0.02f, lato * (z + s / 2) - 0.09f},
                              {x + s, h + 0.025f, lato * (z + s / 2) + 0.09f}, fascia));
    }
    return Combine(parti);
}

MeshData ModelloTappetino() {
    const Color tappeto = Color::Hex(0x3E7F4C);
    const Color bordo = Color::Hex(0xE9E4D6);
    // Edge, mat and spot lie at 0.006, 0.009 and 0.012, so each shows over the one before.
    MeshData mat = Painted(Disteso(RoundedRectangle({1.5f, 1.1f}, 0.12f), 0.006f), bordo);
    Append(mat, Painted(Disteso(RoundedRectangle({1.38f, 0.98f}, 0.08f), 0.009f), tappeto));
    // The tee's white spot under the ball.
    Append(mat, Painted(Disteso(Circle(0.09f), 0.012f), Palette::white));
    return mat;
}

MeshData ModelloBuca() {
    // Seen from the tee, the far wall of the cup shows its white liner, and the bottom is dark.
    const MeshData disco = Disteso(Circle(raggioBuca, {}, 1.5f), 0.004f);
    return Painted(disco, [](Vec3 p) {
        // Scaled so that the rim is at length 1, with q.y pointing away from the tee. At (0, 0.9)
        // both steps of `liner` are 1 and the colour is the pale one; at (0, -0.9) the second is 0
        // and it stays dark. `fondo` adds a faint glow around (0, 0.2).
        const Vec2 q = Vec2(p.x, p.z) / raggioBuca;
        const float liner = SmoothStep(0.72f, 0.86f, Length(q)) * SmoothStep(0.1f, 0.55f, q.y);
        const float fondo = 1 - SmoothStep(0.0f, 0.8f, Length(q - Vec2(0, 0.2f)));
        const Color buio = Color::Hex(0x0B120C);
        return Lerp(Lerp(buio, Color::Hex(0x26332A), 0.6f * fondo), Color::Hex(0xD8D8D0), liner);
    });
}

MeshData ModelloBandiera() {
    const MeshData asta = Moved(Cylinder(0.03f, 1.9f, 0.01f, 0.6f), {0, 0.95f - 0.3f, 0});
    MeshData palo = Painted(asta, Palette::white);
    // Each pass paints over the result of the last: red from 0.05 to 0.25, then 0.45 to 0.65, up
    // to 1.25 to 1.45, with white between.
    for (int i = 0; i < 4; ++i)
        palo = Striped(palo, 0.05f + 0.4f * i, 0.25f + 0.4f * i, Color::Hex(0xD64B3C));
    const Outline pennone =
        Spline({{0.02f, 1.58f}, {0.45f, 1.46f}, {0.86f, 1.4f}, {0.45f, 1.3f}, {0.02f, 1.18f}});
    // Moved back by half its thickness, so the cloth is centred on the pole.
    const MeshData drappo =
        Painted(Moved(Extrude(pennone, 0.015f, 0.006f), {0, 0, -0.0075f}), Color::Hex(0xE5533F));
    const MeshData pomello = Painted(Moved(Sphere(0.05f, 0.5f), {0, 1.62f, 0}), Palette::butter);
    return Combine({palo, drappo, pomello});
}

MeshData ModelloFreccia() {
    // From just past the ball's edge; the scale along z stretches it up to seven times.
    const Outline cuneo = RoundCorners(
        {{-0.07f, 0.2f}, {0.07f, 0.2f}, {0.19f, 0.56f}, {0, 0.66f}, {-0.19f, 0.56f}}, 0.035f);
    return Painted(Disteso(cuneo, 0.02f), Color::Hex(0xFFD25A));
}

MeshData ModelloTraiettoria() {
    MeshData punti;
    // The dots run from z = 0.3 to 2.86 while the radius shrinks from 0.045 to 0.021 and the
    // opacity falls from 0.95 to 0.23, so the line fades out with distance.
    for (int i = 0; i < 9; ++i) {
        const float z = 0.3f + 0.32f * i;
        const float r = 0.045f - 0.003f * i;
        Append(punti, Painted(Disteso(Circle(r, {0, z}, 0.5f), 0.02f),
                              Palette::white.WithAlpha(0.95f - 0.09f * i)));
    }
    return punti;
}

}  // namespace Toys::Minigolf
