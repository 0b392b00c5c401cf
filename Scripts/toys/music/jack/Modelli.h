// The shapes and sounds of the patch board. The board's face looks along -z, at the player.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Jack {

using namespace Engine;

/// Plugs and sockets are drawn at this many times their modelled size.
inline constexpr float scalaSpina = 1.4f;
inline constexpr float raggioCappuccio = 0.55f * scalaSpina;
/// From a plug's origin, where its sleeve meets a socket, back to where its cable leaves it.
inline constexpr float codaSpina = 3.2f * scalaSpina;
inline constexpr float punta = 1.63f * scalaSpina;
inline constexpr float raggioFilo = 0.17f * scalaSpina;
/// The nut's depth in front of the board.
inline constexpr float spessoreDado = 0.22f * scalaSpina;

/// The metal sleeve and tip, along +z from the origin.
MeshData ModelloSpina();
/// The grip, along -z from the origin, to be coloured.
MeshData ModelloCappuccio();
/// The nut round a socket's hole, its front at z = 0.
MeshData ModelloDado();
MeshData ModelloForo();
/// The coloured ring round the nut, and the dark rim round that.
MeshData ModelloAnello();
MeshData ModelloGhiera();
/// The cone and its dust cap, from the rim at z = 0 into the cabinet by a tenth of the radius.
MeshData ModelloMembrana(float raggio);
/// A cable along the points.
MeshData ModelloFilo(const std::vector<Vec3>& percorso);

/// The cabinet's shell, open at the front within a border `bordo` wide, `profondo` deep about
/// z = 0.
MeshData ModelloCassa(Vec2 misure, float bordo, float profondo);
/// A round welt along the inside of a rounded rectangle, at z = 0.
MeshData ModelloCordone(Vec2 misure, float raggioAngoli, float raggio);
/// The grille cloth's board, with a hole for the speaker, its front at z = 0.
MeshData ModelloGriglia(Vec2 misure, Vec2 centroForo, float raggioForo);
/// The metal plate that holds the sockets and knobs, its front at z = 0.
MeshData ModelloPannello(Vec2 misure);
/// A knob's metal skirt and its cream cap, standing out along -z from z = 0; its pointer is up.
MeshData ModelloGonnaManopola();
MeshData ModelloTestaManopola();
/// The scale printed round each knob.
MeshData ModelloTacche(const std::vector<Vec2>& centri);
/// The pilot lamp: its bezel, and the jewel in it.
MeshData ModelloGhieraSpia();
MeshData ModelloGemmaSpia();
/// The carrying strap over the top, along x, and the plates that hold its ends.
MeshData ModelloManiglia(float larghezza);
MeshData ModelloAttacchiManiglia(float larghezza);
/// The maker's name, facing -z, and the plate it stands on.
MeshData ModelloMarchio();
MeshData ModelloTarga();

/// A plug's sleeve going home in a socket, and coming out.
Clips SuonoInserimento();
Clips SuonoStaccato();

}  // namespace Toys::Jack
