// The typeface, as distance fields that are made when a letter is first used. Private to the
// toolkit.
#pragma once

#include "Engine/render/Texture.h"
#include "Engine/ui/TextLayout.h"

namespace Engine {

/// Lengths are in ems.
struct Glyph {
    /// The picture, from the pen.
    Rect quad;
    Rect uv;
    /// None for white space. Its alpha is one half on the outline and rises inwards.
    Texture* page = nullptr;
    float advance = 0;
};

namespace Font {

inline constexpr float lineHeight = 1.25f;
/// From the middle of a line down to its base line, so that capitals look centred.
inline constexpr float baseLine = 0.35f;

/// Good until `Reset`.
const Glyph& Find(char32_t code, FontWeight weight);
float Kerning(char32_t before, char32_t code, FontWeight weight);
void Reset();

}  // namespace Font
}  // namespace Engine
