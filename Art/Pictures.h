// Small white pictures with soft edges, to be tinted: for particles, brushes, glows and shadows.
// Each fills its square and is shared by all who hold it. Besides them, the views out of a window.
#pragma once

#include <vector>

#include "Engine/render/Texture.h"

namespace Art {

using namespace Engine;

namespace Pictures {

/// Bright in the middle and fading evenly to nothing.
TexturePtr Glow();
TexturePtr Disc();
/// A thin circle near the edge: a ripple, a bubble.
TexturePtr Ring();
/// A glint with four rays.
TexturePtr Sparkle();
/// A lumpy cloud of smoke, steam or dust.
TexturePtr Puff();
/// Even in the middle, with a wide soft edge. Tint it dark and half transparent.
TexturePtr BlobShadow();
/// For a line or a trail: fades towards both of its edges.
TexturePtr SoftStroke();

/// An opaque tile of plain-woven linen, sixteen threads each way, that repeats without a seam. It
/// is grey, about 0.9 on average, to multiply a large cloth's colour where a patterned material
/// would cost too much; give the material a `_Tiling` of the cloth's size in tiles.
TexturePtr Weave();

/// What is seen through a window, 512 by 768: a garden in spring, the sea, and roofs in the
/// evening.
std::vector<TexturePtr> Views();

}  // namespace Pictures
}  // namespace Art
