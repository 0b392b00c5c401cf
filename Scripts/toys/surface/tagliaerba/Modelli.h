// The mower, standing on the ground at y = 0 with its deck's middle at the origin and its front
// towards +z, and the tuft that the lawn is made of.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::TagliaErba {

using namespace Engine;

/// Where the wheels' hubs are, front and back on the right; the left ones mirror them.
inline constexpr Vec3 mozzoAnteriore{0.66f, 0.19f, 0.48f}, mozzoPosteriore{0.66f, 0.22f, -0.5f};
inline constexpr float raggioAnteriore = 0.19f, raggioPosteriore = 0.22f;
/// The deck's size, which the cutting volume matches.
inline constexpr Vec3 scocca{1.22f, 0.3f, 1.3f};
/// How tall a tuft of grass stands.
inline constexpr float altezzaErba = 0.5f;

/// Painted: red deck and engine cover, black engine, grey bag, steel handle with black grips.
MeshData ModelloTosaerba();
/// A wheel with its axle along x: a black tyre with a tread and a grey hub.
MeshData ModelloRuota(float raggio);
/// Blades of grass springing from one root, shaded dark at the foot and light at the tips.
MeshData ModelloCiuffo();
/// A clipping, thrown out from under the deck.
MeshData ModelloRitaglio();

}  // namespace Toys::TagliaErba
