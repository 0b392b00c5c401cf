#include "Scripts/toys/physics/monete/Modelli.h"

#include <numbers>

#include "Art/Shapes.h"

namespace Toys::Monete {

using namespace Art::Shapes;

namespace {

/// Everything stamped on one face, standing from z = 0 towards -z.
MeshData Conio(const char* valore) {
    constexpr float r = raggioMoneta;
    std::vector<MeshData> rilievi;
    // The raised ring that guards the face from wear.
    rilievi.push_back(
        Moved(Extrude(Figure{Circle(0.97f * r, {}, 1.2f), Circle(0.85f * r, {}, 1.2f)}, 0.05f,
                      0.018f, 0.6f),
              {0, 0, -0.006f}));
    // A ring of beads inside it.
    constexpr int perle = 20;
    const MeshData perla = Ellipsoid({0.028f, 0.028f, 0.016f}, 0.12f);
    for (int i = 0; i < perle; ++i) {
        const float angolo = 2 * std::numbers::pi_v<float> * float(i) / perle;
        rilievi.push_back(
            Moved(perla, {0.77f * r * std::cos(angolo), 0.77f * r * std::sin(angolo), 0}));
    }
    // The value, a little above the middle, and a small star under it.
    MeshData cifra = Extrude(Letters(valore, 0.62f * r), 0.05f, 0.014f, 0.6f);
    const Bounds ingombro = cifra.CalculateBounds();
    rilievi.push_back(Moved(std::move(cifra), -ingombro.Centre() + Vec3(0, 0.1f * r, -0.005f)));
    rilievi.push_back(Moved(Extrude(Star(5, 0.13f * r, 0.055f * r, 0.01f), 0.04f, 0.012f, 0.5f),
                            {0, -0.5f * r, 0}));
    return Combine(rilievi);
}

}  // namespace

MeshData ModelloMoneta(const char* valore) {
    constexpr float r = raggioMoneta, h = spessoreMoneta / 2;
    // The faces swell a little towards the middle, so that the light slides over them.
    constexpr float cupola = 0.014f;
    MeshData disco = Turned(Lathe({{0, -h - cupola},
                                   {0.5f * r, -h - 0.7f * cupola},
                                   {0.84f * r, -h},
                                   {0.97f * r, -h},
                                   {r, -0.7f * h},
                                   {r, 0.7f * h},
                                   {0.97f * r, h},
                                   {0.84f * r, h},
                                   {0.5f * r, h + 0.7f * cupola},
                                   {0, h + cupola}},
                                  1.2f),
                            {90, 0, 0});
    const MeshData faccia = Moved(Conio(valore), {0, 0, -h});
    // The back shows its stamp too when a coin is turned over in the light.
    const MeshData retro = Turned(faccia, {0, 180, 0});
    return Combine({disco, faccia, retro});
}

MeshData ModelloCornice(Vec2 dentro, float larghezza, float altezza) {
    const Vec2 fuori = dentro + Vec2(2 * larghezza);
    MeshData cornice = Extrude(
        Figure{RoundedRectangle(fuori, 0.6f, {}, 2), RoundedRectangle(dentro, 0.12f, {}, 2)},
        altezza, 0.45f * larghezza, 2);
    return Moved(std::move(cornice), {0, 0, -altezza / 2 + 0.02f});
}

}  // namespace Toys::Monete
