// The shapes on the table, whose top is at y = 0.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::LibroDaColorare {

using namespace Engine;

inline constexpr Vec2 dimensioniPagina{5.6f, 6.3f};
inline constexpr float yPagina = 0.22f;
/// The columns and rows of drawings in disegni.svg.
inline constexpr Int2 grigliaDisegni{3, 2};

/// The top page, with the uv of one drawing.
MeshData ModelloPagina(int disegno);
/// The cover, the pages underneath and the spiral. Painted.
MeshData ModelloAlbum();

MeshData ModelloCoppetta();
/// A swirl of thick paint, whose rim is at y = 0.
MeshData ModelloTempera();
/// The wooden rack that the cups stand on.
MeshData ModelloVassoio(float lunghezza);

// A tool stands on its tip, along y. Its sections are the painted body, the metal, and what takes
// the colour of the paint.

MeshData ModelloPennello(float raggio, float lunghezza, Color manico);
MeshData ModelloGomma();

}  // namespace Toys::LibroDaColorare
