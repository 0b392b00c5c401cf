// The look and the sounds of the table-tennis room. The table's top is at height 0.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Color.h"
#include "Engine/scene/Object.h"

namespace Toys::PingPong::Modelli {

using namespace Engine;

/// Across and along the table.
inline constexpr Vec2 piano{10, 19};
inline constexpr float pavimento = -3.6f;
inline constexpr float raggioPallina = 0.4f;
inline constexpr float raggioPiatto = 1.2f;

/// With its lines, legs and net.
void Tavolo(Object& genitore);
/// The blade is on the origin and the handle hangs below it.
Object& Racchetta(Object& genitore, Color gomma);
Object& Pallina(Object& genitore);
/// The low boards behind the far end.
void Transenne(Object& genitore, float z);
/// Stands on its origin; returns the middle of its face.
Object& Segnapunti(Object& genitore);

Clips Colpi();
/// A short phrase of MIDI notes.
ClipPtr Motivo(float prima, float seconda, float terza);

}  // namespace Toys::PingPong::Modelli
