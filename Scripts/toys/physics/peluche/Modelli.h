// The plush bear, sitting, with its face towards -z. Its origin is its middle, `centro` above the
// floor; every part is placed in that space.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Peluche {

using namespace Engine;

inline constexpr float centro = 0.6f;
/// Where the eyes and the mouth are, as they squash about their own middles to blink and shut.
inline constexpr Vec3 postoOcchi{0, 1.3f - centro, 0};
inline constexpr Vec3 postoBocca{0, 1.05f - centro, 0};

/// The body, head and limbs in two sections: the skin of the paw pads, then the fur.
MeshData ModelloCorpo();
/// The two ears in two sections: the skin inside, then the fur.
MeshData ModelloOrecchie();
/// Two round buttons, about `postoOcchi`.
MeshData ModelloOcchi();
/// An oval about `postoBocca`, squashed to a stitch when shut.
MeshData ModelloBocca();
/// The embroidered nose and the stitch from it down to the mouth.
MeshData ModelloNaso();
/// The brown bear's pale muzzle and tummy.
MeshData ModelloVisoBruno();
/// The panda's eye patches and black limbs.
MeshData ModelloVisoPanda();
/// The wall of the nursery, facing the room from z = 0.
MeshData ModelloParete();

}  // namespace Toys::Peluche
