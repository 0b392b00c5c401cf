// The pencil marks on the sheet, and the pencil that lies beside it.
#pragma once

#include "Engine/render/MeshData.h"
#include "Engine/render/Texture.h"

namespace Toys::Tris {

using namespace Engine;

/// The four lines of the board, drawn by hand, on a square picture.
TexturePtr Griglia(Color colore);
/// A cross or a nought in pencil of that colour; `variante` changes the hand a little.
TexturePtr Croce(Color colore, int variante);
TexturePtr Cerchio(Color colore, int variante);
/// One long stroke in white, eight times as long as it is high, to be tinted.
TexturePtr Tratto();
/// A yellow pencil, sharpened, lying along x with its point towards -x.
MeshData Matita();

}  // namespace Toys::Tris
