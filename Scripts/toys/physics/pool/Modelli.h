// The look and the sounds of the pool table. The cloth is at height 0, the long sides run along z
// and the head of the table, where the cue ball starts, is at -z.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Pool::Modelli {

using namespace Engine;

inline constexpr float raggioPalla = 0.34f;
/// The cloth between the cushions' noses.
inline constexpr Vec2 campo{7.2f, 14.4f};
inline constexpr float larghezzaSponda = 0.32f;
inline constexpr float altezzaSponda = 0.42f;
inline constexpr float larghezzaLegno = 0.95f;
inline constexpr float altezzaLegno = 0.5f;
/// From the middle to the outer edge of the wood.
inline constexpr Vec2 mezzoTavolo = campo / 2.0f + Vec2(larghezzaSponda + larghezzaLegno);

struct Buca {
    Vec2 centro;
    float raggio;
};
/// The four corners first, then the two sides.
inline constexpr Buca buche[] = {{{-3.72f, -7.32f}, 0.52f}, {{3.72f, -7.32f}, 0.52f},
                                 {{-3.72f, 7.32f}, 0.52f},  {{3.72f, 7.32f}, 0.52f},
                                 {{-3.9f, 0}, 0.47f},       {{3.9f, 0}, 0.47f}};

inline constexpr Color coloriPalle[8] = {
    Color::Hex(0xF2BE2C), Color::Hex(0x2E5DB0), Color::Hex(0xD63C2E), Color::Hex(0x6A4699),
    Color::Hex(0xEE7B2A), Color::Hex(0x2C8A55), Color::Hex(0x8C2D2B), Color::Hex(0x24282C)};

/// The cloth with its pockets cut out.
MeshData ModelloPanno();
/// The six cushions, each ending in angled jaws; as `Sponde` lists them, across and along.
MeshData ModelloSponde();
/// The cushions' boxes: centre and size, for the colliders.
std::vector<std::pair<Vec3, Vec3>> Sponde();
/// The wooden frame and its apron, cut round the pockets.
MeshData ModelloLegno();
/// A soft shadow round the table's foot, for the floor.
MeshData ModelloOmbraTavolo();
/// Mother-of-pearl diamonds on the rails.
MeshData ModelloDiamanti();
/// The leather caps round the pockets, on the rail.
MeshData ModelloBuche();
/// The nets that hang under the holes.
MeshData ModelloReti();
/// A ball with its number on two opposite sides, facing -z and +z. The shader paints the disc and
/// the stripe; the numbers are black in the mesh.
MeshData ModelloPalla(int numero);
/// A wooden cue with its tip on the origin and its butt along +z, rising a little.
MeshData ModelloStecca();
/// Dots along +z from just beyond the ball, fading.
MeshData ModelloTraiettoria();

/// A short triumphant phrase on the piano.
Clips Fanfara();

}  // namespace Toys::Pool::Modelli
