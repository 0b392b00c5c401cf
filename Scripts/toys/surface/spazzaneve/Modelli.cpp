#include "Scripts/toys/surface/spazzaneve/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::SpazzaNeve {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color rosso = Color::Hex(0xD2413A), nero = Color::Hex(0x2A2B2E),
                acciaio = Color::Hex(0xB9BEC4), giallo = Color::Hex(0xF1C24B);

/// The scoop: a drum across the front, open towards it, with the auger's spiral inside.
MeshData Coclea() {
    const float raggio = 0.5f, mezza = larghezzaCoclea / 2;
    const MeshData guscio = Surface({24, 3}, [&](Vec2 uv) {
        // Round the back from under the axle to over its front, leaving the front open.
        const float angolo = Mix(-0.55f, 0.62f, uv.x) * pi;
        return Vec3(Mix(-mezza, mezza, uv.y), raggio + raggio * std::sin(angolo),
                    centroCoclea.z - raggio * std::cos(angolo) + 0.2f);
    });
    MeshData coclea =
        Combine({Painted(guscio, rosso), Painted(InsideOut(guscio), rosso.Darker(0.4f))});
    for (const float lato : {-1.0f, 1.0f}) {
        Append(coclea, Painted(Placed(Cylinder(raggio + 0.04f, 0.08f, 0.03f, 0.6f),
                                      {lato * mezza, raggio, centroCoclea.z}, {0, 0, 90}),
                               rosso.Darker(0.08f)));
    }
    Path spirale;
    for (int i = 0; i <= 60; ++i) {
        const float t = i / 60.0f, giro = t * 5 * 2 * pi;
        spirale.push_back({Mix(-mezza + 0.1f, mezza - 0.1f, t), raggio + 0.32f * std::sin(giro),
                           centroCoclea.z + 0.1f + 0.32f * std::cos(giro)});
    }
    // A few pixels thick, and half hidden in the drum: a few steps round it and along it.
    Append(coclea, Painted(Tube(spirale, 0.045f, {.detail = 0.4f}), giallo));
    Append(coclea, Painted(Placed(Cylinder(0.07f, larghezzaCoclea - 0.1f, 0.02f, 0.5f),
                                  {0, raggio, centroCoclea.z + 0.1f}, {0, 0, 90}),
                           acciaio));
    // The scraper bar along the ground.
    Append(coclea, Painted(Moved(RoundedBox({larghezzaCoclea + 0.04f, 0.08f, 0.16f}, 0.03f),
                                 {0, 0.05f, centroCoclea.z + 0.38f}),
                           acciaio.Darker(0.2f)));
    return coclea;
}

MeshData Scarico() {
    // Up from the scoop and over to the left, with a deflector at its mouth.
    const Path curva{{0.1f, 0.95f, 0.6f},
                     {0.1f, 1.6f, 0.55f},
                     {0, 2.1f, 0.6f},
                     {-0.3f, 2.35f, 0.62f},
                     boccaScarico};
    const MeshData deflettore = Placed(Scaled(Sphere(0.24f, 0.6f), {1, 0.45f, 1.05f}),
                                       boccaScarico + Vec3(0.08f, 0.14f, 0), {0, 0, 25});
    return Combine(
        {Painted(Tube(curva, 0.16f, {.cap = 0.2f}), rosso), Painted(deflettore, rosso.Darker(0.1f)),
         Painted(Moved(Sphere(0.12f, 0.5f), boccaScarico - Vec3(0.1f, 0.02f, 0)), nero)});
}

MeshData Motore() {
    return Combine(
        {Painted(Moved(RoundedBox({1.3f, 0.6f, 1.0f}, 0.18f), {0, 0.8f, -0.15f}), rosso),
         Painted(Moved(RoundedBox({0.9f, 0.34f, 0.7f}, 0.12f), {0.05f, 1.22f, -0.25f}), nero),
         Painted(Moved(Cylinder(0.12f, 0.1f, 0.03f, 0.5f), {-0.3f, 1.42f, -0.15f}), giallo),
         Painted(Moved(RoundedBox({0.5f, 0.1f, 0.36f}, 0.04f), {0.2f, 1.42f, -0.35f}), acciaio)});
}

MeshData Ruote() {
    MeshData ruote;
    for (const float lato : {-1.0f, 1.0f}) {
        const Vec3 mozzo(lato * 0.78f, 0.38f, -0.45f);
        MeshData gomma = Roughened(Torus(0.26f, 0.14f, 0.8f), 0.025f, 0.06f, lato > 0);
        Append(ruote, Painted(Placed(gomma, mozzo, {0, 0, 90}), nero));
        Append(ruote, Painted(Placed(Cylinder(0.2f, 0.22f, 0.04f, 0.6f), mozzo, {0, 0, 90}),
                              acciaio.Darker(0.1f)));
    }
    return ruote;
}

MeshData Manubrio() {
    MeshData manubrio;
    for (const float lato : {-1.0f, 1.0f}) {
        const Path stanga{{lato * 0.45f, 0.9f, -0.5f},
                          {lato * 0.5f, 1.3f, -1.3f},
                          {lato * 0.52f, 1.75f, -2.0f},
                          {lato * 0.5f, 1.85f, -2.15f}};
        Append(manubrio, Painted(Tube(stanga, 0.045f, {.detail = 0.5f}), acciaio));
        Append(manubrio, Painted(Placed(Capsule(0.075f, 0.34f, 0.5f), {lato * 0.5f, 1.86f, -2.2f},
                                        {90, 0, 0}),
                                 nero));
    }
    Append(manubrio,
           Painted(Placed(Cylinder(0.035f, 1.0f, 0.01f, 0.5f), {0, 1.62f, -1.82f}, {0, 0, 90}),
                   acciaio));
    // The levers under the grips.
    for (const float lato : {-1.0f, 1.0f}) {
        const Path leva{{lato * 0.5f, 1.82f, -2.0f},
                        {lato * 0.3f, 1.74f, -2.08f},
                        {lato * 0.12f, 1.76f, -2.12f}};
        Append(manubrio, Painted(Tube(leva, 0.025f, {.detail = 0.5f}), nero));
    }
    return manubrio;
}

}  // namespace

MeshData ModelloSpazzaneve() {
    return Occluded(Combine({Coclea(), Scarico(), Motore(), Ruote(), Manubrio()}));
}

MeshData ModelloAbete(int seme) {
    constexpr int rami = 9, palchi = 3;
    constexpr Color aghi = Color::Hex(0x173A2B), orlo = Color::Hex(0x2B6043),
                    neve = Color::Hex(0xF4F7FC), ombraNeve = Color::Hex(0xBCCBE0);
    // Seen from above, where the lowest tier hides the trunk.
    std::vector<MeshData> parti;
    for (int i = 0; i < palchi; ++i) {
        const float t = float(i) / (palchi - 1);
        const float raggio = 0.42f - 0.26f * t, alto = 0.42f - 0.14f * t, cima = 0.5f + 0.48f * t;
        const float fase = static_cast<float>(seme) * 2.1f + static_cast<float>(i) * 1.3f;
        // A tier's boughs, `v` from the trunk to their tips, raised by `sopra`: each reaches out
        // and droops at its tip. A few pixels a bough: three steps a bough round, and down it two,
        // or one for the snow, which lies flatter.
        const auto palco = [=](float finoA, float sopra, int passi) {
            return Surface({rami * 3, passi}, [=](Vec2 uv) {
                const float angolo = -uv.x * 2 * pi, v = uv.y * finoA;
                const float r = 0.5f + 0.5f * std::cos(angolo * rami + fase);
                const float fuori = Mix(0.02f, raggio * (0.84f + 0.16f * r), v);
                const float y = cima - v * alto - v * v * 0.3f * alto * r + sopra * (1 - v);
                return Vec3(std::cos(angolo) * fuori, y, std::sin(angolo) * fuori);
            });
        };
        parti.push_back(Painted(palco(1, 0, 2), [=](Vec3 p) {
            return Mix(aghi, orlo, Clamp01(std::sqrt(p.x * p.x + p.z * p.z) / raggio));
        }));
        // The snow on it lies thick by the trunk and stops short of the tips, which show dark
        // beyond it; it is bluer in the hollows between the boughs.
        parti.push_back(Painted(palco(0.72f, 0.06f, 1), [=](Vec3 p) {
            const float r = 0.5f + 0.5f * std::cos(std::atan2(p.z, p.x) * rami + fase);
            return Mix(ombraNeve, neve, r);
        }));
    }
    return Combine(parti);
}

}  // namespace Toys::SpazzaNeve
