#pragma once

#include "Engine/render/Mesh.h"

namespace Toys::Dentifricio {

using namespace Engine;

/// The tube lies along z on the table, its crimped end up the screen and its nozzle down it.
inline constexpr int numeroSettori = 8;
inline constexpr float zCrimpatura = 1.95f, zSpalla = -0.25f;
inline constexpr float zPunta = -0.85f;
inline constexpr float altezzaUgello = 0.42f;

/// The body from the crimp to the shoulder, with one blend shape for each section.
MeshPtr ModelloTubo();
/// The crimped end, the shoulder and the threaded neck.
MeshData ModelloTesta();
MeshData ModelloTappo();
MeshData ModelloSpazzolino();
/// The strip of paste from the nozzle along the bristles; v runs from the nozzle to its far end.
MeshData ModelloDentifricio();
/// A soft dark band under the strip, v as the strip's.
MeshData ModelloOmbra();
/// Where along z section i begins and ends.
float InizioSettore(int i);
float FineSettore(int i);
/// The height of the full tube's top at a point along it.
float AltezzaTubo(float z);

}  // namespace Toys::Dentifricio
