/*
 * Sizes a disc's object by `larghezza`, and undoes that scale on the mesh, which is modelled at
 * full size.
 */
#include "Scripts/toys/music/hanoi/DiscoHanoi.h"

#include "Engine/render/MeshRenderer.h"

namespace Toys::Hanoi {

void DiscoHanoi::RegolaLarghezza() {
    const float lato = 1 - 0.16f * larghezza;
    const Vec3 scala(lato, 0.8f, lato);
    Owner().SetLocalScale(scala);
    meshDisco->SetLocalScale(1.0f / scala).Get<MeshRenderer>()->mesh = modelli.at(larghezza);
}

}  // namespace Toys::Hanoi
