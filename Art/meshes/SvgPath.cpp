/*
 * Turns the text of an SVG path into strokes of a Pen. Read takes one command letter at a time, or
 * reuses the last one when numbers follow directly, and Follow reads that command's numbers and
 * draws. All reading eats from the front of rest, so the order of the reads is the order of the
 * text. Failures gather in valid, which ends the loop, and SvgPath then drops whatever was drawn.
 */
#include <cctype>
#include <charconv>

#include "Art/meshes/Pen.h"
#include "Engine/platform/Log.h"

namespace Art::Shapes {
namespace {

/// Reads the commands of a path and draws them.
class PathReader {
public:
    // The reader keeps a view of the text and a reference to the pen, so both must outlive it.
    PathReader(std::string_view text, Pen& pen) : rest(text), pen(pen) {}

    /// False if it stopped at something that it could not read.
    bool Read() {
        // Text that begins with a number reaches Follow with 0, which no case matches, and so
        // fails. Empty text counts as read.
        char command = 0;
        while (valid && SkipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest.front())))
                command = Take();
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                return false;
            Follow(command);
        }
        return valid;
    }

private:
    void Follow(char command) {
        const Vec2 here = pen.Position();
        const Vec2 origin = std::islower(command) ? here : Vec2(0);
        const char kind = static_cast<char>(std::toupper(command));
        // S and T mirror the last control point only after a curve of their own family; otherwise
        // the current point stands in.
        const bool continues = (kind == 'S' && (lastKind == 'C' || lastKind == 'S')) ||
                               (kind == 'T' && (lastKind == 'Q' || lastKind == 'T'));
        // From 10,0 with the last control at 8,3 the mirrored one is 12,-3.
        const Vec2 mirrored = continues ? 2.0f * here - lastControl : here;
        lastKind = kind;
        switch (kind) {
            case 'M':
                return pen.MoveTo(origin + Point());
            case 'L':
                return pen.LineTo(origin + Point());
            case 'H':
                return pen.LineTo({origin.x + Number(), here.y});
            case 'V':
                return pen.LineTo({here.x, origin.y + Number()});
            case 'Z':
                return pen.MoveTo(pen.Start());
            case 'C':
            case 'S': {
                // Each point is read in a statement of its own, because the order in which
                // function arguments are evaluated is not fixed.
                const Vec2 first = kind == 'C' ? origin + Point() : mirrored;
                lastControl = origin + Point();
                return pen.CurveTo(first, lastControl, origin + Point());
            }
            case 'Q':
            case 'T':
                // The mirrored point is stored too, so that a run of T commands keeps mirroring.
                lastControl = kind == 'Q' ? origin + Point() : mirrored;
                return pen.CurveTo(lastControl, origin + Point());
            case 'A': {
                const Vec2 radii = Point();
                const float tilt = Number();
                const bool longWay = Flag(), rising = Flag();
                return pen.ArcTo(radii, tilt, longWay, rising, origin + Point());
            }
            default:
                valid = false;
        }
    }

    /// False at the end of the text.
    bool SkipSeparators() {
        // A plus sign is skipped here because from_chars does not accept one.
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n,+"), rest.size()));
        return !rest.empty();
    }
    char Take() {
        const char first = rest.front();
        rest.remove_prefix(1);
        return first;
    }
    float Number() {
        SkipSeparators();
        float value = 0;
        // It stops at the first character that cannot belong to the number, so "10-5" gives 10 and
        // then -5.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        valid &= error == std::errc();
        rest.remove_prefix(end - rest.data());
        return value;
    }
    // Braces guarantee that x is read before y.
    Vec2 Point() { return {Number(), Number()}; }
    bool Flag() {
        // A flag is a single character, so "0150" holds two flags and the number 50. At the end of
        // the text valid turns false, which keeps Take off an empty view.
        valid &= SkipSeparators();
        return valid && Take() == '1';
    }

    std::string_view rest;
    Pen& pen;
    bool valid = true;
    char lastKind = 0;
    Vec2 lastControl;
};

}  // namespace

Figure SvgPath(std::string_view path, float scale, float detail) {
    Pen pen(detail);
    // SVG's y axis points down, hence the negative scale.
    if (PathReader(path, pen).Read()) return pen.Drawing({scale, -scale});
    Log::Error("Cannot read the path \"{}\"", path);
    return {};
}

}  // namespace Art::Shapes
