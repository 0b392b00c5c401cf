// The look and the sounds of the table-tennis room. The table's top is at height 0.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Color.h"
#include "Engine/render/Material.h"
#include "Engine/scene/Object.h"
#include "Scripts/toys/physics/pingpong/Cartellini.h"

namespace Toys::PingPong::Modelli {

using namespace Engine;

/// Across and along the table.
inline constexpr Vec2 piano{10, 19};
inline constexpr float pavimento = -3.6f;
/// What is seen of the ball; how near it must come to meet something is its own setting.
inline constexpr float raggioPallina = 0.46f;
inline constexpr float raggioPiatto = 1.4f;

/// The rubber of the player's paddle and of the computer's; the score wears them too.
inline constexpr Color gommaSud = Color::Hex(0xD9544C);
inline constexpr Color gommaNord = Color::Hex(0x34444F);

/// Its top, lines, frame, legs and net.
void Tavolo(Object& genitore);
/// The floor of the hall, to every edge.
MaterialPtr MaterialePavimento();
/// The blade is on the origin and the handle hangs below it.
Object& Racchetta(Object& genitore, Color gomma);
Object& Pallina(Object& genitore);
/// A soft dark spot for under the ball, one unit across.
Object& OmbraPallina(Object& genitore);
/// A flip stand that stands on its origin, with the score on its cards.
Cartellini& Segnapunti(Object& genitore);

/// The ball on the table: short, bright and hollow.
Clips Rimbalzi();
/// The ball on a paddle: duller, softer and a little lower.
Clips Colpi();
/// A short phrase of MIDI notes, in a few slightly different takes.
Clips Motivo(float prima, float seconda, float terza);

}  // namespace Toys::PingPong::Modelli
