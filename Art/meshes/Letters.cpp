/*
 * Turns a line of text into the outlines of its letters. It walks the text one character at a time
 * in the font's own units, kerning, drawing and advancing, and scales the whole drawing only at
 * the end. The result is centred in x by its extent and in y on the middle of a capital H. Without
 * a usable font it is empty.
 */
#include <stb/stb_truetype.h>

#include <bit>

#include "Art/meshes/Pen.h"
#include "Engine/platform/Asset.h"

namespace Art::Shapes {
namespace {

/// Removes the first character from UTF-8 text that is not empty.
int TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte's leading ones give the length: none for ASCII, 2 to 4 for longer characters.
    // For C3 A9 the marker is 2, the lead keeps 3, and 3 << 6 | 0x29 is 233, é.
    const int marker = std::countl_one(lead);
    // Clamped to the text, so a character cut short at the end isn't read past it.
    const size_t length = Clamp<size_t>(marker, 1, text.size());
    int character = lead & (0x7F >> marker);
    for (size_t i = 1; i < std::min<size_t>(length, 4); ++i)
        character = character << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return character;
}

void DrawCharacter(Pen& pen, const stbtt_fontinfo& font, int character, Vec2 origin) {
    stbtt_vertex* strokes = nullptr;
    const int count = stbtt_GetCodepointShape(&font, character, &strokes);
    // A space has no strokes, and the span is then empty.
    for (const stbtt_vertex& stroke : std::span(strokes, count)) {
        const Vec2 end = origin + Vec2(stroke.x, stroke.y);
        if (stroke.type == STBTT_vmove)
            pen.MoveTo(end);
        else if (stroke.type == STBTT_vline)
            pen.LineTo(end);
        else
            pen.CurveTo(origin + Vec2(stroke.cx, stroke.cy), end);
    }
    stbtt_FreeShape(&font, strokes);
}

}  // namespace

Figure Letters(std::string_view text, float height, float detail) {
    // Static because the font info points into these bytes; it also means the file is read only
    // once.
    static const std::string file = Asset("/fonts/Quicksand-Bold.ttf").Read();
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    stbtt_fontinfo font;
    if (file.empty() || !stbtt_InitFont(&font, bytes, 0)) return {};
    int capitalHeight = 1;
    stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &capitalHeight);

    Pen pen(detail * 0.5f);
    Vec2 origin(0, -capitalHeight / 2.0f);
    for (int previous = 0; !text.empty();) {
        const int character = TakeCharacter(text);
        origin.x += stbtt_GetCodepointKernAdvance(&font, previous, character);
        DrawCharacter(pen, font, character, origin);
        int advance = 0;
        stbtt_GetCodepointHMetrics(&font, character, &advance, nullptr);
        origin.x += advance;
        previous = character;
    }
    // `height` is that of a capital H, so letters with descenders reach further.
    Figure letters = pen.Drawing(Vec2(height / capitalHeight));
    const Vec2 shift(-Extent(letters).Centre().x, 0);
    for (Outline& outline : letters) outline = Placed(std::move(outline), shift);
    return letters;
}

}  // namespace Art::Shapes
