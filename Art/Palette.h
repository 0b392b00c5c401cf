// The colours that make the toys look like one family.
#pragma once

#include <array>

#include "Engine/math/Color.h"

namespace Art {

using namespace Engine;

namespace Palette {

// The seven colours from here to `rose` are listed again in `accents`, from which `Confetti` takes
// its paper, so a new one has to be added there too.
inline constexpr Color coral = Color::Hex(0xE8776B);
inline constexpr Color apricot = Color::Hex(0xF2A65A);
inline constexpr Color butter = Color::Hex(0xF3D573);
inline constexpr Color sage = Color::Hex(0x8CC79A);
inline constexpr Color sky = Color::Hex(0x6DB6CC);
inline constexpr Color lavender = Color::Hex(0x8F8FD0);
inline constexpr Color rose = Color::Hex(0xE59AB8);
/// In rainbow order.
inline constexpr std::array accents{coral, apricot, butter, sage, sky, lavender, rose};

// Backdrops.
inline constexpr Color linen = Color::Hex(0xEFE6D8);
inline constexpr Color mint = Color::Hex(0xBFD8CC);
inline constexpr Color teal = Color::Hex(0x8FC3C4);
inline constexpr Color night = Color::Hex(0x2B3F4A);

inline constexpr Color lightWood = Color::Hex(0xE8C48E);
inline constexpr Color darkWood = Color::Hex(0xCF9F62);
// A warm off-white, 250, 246, 238, not the `Colors::white` that the pictures are painted with.
inline constexpr Color white = Color::Hex(0xFAF6EE);
// Equal to `night` but defined apart, so changing one leaves the other.
inline constexpr Color ink = Color::Hex(0x2B3F4A);

}  // namespace Palette
}  // namespace Art
