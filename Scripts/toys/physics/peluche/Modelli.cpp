/*
 * Builds the bear's meshes and the wall behind it out of ellipsoids, limbs and boxes. Shapes are
 * measured up from the floor and then moved down by `giu`, which puts the origin at the bear's
 * middle. The eyes and the mouth are the exception: they stay about y = 0, because the scene
 * places them at `postoOcchi` and `postoBocca` and they are scaled there. Face parts take their
 * depth from Fronte, so they follow the head, muzzle and belly when those radii change.
 */
#include "Scripts/toys/physics/peluche/Modelli.h"

#include <cmath>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Peluche {
namespace {

using namespace Art;
using namespace Art::Shapes;

// In the floor's space, y up from where the bear sits.
constexpr Vec3 centroPancia{0, 0.55f, 0};
// The height radius equals the height of the centre, 0.55, so the belly just touches the floor at
// y = 0.
constexpr Vec3 raggiPancia{0.48f, 0.55f, 0.42f};
constexpr Vec3 centroTesta{0, 1.22f, -0.05f};
constexpr Vec3 raggiTesta{0.43f, 0.38f, 0.39f};
constexpr Vec3 centroMuso{0, 1.12f, -0.4f};
constexpr Vec3 raggiMuso{0.19f, 0.14f, 0.14f};
// Limbs, feet and ears are given for positive x; the other side is mirrored from them.
constexpr Vec3 spalla{0.36f, 0.86f, -0.05f}, zampa{0.56f, 0.5f, -0.3f};
constexpr Vec3 anca{0.24f, 0.28f, -0.1f}, piede{0.32f, 0.2f, -0.62f};
constexpr Vec3 raggiPiede{0.16f, 0.18f, 0.12f};
constexpr float raggioBraccio = 0.145f, raggioGamba = 0.17f;
constexpr Vec3 orecchio{0.31f, 1.53f, 0.0f};
constexpr Vec3 giu{0, -centro, 0};

/// How far in front of an egg's middle its surface is, at the height and side of a point.
float Fronte(Vec3 centroUovo, Vec3 raggi, float x, float y) {
    // Solves the ellipsoid's equation for z and takes the root towards -z, where the face looks.
    // On the muzzle at x = 0, y = 1.17: b = 0.05 / 0.14 = 0.357, the root is 0.934 and z = -0.4 -
    // 0.14 * 0.934 = -0.531.
    const float a = (x - centroUovo.x) / raggi.x, b = (y - centroUovo.y) / raggi.y;
    // A point outside the outline would give the root of a negative number; held at zero, it
    // yields the depth of the egg's middle.
    return centroUovo.z - raggi.z * std::sqrt(std::max(0.0f, 1 - a * a - b * b));
}

// `oltre` thickens every limb and foot by the same amount: 0 gives the bear's own, and a small
// value gives a sleeve that covers them without the two surfaces coinciding.
Clay Arti(float oltre) {
    Clay arti;
    arti.Add(Solid::Limb(spalla, zampa, raggioBraccio + oltre, raggioBraccio * 0.9f + oltre)
                 .Paired(),
             Palette::white)
        .Add(Solid::Limb(anca, piede, raggioGamba + oltre).Paired(), Palette::white, 0.05f)
        .Add(Solid::Egg(piede, raggiPiede + Vec3(oltre)).Paired(), Palette::white, 0.06f);
    return arti;
}

}  // namespace

MeshData ModelloCorpo() {
    Clay orso = Arti(0);
    orso.Add(Solid::Egg(centroPancia, raggiPancia), Palette::white, 0.12f)
        .Add(Solid::Egg(centroTesta, raggiTesta), Palette::white, 0.1f)
        .Add(Solid::Egg(centroMuso, raggiMuso), Palette::white, 0.06f);
    const MeshData pelo = Moved(orso.Build(1.1f), giu);
    const Vec3 cuscinetto(piede.x, piede.y, piede.z - raggiPiede.z - 0.05f);
    const MeshData piante =
        Moved(Combine({Moved(Ellipsoid({0.1f, 0.11f, 0.035f}, 0.6f), cuscinetto),
                       Moved(Ellipsoid({0.1f, 0.11f, 0.035f}, 0.6f), cuscinetto * Vec3(-1, 1, 1))}),
              giu);
    // The order of the sections is a contract with Peluche::ImpostaOrso, which assigns the
    // materials as skin, then fur.
    return Sections({Painted(piante, Palette::white), pelo});
}

MeshData ModelloOrecchie() {
    const MeshData fuori = Ellipsoid({0.16f, 0.15f, 0.085f}, 0.7f);
    const MeshData dentro = Moved(Ellipsoid({0.1f, 0.09f, 0.03f}, 0.6f), {0, -0.01f, -0.065f});
    const auto coppia = [&](const MeshData& parte) {
        // Mirroring the place is not enough: the tilt changes sign too, so that both ears lean
        // outwards alike.
        return Combine({Placed(parte, orecchio + giu, {0, 0, -18}),
                        Placed(parte, orecchio * Vec3(-1, 1, 1) + giu, {0, 0, 18})});
    };
    return Sections(
        {Painted(coppia(dentro), Palette::white), Painted(coppia(fuori), Palette::white)});
}

MeshData ModelloOcchi() {
    constexpr float x = 0.15f;
    // Adding `centro` takes the eye height back to floor space, 1.3, where the head is defined.
    // The 0.012 sinks the button into the head, leaving 0.02 of its 0.032 half depth outside.
    const float z = Fronte(centroTesta, raggiTesta, x, postoOcchi.y + centro) + 0.012f;
    const MeshData bottone = Ellipsoid({0.058f, 0.058f, 0.032f}, 0.6f);
    // Height stays 0 so that a squash in y closes the eyes in place; an offset here would make
    // them slide as they blink.
    return Combine({Moved(bottone, {x, 0, z}), Moved(bottone, {-x, 0, z})});
}

MeshData ModelloBocca() {
    const float z = Fronte(centroMuso, raggiMuso, 0, postoBocca.y + centro) + 0.01f;
    return Moved(Ellipsoid({0.085f, 0.06f, 0.035f}, 0.6f), {0, 0, z});
}

MeshData ModelloNaso() {
    // The same amount by which ModelloVisoBruno swells the muzzle, so the nose and stitch are not
    // buried under the pale one.
    const float muso = 0.012f;
    const float yNaso = 1.17f;
    const float zNaso = Fronte(centroMuso, raggiMuso, 0, yNaso) - muso + 0.005f;
    const MeshData naso = Moved(Ellipsoid({0.078f, 0.05f, 0.042f}, 0.6f), {0, yNaso, zNaso});
    // The stitch ends 0.01 above the mouth's middle, at 1.06.
    const float da = 1.13f, a = postoBocca.y + centro + 0.01f;
    const Path filo{{0, da, Fronte(centroMuso, raggiMuso, 0, da) - muso - 0.004f},
                    {0, a, Fronte(centroMuso, raggiMuso, 0, a) - muso - 0.004f}};
    return Moved(Combine({naso, Tube(filo, 0.009f)}), giu);
}

MeshData ModelloVisoBruno() {
    const MeshData muso = Ellipsoid(raggiMuso + Vec3(0.012f), 0.8f);
    const MeshData pancia = Ellipsoid({0.3f, 0.34f, 0.1f}, 0.8f);
    // The belly's surface is at -0.418 here, so the patch's middle lies at -0.333 and its front,
    // 0.1 further, at -0.433: it shows by 0.015.
    const float zPancia = Fronte(centroPancia, raggiPancia, 0, 0.6f) + 0.085f;
    return Moved(Combine({Moved(muso, centroMuso), Moved(pancia, {0, 0.6f, zPancia})}), giu);
}

MeshData ModelloVisoPanda() {
    const MeshData macchia = Ellipsoid({0.105f, 0.08f, 0.04f}, 0.6f);
    std::vector<MeshData> parti{Moved(Arti(0.018f).Build(1.1f), giu)};
    for (const float lato : {-1.0f, 1.0f}) {
        const float x = 0.15f * lato, y = postoOcchi.y + centro - 0.02f;
        const float z = Fronte(centroTesta, raggiTesta, x, y) + 0.03f;
        // Both turns take their sign from `lato`, which makes the patches mirror images.
        parti.push_back(Placed(macchia, Vec3(x, y, z) + giu, {0, -lato * 20, lato * 28}));
    }
    return Combine(parti);
}

MeshData ModelloParete() {
    const Color carta = Palette::mint.Lighter(0.12f);
    MeshData parete =
        Painted(Placed(Plane({40, 30}, {1, 24}), {0, 14.5f, 0}, {-90, 0, 0}),
                [&](Vec3 p) { return Mix(carta.Darker(0.1f), carta, SmoothStep(0, 5, p.y)); });
    // A white board along the floor, and a rail at the height of a child's hand.
    for (const Vec2 asse : {Vec2(0.13f, 0.28f), Vec2(1.05f, 0.07f)}) {
        // `asse.x` is the height of the middle and `asse.y` the board's own height: the first runs
        // from -0.01 to 0.27, slightly into the floor.
        Append(parete, Painted(Moved(RoundedBox({40, asse.y, 0.08f}, 0.025f), {0, asse.x, -0.04f}),
                               Palette::white));
    }
    return parete;
}

}  // namespace Toys::Peluche
