/*
 * Lays text out in two steps. `Shape` turns it into letters measured in ems, and `Arrange` breaks
 * these into lines and places their pens for one font size, so shrinking repeats only the second
 * step. The caret queries and `Submit` read the placed letters, so `Update` has to come first.
 */
#include "Engine/ui/TextLayout.h"

#include "Engine/ui/Font.h"
#include "Engine/ui/UiResources.h"
#include "Engine/ui/Utf8.h"

namespace Engine {
namespace {

/// Chinese has no spaces, and may break after any character.
bool MayBreakAfter(char32_t code) {
    return code == ' ' || code == '-' || code >= 0x2E80;
}

}  // namespace

void TextLayout::Update(const std::string& newText, const Style& newStyle, const Rect& newBox) {
    // `Shape` leaves at least the closing letter, so no letters means that nothing was ever laid
    // out. An empty text is therefore remembered like any other.
    if (!letters.empty() && text == newText && style == newStyle && box == newBox) return;
    text = newText;
    style = newStyle;
    box = newBox;
    Shape();
    Arrange(style.fontSize);

    // A word cut in two counts as an overflow, so text that may shrink does so before it breaks a
    // word. From 40 the size goes to 37.6, 35.3 and so on, and the first one at or below 10 is the
    // last, even if it still overflows.
    const auto overflows = [&] {
        return splitsWord || extent.Size().x > box.Size().x || extent.Size().y > box.Size().y;
    };
    while (style.shrinksToFit && overflows() && em > style.fontSize / 4) Arrange(em * 0.94f);
}

void TextLayout::Shape() {
    letters.clear();
    char32_t before = 0;
    // Runs once more at the end of the text, for the closing letter, and always moves on by at
    // least a byte.
    for (size_t i = 0; i <= text.size(); i = std::max(i + 1, Utf8::Next(text, i))) {
        const char32_t code = i < text.size() ? Utf8::Decode(text, i) : 0;
        const Glyph& glyph = Font::Find(code, style.weight);
        float kerning = Font::Kerning(before, code, style.weight);
        if (style.cellWidth > 0) {
            // Half of the cell's spare room goes before the letter, and the rest is added to the
            // kerning of the next one. With cells of 0.6 and advances of 0.4 and 0.5, the pens
            // stand at 0.1 and 0.65. The start of the text and a newline leave nothing to add.
            kerning = (style.cellWidth - glyph.advance) / 2;
            if (before >= ' ') kerning += (style.cellWidth - letters.back().glyph->advance) / 2;
        }
        letters.push_back({&glyph, code, i, kerning});
        before = code;
    }
}

size_t TextLayout::EndOfLine(size_t first, float maxWidth) {
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.code == '\n') return i + 1;
        width += (letter.kerning + letter.glyph->advance) * em;
        // Spaces may hang over the edge, and the first letter always stays, so every line takes at
        // least one letter and `Arrange` comes to an end. If each letter is 1 wide, "ab cde" in a
        // width of 4 breaks after the space.
        if (width > maxWidth && i > first && letter.code > ' ') {
            splitsWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
        if (MayBreakAfter(letter.code)) lastBreak = i + 1;
    }
    return letters.size();
}

void TextLayout::Arrange(float size) {
    em = size;
    splitsWord = false;
    lineCount = 0;
    const float lineHeight = Font::lineHeight * em, lineStep = lineHeight * style.lineSpacing;
    const Vec2 anchor = box.min + box.Size() * style.alignment;

    float widest = 0;
    for (size_t first = 0; first < letters.size(); ++lineCount) {
        const size_t end = EndOfLine(first, style.wraps ? box.Size().x : infinity);
        float x = 0, width = 0;
        for (size_t i = first; i < end; ++i) {
            Letter& letter = letters[i];
            letter.pen = {x + letter.kerning * em, -lineCount * lineStep};
            x = letter.pen.x + letter.glyph->advance * em;
            // Trailing spaces do not count, or they would push centred and right-aligned lines
            // aside.
            if (letter.code > ' ') width = x;
        }
        for (; first < end; ++first) letters[first].pen.x += anchor.x - width * style.alignment.x;
        widest = std::max(widest, width);
    }

    // The closing letter makes sure of one line at least, and gives a text that ends in a newline
    // an empty last line.
    const Vec2 block(widest, lineHeight + (lineCount - 1) * lineStep);
    extent.min = anchor - block * style.alignment;
    extent.max = extent.min + block;
    for (Letter& letter : letters) {
        // Until here the first line's pens were at height 0. This puts the middle of that line
        // half a line height below the top of the block.
        letter.pen.y += extent.max.y - lineHeight / 2 - Font::baseLine * em;
    }
}

Vec2 TextLayout::CaretOf(const Letter& letter) const {
    return letter.pen + Vec2(0, Font::baseLine * em);
}

Vec2 TextLayout::CaretAt(size_t index) const {
    if (letters.empty()) return {};
    // Letters are in order of `index`, and the closing one has `text.size()`, so the search always
    // finds one. An index inside a character gives the caret after it.
    return CaretOf(
        *std::ranges::lower_bound(letters, std::min(index, text.size()), {}, &Letter::index));
}

size_t TextLayout::IndexAt(Vec2 point) const {
    const auto nearest = std::ranges::min_element(letters, {}, [&](const Letter& letter) {
        const Vec2 gap = glm::abs(CaretOf(letter) - point);
        // The height is compared first: a point far to the right of a short line picks the end of
        // that line, not a closer caret on a longer one.
        return std::pair(gap.y, gap.x);
    });
    return nearest == letters.end() ? 0 : nearest->index;
}

void TextLayout::Submit(DrawList& list, const Mat4& matrix, Color color) const {
    if (color.a <= 0) return;
    Draw draw{
        .mesh = Mesh::UnitQuad().get(), .material = &UiResources::TextMaterial(), .tint = color};
    for (const Letter& letter : letters) {
        const Glyph& glyph = *letter.glyph;
        if (!glyph.page) continue;
        draw.matrix = UiResources::QuadOver(
            matrix, {letter.pen + glyph.quad.min * em, letter.pen + glyph.quad.max * em});
        draw.texture = glyph.page;
        draw.uv = glyph.uv;
        list.Add(draw);
    }
}

}  // namespace Engine
