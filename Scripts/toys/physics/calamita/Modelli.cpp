/*
 * Makes the meshes of the magnet, the tray and a filing, mostly by drawing a flat outline in x and
 * y and extruding it along z. The iron and the poles are separate meshes, so that each can have
 * its own material, and they fit together because both use the same radii and pole length.
 */
#include "Scripts/toys/physics/calamita/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::Calamita {

using namespace Art::Shapes;

namespace {

constexpr float yArco = lunghezzaPoli + lunghezzaBracci;

Outline Braccio(float lato, float da, float a) {
    const float x0 = lato * raggioArcoDentro, x1 = lato * raggioArcoFuori;
    return {{x0, da}, {x1, da}, {x1, a}, {x0, a}};
}

}  // namespace

MeshData ModelloFerroDiCavallo() {
    // One outline: up the right arm's outer side, over the arch, down the left arm, and back
    // inside.
    Outline ferro{{raggioArcoFuori, lunghezzaPoli}};
    const Outline fuori = Arc(raggioArcoFuori, 0, 180, {0, yArco});
    ferro.insert(ferro.end(), fuori.begin(), fuori.end());
    ferro.push_back({-raggioArcoFuori, lunghezzaPoli});
    ferro.push_back({-raggioArcoDentro, lunghezzaPoli});
    // Runs backwards, from 180 to 0, so that the outline returns along the inside without crossing
    // itself.
    const Outline dentro = Arc(raggioArcoDentro, 180, 0, {0, yArco});
    ferro.insert(ferro.end(), dentro.begin(), dentro.end());
    ferro.push_back({raggioArcoDentro, lunghezzaPoli});
    return Extrude(WithoutRepeats(ferro, Ends::Closed), spessoreCalamita, 0.14f, 1.5f);
}

MeshData ModelloPoli() {
    // A hair into the red, so that no seam shows between them.
    const float cima = lunghezzaPoli + 0.02f;
    // Slightly thinner than the iron, 0.528 against 0.55, so that where the two overlap their
    // faces do not coincide and flicker.
    return Combine({Extrude(Braccio(1, 0, cima), spessoreCalamita * 0.96f, 0.1f),
                    Extrude(Braccio(-1, 0, cima), spessoreCalamita * 0.96f, 0.1f)});
}

MeshData ModelloFondo() {
    const Vec2 lato = 2.0f * (mezzoVassoio + larghezzaCornice);
    // Half the 0.4 thickness behind zFondo, which puts the front face exactly there.
    return Moved(RoundedBox({lato, 0.4f}, 0.1f), {0, 0, zFondo + 0.2f});
}

MeshData ModelloCornice() {
    const Vec2 fuori = 2.0f * (mezzoVassoio + larghezzaCornice);
    const Figure cornice{RoundedRectangle(fuori, 0.45f),
                         RoundedRectangle(2.0f * mezzoVassoio, 0.12f)};
    return Moved(Extrude(cornice, altezzaCornice + 0.2f, 0.16f),
                 {0, 0, zFondo + 0.1f - (altezzaCornice + 0.2f) / 2});
}

MeshData ModelloGranello() {
    return Capsule(raggioGranello, lunghezzaGranello, 0.25f);
}

}  // namespace Toys::Calamita
