// The tin and its pencils. The tin stands on y = 0 with its hinge at the back, and the pencils
// point at the hinge. The lid and what is on it are modelled closed, about the hinge.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Matite {

using namespace Engine;

/// They lie one unit apart.
inline constexpr int numeroMatite = 9;
inline constexpr float yMatite = 0.68f;
inline constexpr Vec2 piantaScatola{10.2f, 11.6f};
inline constexpr Vec3 postoCerniera{0, 1.1f, piantaScatola.y / 2};

constexpr float XIncavo(int indice) {
    return indice - (numeroMatite - 1) / 2.0f;
}

/// Two sections: the sharpened wood, and the paint with the lead.
MeshData ModelloMatita();
/// The gold bands and the name stamped on a pencil.
MeshData ModelloDoratura();

MeshData ModelloScatola();
/// The grooved tray in the tin.
MeshData ModelloVassoio();
/// The rolled rim and the hinge.
MeshData ModelloOrlo();

MeshData ModelloCoperchio();
/// The label on the lid and the card inside it, painted.
MeshData ModelloCarte();
/// All that is drawn in one pencil's colour: an arc of the label's rainbow, a scribble on the card.
MeshData ModelloCampione(int indice);

}  // namespace Toys::Matite
