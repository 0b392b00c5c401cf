/*
 * Turns a letter, when it is first looked up, into a distance field in an atlas, and caches its
 * measures. On a miss `Find` runs `Make`: a face is chosen, SDL_ttf draws the letter large,
 * `Coverage` finds where its edge runs, `DistanceField` measures from there and `Atlas` stores the
 * result. Cached glyphs point into the atlas pages, so `Reset` drops both together, while opened
 * faces stay.
 */
#include "Engine/ui/Font.h"

#include <SDL_ttf.h>

#include <array>
#include <map>

#include "Engine/platform/Log.h"

namespace Engine::Font {
namespace {

/// Texels to the em in the atlas.
constexpr int atlasEm = 48;
/// Letters are drawn this many times larger, and the distances measured on that picture.
constexpr int oversampling = 3;
constexpr int drawnEm = atlasEm * oversampling;
/// How far from the outline the field reaches, in texels.
constexpr int spread = 4;
constexpr int pageSize = 512;

// `FontWeight` is cast to an index into this list, so the order must follow its values.
constexpr std::array faceFiles{"/fonts/Quicksand-Regular.ttf", "/fonts/Quicksand-Medium.ttf",
                               "/fonts/Quicksand-Bold.ttf", "/fonts/wqy-microhei.ttc"};
constexpr size_t fallbackFace = 3;

using FacePtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Opened on first use and kept; null if the file is missing.
TTF_Font* Face(size_t index) {
    // The outer optional tells a file not tried yet from one that failed, so a missing file is
    // tried and logged once.
    static std::array<std::optional<FacePtr>, faceFiles.size()> faces;
    std::optional<FacePtr>& face = faces[index];
    if (!face) {
        if (!TTF_WasInit()) TTF_Init();
        face.emplace(TTF_OpenFont(Asset(faceFiles[index]).Path().c_str(), drawnEm), TTF_CloseFont);
        if (*face) {
            TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
        } else {
            Log::Error("Cannot open {}: {}", faceFiles[index], TTF_GetError());
        }
    }
    return face->get();
}

TTF_Font* FaceFor(char32_t code, FontWeight weight) {
    TTF_Font* main = Face(static_cast<size_t>(weight));
    if (!main || TTF_GlyphIsProvided32(main, code)) return main;
    TTF_Font* fallback = Face(fallbackFace);
    // A letter that neither face has stays with the main one, which draws its own mark for a
    // missing letter.
    return fallback && TTF_GlyphIsProvided32(fallback, code) ? fallback : main;
}

/// How much of each pixel a letter covers, with rows from the top.
class Coverage {
public:
    explicit Coverage(const SDL_Surface& surface) : surface(surface) {}

    float At(Int2 p) const {
        // Beyond the surface nothing is covered, so `Outline` and `DistanceField` may sample
        // outside it.
        if (p.x < 0 || p.y < 0 || p.x >= surface.w || p.y >= surface.h) return 0;
        return static_cast<const uint8_t*>(surface.pixels)[p.y * surface.pitch + p.x] / 255.0f;
    }

    /// The points between neighbouring pixels where the coverage passes one half.
    std::vector<Vec2> Outline() const {
        std::vector<Vec2> points;
        // Starts one pixel outside, so that a letter touching the surface's edge still gets an
        // outline there.
        for (int y = -1; y < surface.h; ++y) {
            for (int x = -1; x < surface.w; ++x) {
                for (const Int2& step : {Int2(1, 0), Int2(0, 1)}) {
                    const float here = At({x, y}), next = At(Int2(x, y) + step);
                    if ((here < 0.5f) == (next < 0.5f)) continue;
                    // Going from 0.25 at x = 10 to 1 at x = 11, the edge lies at 10 + 0.25 / 0.75
                    // = 10.33. The two are on different sides of one half, so the divisor is never
                    // zero.
                    points.push_back(Vec2(x, y) + Vec2(step) * ((0.5f - here) / (next - here)));
                }
            }
        }
        return points;
    }

private:
    const SDL_Surface& surface;
};

/// Texel (0, 0) of the field, its top left, samples the pixel `corner`.
struct Field {
    Int2 corner;
    Image image;
};

// `outline` may not be empty, or the bounds would stay infinite; `Make` returns before that.
Field DistanceField(const Coverage& coverage, const std::vector<Vec2>& outline) {
    Vec2 low(infinity), high(-infinity);
    for (const Vec2& point : outline) low = glm::min(low, point), high = glm::max(high, point);
    // Leaves at least `spread` texels around the outline. For x from 10 to 70 the corner is 10 -
    // 12 = -2 and the width 72 / 3 + 5 = 29, so the last texel samples pixel 82, 12 beyond the
    // outline.
    const Int2 corner = Int2(glm::floor(low)) - spread * oversampling;
    const Int2 size = Int2(glm::ceil((high - Vec2(corner)) / float(oversampling))) + spread + 1;

    std::vector<float> squared(size.x * size.y, spread * spread);
    for (const Vec2& point : outline) {
        const Vec2 texel = (point - Vec2(corner)) / float(oversampling);
        // Visits just the texels that can be nearer than `spread`: around 10.3, those from 7 to
        // 14.
        const Int2 from = glm::max(Int2(texel) - spread + 1, 0);
        const Int2 to = glm::min(Int2(texel) + spread, size - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                float& nearest = squared[y * size.x + x];
                nearest = std::min(nearest, LengthSquared(Vec2(x, y) - texel));
            }
        }
    }

    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float side = Sign(coverage.At(corner + Int2(x, y) * oversampling) - 0.5f);
            const float inwards = side * std::sqrt(squared[y * size.x + x]) / spread;
            // One texel inside the edge, `inwards` is 1 / 4 and alpha 0.625. Rows are flipped,
            // because coverage counts them from the top, while the glyph's quad and uv start at
            // the bottom.
            image.At(x, size.y - 1 - y) = Pixel::From(Colors::white.WithAlpha((1 + inwards) / 2));
        }
    }
    return {corner, std::move(image)};
}

/// Pages that are filled shelf by shelf.
class Atlas {
public:
    // The image must fit in one page. A full shelf is followed by one past its tallest image, and
    // a full page by a new one; earlier pages are not tried again. Images may touch, since each
    // field's margin fades to clear at its rim.
    void Store(const Image& image, Glyph& glyph) {
        if (next.x + image.size.x > pageSize) next = {0, shelfTop};
        if (pages.empty() || next.y + image.size.y > pageSize) {
            pages.push_back(Texture::Create(Image(Int2(pageSize), {255, 255, 255, 0})));
            next = {0, 0};
            shelfTop = 0;
        }
        Image& page = pages.back()->Edit();
        for (int y = 0; y < image.size.y; ++y) {
            for (int x = 0; x < image.size.x; ++x) page.At(next.x + x, next.y + y) = image.At(x, y);
        }
        glyph.page = pages.back().get();
        glyph.uv = {Vec2(next) / float(pageSize), Vec2(next + image.size) / float(pageSize)};
        next.x += image.size.x;
        shelfTop = std::max(shelfTop, next.y + image.size.y);
    }

private:
    std::vector<TexturePtr> pages;
    Int2 next;
    int shelfTop = 0;
};

Atlas atlas;
std::map<std::pair<char32_t, FontWeight>, Glyph> glyphs;

Glyph Make(char32_t code, FontWeight weight) {
    TTF_Font* face = code < ' ' ? nullptr : FaceFor(code, weight);
    int left = 0, top = 0, advance = 0;
    if (!face || TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, &advance) != 0) {
        return {};
    }
    Glyph glyph{.advance = float(advance) / drawnEm};
    const SurfacePtr surface(
        TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    if (!surface) return glyph;
    const Coverage coverage(*surface);
    const std::vector<Vec2> outline = coverage.Outline();
    if (outline.empty()) return glyph;

    const Field field = DistanceField(coverage, outline);
    // Where the pen sits in the surface: moved right by whatever reaches left of it, and down by
    // the ascent, or by the letter's top if that is higher.
    const Vec2 pen(std::max(0, -left), std::max(TTF_FontAscent(face), top));
    // A texel is centred on the pixel it samples but is three wide, so its outer edge lies (1 - 3)
    // / 2 = -1 pixel from that pixel's own.
    const Vec2 corner = (Vec2(field.corner) + (1 - oversampling) / 2.0f - pen) / float(drawnEm);
    const Vec2 size = Vec2(field.image.size) / float(atlasEm);
    glyph.quad = {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
    atlas.Store(field.image, glyph);
    return glyph;
}

}  // namespace

const Glyph& Find(char32_t code, FontWeight weight) {
    // An empty result is kept too, so a letter that cannot be drawn is not tried again. Map
    // entries do not move, so references outlast later insertions.
    const auto [entry, isNew] = glyphs.try_emplace({code, weight});
    if (isNew) entry->second = Make(code, weight);
    return entry->second;
}

float Kerning(char32_t before, char32_t code, FontWeight weight) {
    TTF_Font* face = Face(static_cast<size_t>(weight));
    if (!face || before <= ' ' || code <= ' ') return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(face, before, code)) / drawnEm;
}

void Reset() {
    glyphs.clear();
    atlas = {};
}

}  // namespace Engine::Font
