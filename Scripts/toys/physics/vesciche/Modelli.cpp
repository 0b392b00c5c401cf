#include "Scripts/toys/physics/vesciche/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::Vesciche {

using namespace Art;
using namespace Shapes;

namespace {

/// Wide round the ring and a little less across it, so that neighbours nearly touch.
constexpr Vec2 impronta{0.27f, 0.25f};

MeshData Cupola(float altezza) {
    Outline profilo;
    // A pocket is some seventy pixels across, and a dozen of them are drawn again as one is
    // pressed: nine steps up and the lathe's fewer round are as smooth to see.
    constexpr int passi = 9;
    for (int i = 0; i <= passi; ++i) {
        const float t = float(i) / passi, r = 1 - t;
        // A soft lens: steep at the rim, round on top.
        profilo.push_back({r, altezza * std::sqrt(std::max(0.0f, 1 - r * r * r * r)) + 0.015f});
    }
    profilo.insert(profilo.begin(), {1.04f, 0});
    MeshData cupola = Lathe(profilo, 0.65f);
    cupola = Scaled(std::move(cupola), Vec3(impronta.y, 1, impronta.x));
    return Moved(Turned(std::move(cupola), {90, 0, 0}), {0.3f, -1, 0});
}

}  // namespace

MeshPtr ModelloVescica() {
    // The flat pocket is the full one pressed down, so that both have the same vertices.
    constexpr float schiacciata = 0.2f;
    const MeshData piena = Cupola(0.34f);
    MeshData piatta = piena;
    for (Vertex& vertice : piatta.vertices) {
        vertice.position.z *= schiacciata;
        vertice.normal = Normalized(vertice.normal * Vec3(1, 1, 1 / schiacciata));
    }
    MeshPtr vescica = Mesh::Create(std::move(piatta));
    vescica->blendShapes = {{"Gonfia", piena.vertices}};
    return vescica;
}

MeshData ModelloBase() {
    const MeshData piatto =
        Moved(Cylinder(raggioBase, altezzaBase, 0.08f), {0, -altezzaBase / 2, 0});
    const MeshData orlo = Moved(Torus(raggioBase - 0.06f, 0.07f), {0, 0.0f, 0});
    return Occluded(Combine({piatto, orlo}));
}

MeshData ModelloCentro() {
    return Lathe({{0.52f, 0}, {0.5f, 0.1f}, {0.38f, 0.24f}, {0, 0.3f}});
}

}  // namespace Toys::Vesciche
