/*
 * Paints the pencil pictures into images in memory and builds the pencil as a mesh. Each picture
 * starts as a transparent `Foglio`, takes one or more strokes given as lists of points, and is
 * turned into a texture by `Fine`. `Traccia` does the work: for each pixel near the stroke it
 * finds the closest point on the line, then derives width, pressure and streaks from it. The small
 * irregularities come from dice seeded with fixed numbers or with the variant.
 */
#include "Scripts/toys/music/tris/Modelli.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Engine/math/Random.h"

namespace Toys::Tris {
namespace {

using namespace Art;

/// A picture drawn stroke by stroke in soft lead, whose grain lets the paper show through.
class Foglio {
public:
    Foglio(Int2 misura, Color colore)
        : image(misura, Pixel::From(colore.WithAlpha(0))), colore(colore) {}

    /// Through points in 0..1 of the picture's height, from the bottom left; `spessore` likewise.
    /// The lead presses hardest in the middle of a stroke and lifts at its ends.
    void Traccia(const std::vector<Vec2>& punti, float spessore, int seme) {
        // Both axes are scaled by the height, so on a picture of 384 x 48 the x of a point runs
        // from 0 to 8.
        const float scala = static_cast<float>(image.size.y);
        std::vector<float> lungo{0};
        for (size_t i = 1; i < punti.size(); ++i)
            lungo.push_back(lungo.back() + Distance(punti[i - 1], punti[i]));
        const float totale = lungo.back();
        Dice dado(seme);
        const float fase = dado.Range(0.0f, 6.0f);
        // Only the pixels round the stroke can be reached by it.
        Vec2 basso = punti.front(), alto = punti.front();
        for (const Vec2& punto : punti) {
            basso = glm::min(basso, punto);
            alto = glm::max(alto, punto);
        }
        const Int2 da = glm::max(Int2((basso - spessore) * scala), Int2(0));
        const Int2 a = glm::min(Int2((alto + spessore) * scala) + 1, image.size);
        for (int y = da.y; y < a.y; ++y) {
            for (int x = da.x; x < a.x; ++x) {
                const Vec2 p = (Vec2(x, y) + 0.5f) / scala;
                float vicino = 1e9f, lungo0 = 0;
                for (size_t i = 1; i < punti.size(); ++i) {
                    const Vec2 a = punti[i - 1], ab = punti[i] - a;
                    // Nearest point of the segment, clamped to its ends; the floor of 1e-9 keeps a
                    // repeated point from dividing by zero.
                    const float t = Clamp01(Dot(p - a, ab) / std::max(Dot(ab, ab), 1e-9f));
                    const float d = Distance(p, a + ab * t);
                    if (d < vicino) {
                        vicino = d;
                        lungo0 = lungo[i - 1] + t * (lungo[i] - lungo[i - 1]);
                    }
                }
                // Share of the stroke's length, so the points must span some distance.
                const float s = lungo0 / totale;
                // Rises over the first 12% of the length, holds at 1 and falls over the last 15%.
                const float pressione = SmoothStep(0, 0.12f, s) * SmoothStep(1, 0.85f, s);
                // Half the width: a `spessore` of 0.09 on 128 pixels is about 11.5 pixels across
                // at full pressure and 6.3 at the ends.
                const float mezzo = spessore * (0.55f + 0.45f * pressione) / 2;
                // Fades over one pixel at the edge: 0.5 exactly on it, 1 from half a pixel inside.
                const float coperto = Clamp01((mezzo - vicino) * scala + 0.5f);
                if (coperto <= 0) continue;
                // Lead catches on the paper's tooth and leaves streaks along the stroke.
                const float dente = Grana(x, y);
                const float striscia = 0.5f + 0.5f * std::sin(vicino * scala * 2.1f + fase);
                // At most 0.85, so a single stroke never turns quite opaque.
                const float inchiostro = coperto * (0.45f + 0.4f * pressione) *
                                         (0.55f + 0.45f * dente) * (0.8f + 0.2f * striscia);
                Pixel& pixel = image.At(x, y);
                const float prima = pixel.a / 255.0f;
                // Layers multiply what still shows through, so crossing strokes darken without
                // passing 1: 0.5 over 0.5 gives 0.75.
                pixel = Pixel::From(colore.WithAlpha(1 - (1 - prima) * (1 - inchiostro)));
            }
        }
    }

    // Moves the image out, so nothing may be drawn after it.
    TexturePtr Fine() { return Texture::Create(std::move(image)); }

private:
    static float Grana(int x, int y) {
        // Unsigned arithmetic wraps by definition, and the hash depends only on the pixel, so the
        // grain stays put under every stroke.
        uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
    }

    Image image;
    Color colore;
};

/// A hand's line from `a` to `b`, bowed a little to one side.
std::vector<Vec2> Linea(Vec2 a, Vec2 b, float arco, int passi = 12) {
    // Not normalised, so `arco` is a share of the line's length; the factor 4t(1 - t) is 1
    // half-way and 0 at both ends, which stay exact.
    const Vec2 lato = Vec2(-(b - a).y, (b - a).x);
    std::vector<Vec2> punti;
    for (int i = 0; i <= passi; ++i) {
        const float t = static_cast<float>(i) / passi;
        punti.push_back(Mix(a, b, t) + lato * (arco * 4 * t * (1 - t)));
    }
    return punti;
}

}  // namespace

TexturePtr Griglia(Color colore) {
    Foglio foglio({384, 384}, colore);
    constexpr float uno = 1 / 3.0f, due = 2 / 3.0f;
    foglio.Traccia(Linea({0.03f, due + 0.01f}, {0.97f, due - 0.01f}, 0.008f), 0.014f, 1);
    foglio.Traccia(Linea({0.02f, uno - 0.01f}, {0.98f, uno + 0.005f}, -0.01f), 0.014f, 2);
    foglio.Traccia(Linea({uno + 0.01f, 0.97f}, {uno - 0.005f, 0.03f}, 0.01f), 0.014f, 3);
    foglio.Traccia(Linea({due - 0.005f, 0.98f}, {due + 0.01f, 0.02f}, -0.008f), 0.014f, 4);
    return foglio.Fine();
}

TexturePtr Croce(Color colore, int variante) {
    Foglio foglio({128, 128}, colore);
    Dice dado(17 + variante);
    const auto vicino = [&](float v) { return v + dado.Range(-0.04f, 0.04f); };
    foglio.Traccia(Linea({vicino(0.16f), vicino(0.84f)}, {vicino(0.84f), vicino(0.15f)},
                         dado.Range(-0.05f, 0.05f)),
                   0.09f, variante * 2);
    foglio.Traccia(Linea({vicino(0.85f), vicino(0.83f)}, {vicino(0.15f), vicino(0.16f)},
                         dado.Range(-0.05f, 0.05f)),
                   0.09f, variante * 2 + 1);
    return foglio.Fine();
}

TexturePtr Cerchio(Color colore, int variante) {
    Foglio foglio({128, 128}, colore);
    Dice dado(31 + variante);
    // `giro` is half a radian more than a full turn, so the ends overlap where the pressure lifts.
    const float inizio = dado.Range(1.2f, 2.2f), giro = 2 * std::numbers::pi_v<float> + 0.5f;
    const Vec2 raggi(dado.Range(0.32f, 0.36f), dado.Range(0.33f, 0.37f));
    std::vector<Vec2> punti;
    for (int i = 0; i <= 48; ++i) {
        const float t = static_cast<float>(i) / 48, angolo = inizio + t * giro;
        // The hand closes the loop a little inside where it began.
        const float stringe = 1 - 0.08f * t;
        punti.push_back(Vec2(0.5f) + raggi * stringe * Vec2(std::cos(angolo), std::sin(angolo)));
    }
    foglio.Traccia(punti, 0.09f, variante);
    return foglio.Fine();
}

TexturePtr Tratto() {
    Foglio foglio({384, 48}, Colors::white);
    std::vector<Vec2> punti;
    for (int i = 0; i <= 16; ++i) {
        // Runs from 0.3 to 7.7 in a picture 8 heights wide.
        const float x = 0.3f + 7.4f * i / 16.0f;
        punti.push_back({x, 0.5f + 0.06f * std::sin(x * 0.9f)});
    }
    foglio.Traccia(punti, 0.24f, 5);
    return foglio.Fine();
}

MeshData Matita() {
    using namespace Shapes;
    constexpr float raggio = 0.16f, fusto = 4.2f, punta = 0.75f;
    // Built standing along y, its point at the bottom.
    MeshData corpo = Painted(Placed(Extrude(RegularPolygon(6, raggio, 0.04f), fusto, 0.02f),
                                    {0, fusto / 2, 0}, {90, 0, 0}),
                             Palette::butter);
    MeshData legno = Painted(Moved(Cone(0.05f, raggio * 0.93f, punta, 0.01f), {0, -punta / 2, 0}),
                             Color::Hex(0xE9C9A0));
    // Reaches from about -0.71 to -0.91 along y, so the lead starts inside the wood, which ends at
    // -0.75, with no gap between them.
    MeshData mina = Painted(Moved(Cone(0.005f, 0.05f, 0.2f, 0.004f), {0, -punta - 0.06f, 0}),
                            Color::Hex(0x3A3D42));
    MeshData ghiera = Painted(Moved(Cylinder(raggio * 1.02f, 0.36f, 0.02f), {0, fusto + 0.16f, 0}),
                              Color::Hex(0xC9CCD1));
    MeshData gomma =
        Painted(Moved(Cylinder(raggio * 0.98f, 0.4f, 0.1f), {0, fusto + 0.5f, 0}), Palette::rose);
    return Turned(Combine({corpo, legno, mina, ghiera, gomma}), {0, 0, -90});
}

}  // namespace Toys::Tris
