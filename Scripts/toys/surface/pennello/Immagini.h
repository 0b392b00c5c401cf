// The pictures that the brush stamps, and the fogged glass that it wipes, made when the toy opens.
#pragma once

#include "Engine/render/Texture.h"

namespace Toys::Pennello {

using namespace Engine;

/// A round dab of chalk, white and speckled, that thins out towards its rim.
TexturePtr TimbroGesso(int lato);
/// What the eraser leaves: a faint haze of chalk dust.
TexturePtr TimbroCancellino(Int2 dimensioni);
/// Glass wiped by a finger: clear, but for a trace of wet.
TexturePtr TimbroAppannato(int lato);
/// The view, a third wider than half its height, cut to the glass's shape and shown at
/// `dimensioni`.
Image Ritaglio(const TexturePtr& vista, Int2 dimensioni);
/// The same seen through fog: blurred, pale and beaded with drops. `seme` scatters the drops.
TexturePtr Appannato(const Image& vista, int seme);

}  // namespace Toys::Pennello
