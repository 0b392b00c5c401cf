/*
 * Makes the brush's pictures pixel by pixel, with grain from a hash of the coordinates, so a stamp
 * of a given size comes out the same each time. A window view is first cut and scaled, and the
 * result is then fogged: it is shrunk and stretched back as a blur, mixed with a pale colour and
 * strewn with drops. The same stretching routine serves the cut and the blur.
 */
#include "Scripts/toys/surface/pennello/Immagini.h"

#include "Engine/math/Random.h"

namespace Toys::Pennello {
namespace {

/// 0..1, the same for the same pixel and seed.
float Granello(int x, int y, int seme = 0) {
    // Unsigned arithmetic wraps round on overflow, which the mixing relies on; signed integers
    // would make it undefined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seme) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

uint8_t Byte(float valore) {
    // Clamped before the cast, since a float outside the byte's range has no defined conversion.
    // The half rounds to nearest: 0.5 gives 128, and 1 still gives 255.
    return static_cast<uint8_t>(Clamp01(valore) * 255 + 0.5f);
}

/// Where each row or column of a stretched picture samples its source: the two neighbours and the
/// second one's weight, of 256.
struct Campione {
    int primo, secondo, peso;
};

std::vector<Campione> Campioni(int da, int a) {
    std::vector<Campione> campioni(static_cast<size_t>(a));
    const float passo = static_cast<float>(da) / static_cast<float>(a);
    for (int i = 0; i < a; ++i) {
        // Pixel centres are matched, not corners. Stretching 4 to 8, the step is 0.5: index 3
        // falls at 1.25, so it takes pixels 1 and 2 with weight 64; index 0 would fall at -0.25
        // and is held at 0.
        const float centro = std::max((static_cast<float>(i) + 0.5f) * passo - 0.5f, 0.0f);
        const int primo = std::min(static_cast<int>(centro), da - 1);
        // At the far edge both neighbours are the last pixel, so the weight no longer matters and
        // nothing is read past the end.
        campioni[i] = {primo, std::min(primo + 1, da - 1),
                       static_cast<int>((centro - static_cast<float>(primo)) * 256)};
    }
    return campioni;
}

/// Stretched bilinearly, byte by byte in fixed point: a blur or a view needs no more, and it is
/// many times quicker than a filter that works in linear light.
Image Stirata(const Image& sorgente, Int2 dimensioni) {
    Image stirata{dimensioni};
    const std::vector<Campione> colonne = Campioni(sorgente.size.x, dimensioni.x);
    const std::vector<Campione> righe = Campioni(sorgente.size.y, dimensioni.y);
    // The pixels are walked as plain bytes, which needs `Pixel` to be exactly four channels
    // without padding. Neither picture may be empty.
    const auto* origine = &sorgente.pixels[0].r;
    auto* destinazione = &stirata.pixels[0].r;
    const int larghezza = sorgente.size.x;
    for (const Campione& riga : righe) {
        const uint8_t* sopra = origine + 4 * riga.primo * larghezza;
        const uint8_t* sotto = origine + 4 * riga.secondo * larghezza;
        for (const Campione& colonna : colonne) {
            for (int canale = 0; canale < 4; ++canale) {
                const auto mescola = [&](const uint8_t* linea) {
                    const int a = linea[4 * colonna.primo + canale];
                    const int b = linea[4 * colonna.secondo + canale];
                    // Keeps the result scaled by 256 until both directions are mixed. From 100 to
                    // 200 at weight 64 it gives 32000, which is 125 times 256; the second mix
                    // scales again, and the shift by 16 undoes both.
                    return a * 256 + (b - a) * colonna.peso;
                };
                const int alto = mescola(sopra), basso = mescola(sotto);
                *destinazione++ =
                    static_cast<uint8_t>((alto * 256 + (basso - alto) * riga.peso + 32768) >> 16);
            }
        }
    }
    return stirata;
}

TexturePtr Leggibile(Image immagine) {
    return Texture::Create(std::move(immagine), {Filter::Linear});
}

}  // namespace

TexturePtr TimbroGesso(int lato) {
    Image timbro{Int2(lato)};
    const float raggio = static_cast<float>(lato) / 2;
    for (int y = 0; y < lato; ++y)
        for (int x = 0; x < lato; ++x) {
            // Distance from the middle as a share of the radius: 1 at the rim, more in the
            // corners, where the coverage is 0 and the stamp stays transparent.
            const float d = Length(Vec2(x + 0.5f, y + 0.5f) - raggio) / raggio;
            // The stick's face meets the board in grains, thinner towards its rim.
            const float copertura = (1 - SmoothStep(0.55f, 1.0f, d)) * 1.15f;
            const float grano = Granello(x, y);
            // In the middle the coverage of 1.15 outweighs even the strongest grain, so no holes
            // appear. At d = 0.775 it is 0.575, and pixels with a grain above about 0.53 vanish.
            const float alfa = SmoothStep(0.15f, 0.55f, copertura - grano * 0.8f);
            const uint8_t luce = Byte(0.9f + 0.1f * Granello(x, y, 1));
            timbro.At(x, y) = {luce, luce, luce, Byte(alfa * (0.75f + 0.25f * grano))};
        }
    return Leggibile(std::move(timbro));
}

TexturePtr TimbroCancellino(Int2 dimensioni) {
    Image timbro(dimensioni);
    for (int y = 0; y < dimensioni.y; ++y)
        for (int x = 0; x < dimensioni.x; ++x) {
            // Streaks along the wipe, and a few specks.
            const float striscia = Granello(0, y / 2, 3);
            // The streak depends on the row alone, in bands two pixels high. About 1.5 percent of
            // the pixels get a speck; the alpha is at most 0.17.
            const float alfa = 0.05f * striscia + (Granello(x, y, 4) > 0.985f ? 0.12f : 0);
            timbro.At(x, y) = {240, 238, 232, Byte(alfa)};
        }
    return Leggibile(std::move(timbro));
}

TexturePtr TimbroAppannato(int lato) {
    Image timbro{Int2(lato)};
    for (int y = 0; y < lato; ++y)
        for (int x = 0; x < lato; ++x)
            timbro.At(x, y) = {228, 236, 240, Byte(0.05f * Granello(x / 3, y, 5))};
    return Leggibile(std::move(timbro));
}

Image Ritaglio(const TexturePtr& vista, Int2 dimensioni) {
    const Image& intera = vista->Pixels();
    // The full height is kept and the sides are trimmed equally. For a 512 x 1024 glass, a view
    // 1024 high is cut to 512 across; it must be at least that wide. Multiplying before dividing
    // keeps the precision.
    const int larghezza = intera.size.y * dimensioni.x / dimensioni.y;
    return Stirata(intera.Cropped({(intera.size.x - larghezza) / 2, 0}, {larghezza, intera.size.y}),
                   dimensioni);
}

TexturePtr Appannato(const Image& vista, int seme) {
    Image sfocata = vista;
    // Four halvings take 512 x 1024 down to 32 x 64; stretching that back up is the blur.
    for (int volta = 0; volta < 4; ++volta) sfocata = sfocata.Halved();
    sfocata = Stirata(sfocata, vista.size);

    Image vetro(vista.size);
    constexpr Pixel nebbia{228, 235, 238, 255};
    for (int y = 0; y < vista.size.y; ++y)
        for (int x = 0; x < vista.size.x; ++x) {
            const Pixel dietro = sfocata.pixels[static_cast<size_t>(y * vista.size.x + x)];
            // Of 256: how much of the fog covers the view, a little uneven.
            const int velo = 141 + static_cast<int>(20 * Granello(x / 5, y / 5, seme));
            const auto mescola = [velo](uint8_t da, uint8_t a) {
                // With a cover of 141, a channel of 100 moves towards 228 by 128 * 141 / 256, cut
                // to 70, and becomes 170.
                return static_cast<uint8_t>(da + (((a - da) * velo) >> 8));
            };
            vetro.pixels[static_cast<size_t>(y * vista.size.x + x)] = {
                mescola(dietro.r, nebbia.r), mescola(dietro.g, nebbia.g),
                mescola(dietro.b, nebbia.b), 237};
        }

    // Drops gather on the fog, each a small lens that shows the view, with a bright rim below.
    Dice caso(static_cast<uint64_t>(seme) + 1);
    for (int goccia = 0; goccia < 420; ++goccia) {
        const Vec2 centro(caso.Range(0.0f, float(vista.size.x)),
                          caso.Range(0.0f, float(vista.size.y)));
        // Cubing keeps large drops rare: a draw of 0.5 puts the upper limit at about 1.7, and only
        // draws near 1 bring it close to 6.5.
        const float raggio = caso.Range(1.5f, 1.0f + 5.5f * std::pow(caso.Value(), 3.0f));
        const int r = static_cast<int>(raggio) + 2;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int x = static_cast<int>(centro.x) + dx, y = static_cast<int>(centro.y) + dy;
                // Drops may overlap the border; only the part inside the picture is drawn.
                if (x < 0 || y < 0 || x >= vista.size.x || y >= vista.size.y) continue;
                const float d = Length(Vec2(dx, dy)) / raggio;
                if (d > 1) continue;
                // Colours come from the source pictures, not from the glass made so far, so where
                // drops overlap the later one simply replaces the earlier.
                const Color visto =
                    Lerp(sfocata.At(x, y).ToColor(), vista.At(x, y).ToColor(), 0.5f);
                const float orlo = SmoothStep(0.6f, 1.0f, d) * (dy < 0 ? 1.0f : 0.35f);
                const Color colore = Lerp(visto, Colors::white, 0.15f + 0.6f * orlo);
                // The middle of a drop is more transparent than the fog round it, and its rim
                // about as opaque.
                const float alfa = Mix(0.55f, 0.95f, orlo);
                vetro.At(x, y) = {Byte(colore.r), Byte(colore.g), Byte(colore.b), Byte(alfa)};
            }
    }
    return Leggibile(std::move(vetro));
}

}  // namespace Toys::Pennello
