/*
 * Builds two meshes by placing simple shapes and combining them. The ball turns copies of one
 * spike out from its core and is then painted by distance from the middle. The stand is five fixed
 * parts, shaded together at the end.
 */
#include "Scripts/toys/physics/pallapelosa/Modelli.h"

#include <cmath>
#include <numbers>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::PallaPelosa {

using namespace Art;
using namespace Art::Shapes;

MeshData ModelloPalla(Color colore) {
    constexpr int punte = 64;
    constexpr float lunghezza = raggioPunte - raggioNucleo;
    // The core stays first and the spikes are joined to it. Each spike is 0.63 long, from 0.45 to
    // 1.08, so its root is buried 0.1 deep and no gap shows.
    std::vector<MeshData> parti{Sphere(raggioNucleo, 0.7f)};
    // Soft and thick at the root, thinning to a round tip.
    const MeshData punta = Moved(Cone(0.16f, 0.055f, lunghezza + 0.1f, 0.05f, 0.3f),
                                 {0, raggioNucleo - 0.1f + (lunghezza + 0.1f) / 2, 0});
    // Evenly over the sphere, along a spiral of the golden angle.
    const float aureo = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
    for (int i = 0; i < punte; ++i) {
        // The half step keeps spikes off the poles: y runs from 0.984 to -0.984, so r is never
        // zero.
        const float y = 1 - 2 * (i + 0.5f) / punte, r = std::sqrt(1 - y * y);
        const Vec3 verso(std::cos(aureo * i) * r, y, std::sin(aureo * i) * r);
        parti.push_back(Transformed(punta, Compose({}, FromToRotation(Axis::up, verso))));
    }
    return Painted(Combine(parti), [colore](Vec3 p) {
        const float fuori =
            std::clamp((Length(p) - raggioNucleo) / (raggioPunte - raggioNucleo), 0.0f, 1.0f);
        // Squared, so the paling gathers near the tips: 0.11 halfway out, 0.45 at the end.
        return colore.Lighter(0.45f * fuori * fuori);
    });
}

MeshData ModelloSostegno(float altezza, float braccio) {
    constexpr float spessore = 0.11f;
    const MeshData piede = Moved(Cylinder(0.9f, 0.22f, 0.08f), {0, 0.11f, 0});
    const MeshData palo = Moved(Cylinder(spessore, altezza, 0.04f), {0, altezza / 2, 0});
    const MeshData asta =
        Moved(Turned(Cylinder(spessore * 0.85f, braccio + 0.2f, 0.04f), {0, 0, 90}),
              {braccio / 2, altezza - 0.1f, 0});
    const MeshData pomo = Moved(Sphere(0.15f, 0.5f), {0, altezza, 0});
    const MeshData gancio = Moved(Sphere(0.07f, 0.4f), {braccio, altezza - 0.2f, 0});
    return Occluded(Combine({piede, palo, asta, pomo, gancio}));
}

}  // namespace Toys::PallaPelosa
