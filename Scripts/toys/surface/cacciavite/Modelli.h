// The shapes of the workbench. The board's face is at z = 0, and everything stands on it towards
// -z.
#pragma once

#include "Art/Shapes.h"
#include "Engine/audio/Clip.h"

namespace Toys::Cacciavite {

using namespace Engine;

inline constexpr Vec2 misuraTavola{5.2f, 6.6f};
inline constexpr float spessoreTavola = 0.6f;
inline constexpr float spessorePezzi = 0.2f;
/// How far a screw travels, and how far in one turn.
inline constexpr float corsaVite = 0.86f;
inline constexpr float passoVite = 0.172f;
inline constexpr float raggioTesta = 0.37f;
inline constexpr float altezzaTesta = 0.17f;
inline constexpr float raggioPulsante = 0.66f;

/// A picture of painted pieces, and where the screws that hold them go.
struct Disegno {
    MeshData pezzi;
    std::vector<Vec2> fori;
    Color coloreViti;
};
std::vector<Disegno> Disegni();

/// With its origin under the head.
MeshData ModelloVite();
MeshData ModelloRondella();

// The screwdriver, with its point on the origin.

/// The painted shell and the rubber, as two sections.
MeshData ModelloCorpo();
/// The steel bit and the chuck, as two sections. Unlike the rest, it points along +y.
MeshData ModelloPunta();

/// A button's cap, with a sign raised on it.
MeshData ModelloPulsante(Color colore, const MeshData& segno);
MeshData ModelloGhiera();
/// An arrow round a screw head: clockwise for `verso` 1, the other way for -1.
MeshData SegnoGiro(float verso);
MeshData SegnoAvanti();

/// Loop: the motor, and the thread creaking in the wood.
ClipPtr SuonoAvvitamento();

}  // namespace Toys::Cacciavite
