// The art of the carrot, its knife and its board. A carrot lies along +z, from its tip to its top.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Carota {

using namespace Engine;

/// Slices cut from each carrot, each `lunghezzaFetta` long along its axis, and the leafy end.
inline constexpr int fetteTagliate = 9;
inline constexpr float lunghezzaFetta = 0.62f, lunghezzaCima = 1.05f;
inline constexpr float lunghezzaCarota = fetteTagliate * lunghezzaFetta + lunghezzaCima;
inline constexpr Vec3 misureTagliere{5.6f, 0.36f, 21};

/// The carrot's radius at `d` from its tip.
float RaggioCarota(float d);

/// The piece from `da` to `a` along the axis, centred on its own origin.
MeshData ModelloFetta(float da, float a);
/// The last piece, crowned where the leaves grow, centred like a slice.
MeshData ModelloCima();
/// Feathery fronds rising from the crown, which is at the origin.
MeshData ModelloFoglie();

/// Upright, the edge along -x down to the tip, the handle along +x; its origin is the heel of the
/// edge.
MeshData ModelloLama();
MeshData ModelloManico();
/// A thick end-grain board, standing on its origin.
MeshData ModelloTagliere();

}  // namespace Toys::Carota
