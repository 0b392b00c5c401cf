#pragma once

#include <string>
#include <vector>

#include "Engine/math/Color.h"
#include "Engine/math/Geometry.h"

namespace Engine {

class DrawList;
struct Glyph;

enum class FontWeight { Regular, Medium, Bold };

/// UTF-8 text broken into lines and turned into glyphs, which stay crisp at any scale.
class TextLayout {
public:
    struct Style {
        /// The em, in the units of the box.
        float fontSize = 24;
        FontWeight weight = FontWeight::Bold;
        /// The point of the box that the text keeps to, 0..1 from the bottom left.
        Vec2 alignment{0.5f};
        /// 1 is the font's own.
        float lineSpacing = 1;
        bool wraps = true;
        bool shrinksToFit = false;
        /// Above 0, each letter stands in the middle of a cell this many ems wide.
        float cellWidth = 0;

        bool operator==(const Style&) const = default;
    };

    /// Lays the text out in `box`, unless nothing has changed since the last time.
    void Update(const std::string& text, const Style& style, const Rect& box);

    /// Around all the lines; it may overflow the box.
    const Rect& Extent() const { return extent; }
    int LineCount() const { return lineCount; }
    /// The middle of a caret that stands before the byte at `index`.
    Vec2 CaretAt(size_t index) const;
    /// The byte that the caret nearest to `point` stands before.
    size_t IndexAt(Vec2 point) const;
    void Submit(DrawList& list, const Mat4& matrix, Color color) const;

private:
    struct Letter {
        const Glyph* glyph = nullptr;
        char32_t code = 0;
        size_t index = 0;
        /// From the letter before, in ems.
        float kerning = 0;
        /// Where the pen stands, on the base line.
        Vec2 pen;
    };

    void Shape();
    void Arrange(float size);
    size_t EndOfLine(size_t first, float maxWidth);
    Vec2 CaretOf(const Letter& letter) const;

    std::string text;
    Style style;
    Rect box;

    /// Ends with a letter of code 0, where the last caret stands.
    std::vector<Letter> letters;
    float em = 0;
    Rect extent;
    int lineCount = 0;
    bool splitsWord = false;
};

}  // namespace Engine
