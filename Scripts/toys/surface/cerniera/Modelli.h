#pragma once

#include "Engine/render/MeshData.h"
#include "Engine/render/MeshRenderer.h"

namespace Toys::Cerniera {

using namespace Engine;

/// The slider's highest and lowest heights, from the middle of the fabric.
inline constexpr float ySu = 2.5f, yGiu = -1.9f;
/// The fabric's half height, and the width of each half.
inline constexpr float mezzaAltezza = 3.3f, larghezzaMeta = 1.75f;

/// One half of the zipper, its tape of fabric and its row of teeth, which parts from the other
/// half above the slider as the animation runs from 0.1 (closed) to 0.59 (open at the bottom).
class MetaCerniera : public Component {
public:
    /// -1 for the left half, 1 for the right.
    float lato = -1;
    Handle<MeshRenderer> tessuto, denti;

    /// Poses the half at a fraction of its animation.
    void Posa(float frazione);

private:
    void OnStart() override;

    MeshData tessutoPiatto, dentiPiatti;
};

MeshData ModelloTessuto(float lato);
MeshData ModelloDenti(float lato);
MeshData ModelloCursore();
/// Along +z from its pivot, with its face to +y.
MeshData ModelloLinguetta();
MeshData ModelloFodera();
MeshData ModelloFermo();

}  // namespace Toys::Cerniera
