#include "Scripts/toys/surface/giardinozen/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::GiardinoZen {

using namespace Art;
using namespace Art::Shapes;

float XDente(int dente) {
    const float passo = (larghezzaTesta - 0.2f) / (numeroDenti - 1);
    return (dente - (numeroDenti - 1) / 2.0f) * passo;
}

MeshData ModelloTestaRastrello() {
    // A square bar, and the tines slanting back from under it into the sand.
    std::vector<MeshData> parti{
        Moved(RoundedBox({larghezzaTesta, 0.28f, 0.24f}, 0.07f), {0, 0, -0.06f})};
    for (int i = 0; i < numeroDenti; ++i) {
        const float x = XDente(i);
        parti.push_back(Tube(
            {{x, -0.02f, 0.02f}, {x, -0.2f, 0.07f}, {x, dietroDenti + 0.03f, altezzaTesta - 0.01f}},
            [](float t) { return Mix(0.05f, 0.032f, t); }, {.cap = 0.8f, .detail = 0.5f}));
    }
    return Occluded(Combine(parti));
}

MeshData ModelloManicoRastrello() {
    // The handle rises from the bar as it would to a gardener's hands, braced on either side.
    constexpr Vec3 piede{0, 0.1f, -0.16f}, cima{0, lunghezzaManico, -0.95f};
    const auto lungo = [&](float t) { return Mix(piede, cima, t); };
    std::vector<MeshData> parti{Tube({piede, lungo(0.5f), cima}, 0.085f, {.cap = 0.9f})};
    for (const float lato : {-1.0f, 1.0f})
        parti.push_back(Tube({{lato * 0.78f, 0.08f, -0.1f}, lungo(0.2f) + Vec3(lato * 0.04f, 0, 0)},
                             0.045f, {.cap = 0.6f, .detail = 0.5f}));
    // A ferrule of darker wood where the handle meets the bar.
    parti.push_back(Painted(Tube({lungo(0.0f), lungo(0.04f)}, 0.1f, {.cap = 0.5f, .detail = 0.5f}),
                            Palette::darkWood));
    return Occluded(Combine(parti));
}

MeshData ModelloSasso(float raggio, int seme) {
    MeshData sasso = Ellipsoid({raggio, raggio * 0.82f, raggio * 0.5f}, 0.8f);
    sasso = Roughened(std::move(sasso), raggio * 0.09f, raggio * 0.9f, seme);
    return Occluded(Deformed(std::move(sasso), [](Vec3 p) {
        // Flatter below, where it sits in the sand.
        return p.z > 0 ? Vec3(p.x, p.y, p.z * 0.4f) : p;
    }));
}

}  // namespace Toys::GiardinoZen
