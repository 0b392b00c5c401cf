// The shapes of the machine, which stands on y = 0 with its keyboard towards -z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::MacchinaDaScrivere {

using namespace Engine;

/// Where the type meets the paper. The carriage has its origin here, and leans back.
inline constexpr Vec3 puntoBattuta{0, 2.62f, 2.35f};
inline constexpr float inclinazioneCarrello = 30;
inline constexpr float raggioRullo = 0.42f;
inline constexpr float larghezzaFoglio = 3.3f;
inline constexpr float altezzaRiga = 0.33f;

/// The floor of the basket, and how far from the middle its hammers are hinged.
inline constexpr float yCesto = 1.72f;
inline constexpr float raggioPerni = 0.62f;

inline constexpr int numeroFile = 5;
inline constexpr float passoTasti = 0.61f;
inline constexpr float larghezzaBarra = 3.9f;
/// The hinge of the keys in a row, the top row being 0.
constexpr Vec3 PernoFila(int fila) {
    return {0, 0.5f, 1.1f - 0.72f * fila};
}
/// The middle of a cap's face, from its hinge.
constexpr Vec3 CimaTasto(int fila) {
    return {0, 1 - 0.16f * fila, -1.9f};
}
/// Caps lean towards the typist by this many degrees.
inline constexpr float inclinazioneTasti = 14;

// Those said to have two sections are painted in the first and chrome in the second.

MeshData ModelloScocca();
/// Two sections: the dark wells, spools and ribbon, and the trim.
MeshData ModelloFiniture();
/// Two sections.
MeshData ModelloTasto(int fila);
/// Lying along -z from its hinge.
MeshData ModelloMartelletto(float lunghezza);
/// Two sections: the stretch of ribbon that jumps, and its guide.
MeshData ModelloNastro();
/// Two sections.
MeshData ModelloCarrello();
/// With its knobs, along x.
MeshData ModelloRullo();
/// With the first line of text on its origin.
MeshData ModelloFoglioDavanti();
MeshData ModelloFoglioDietro();

}  // namespace Toys::MacchinaDaScrivere
