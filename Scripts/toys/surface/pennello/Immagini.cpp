#include "Scripts/toys/surface/pennello/Immagini.h"

#include "Engine/math/Random.h"

namespace Toys::Pennello {
namespace {

/// 0..1, the same for the same pixel and seed.
float Granello(int x, int y, int seme = 0) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seme) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

uint8_t Byte(float valore) {
    return static_cast<uint8_t>(Clamp01(valore) * 255 + 0.5f);
}

/// Stretched bilinearly, byte by byte: a blur or a view needs no more, and it is many times quicker
/// than a filter that works in linear light.
Image Stirata(const Image& sorgente, Int2 dimensioni) {
    Image stirata{dimensioni};
    const Vec2 passo = Vec2(sorgente.size) / Vec2(dimensioni);
    for (int y = 0; y < dimensioni.y; ++y) {
        const float sy = (static_cast<float>(y) + 0.5f) * passo.y - 0.5f;
        const int y0 = static_cast<int>(std::floor(sy));
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < dimensioni.x; ++x) {
            const float sx = (static_cast<float>(x) + 0.5f) * passo.x - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx));
            const float fx = sx - static_cast<float>(x0);
            const Pixel a = sorgente.At(x0, y0), b = sorgente.At(x0 + 1, y0);
            const Pixel c = sorgente.At(x0, y0 + 1), d = sorgente.At(x0 + 1, y0 + 1);
            const auto mescola = [&](uint8_t Pixel::*canale) {
                const float sopra = Mix(float(a.*canale), float(b.*canale), fx);
                const float sotto = Mix(float(c.*canale), float(d.*canale), fx);
                return static_cast<uint8_t>(Mix(sopra, sotto, fy) + 0.5f);
            };
            stirata.At(x, y) = {mescola(&Pixel::r), mescola(&Pixel::g), mescola(&Pixel::b),
                                mescola(&Pixel::a)};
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
            const float d = Length(Vec2(x + 0.5f, y + 0.5f) - raggio) / raggio;
            // The stick's face meets the board in grains, thinner towards its rim.
            const float copertura = (1 - SmoothStep(0.55f, 1.0f, d)) * 1.15f;
            const float grano = Granello(x, y);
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
    const int larghezza = intera.size.y * dimensioni.x / dimensioni.y;
    return Stirata(intera.Cropped({(intera.size.x - larghezza) / 2, 0}, {larghezza, intera.size.y}),
                   dimensioni);
}

TexturePtr Appannato(const Image& vista, int seme) {
    Image sfocata = vista;
    for (int volta = 0; volta < 4; ++volta) sfocata = sfocata.Halved();
    sfocata = Stirata(sfocata, vista.size);

    Image vetro(vista.size);
    constexpr Color nebbia = Color::Hex(0xE4EBEE);
    for (int y = 0; y < vista.size.y; ++y)
        for (int x = 0; x < vista.size.x; ++x) {
            const Color dietro = sfocata.At(x, y).ToColor();
            const float velo = 0.55f + 0.08f * Granello(x / 5, y / 5, seme);
            const Color colore = Lerp(dietro, nebbia, velo);
            vetro.At(x, y) = {Byte(colore.r), Byte(colore.g), Byte(colore.b), Byte(0.93f)};
        }

    // Drops gather on the fog, each a small lens that shows the view, with a bright rim below.
    Dice caso(static_cast<uint64_t>(seme) + 1);
    for (int goccia = 0; goccia < 420; ++goccia) {
        const Vec2 centro(caso.Range(0.0f, float(vista.size.x)),
                          caso.Range(0.0f, float(vista.size.y)));
        const float raggio = caso.Range(1.5f, 1.0f + 5.5f * std::pow(caso.Value(), 3.0f));
        const int r = static_cast<int>(raggio) + 2;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int x = static_cast<int>(centro.x) + dx, y = static_cast<int>(centro.y) + dy;
                if (x < 0 || y < 0 || x >= vista.size.x || y >= vista.size.y) continue;
                const float d = Length(Vec2(dx, dy)) / raggio;
                if (d > 1) continue;
                const Color visto =
                    Lerp(sfocata.At(x, y).ToColor(), vista.At(x, y).ToColor(), 0.5f);
                const float orlo = SmoothStep(0.6f, 1.0f, d) * (dy < 0 ? 1.0f : 0.35f);
                const Color colore = Lerp(visto, Colors::white, 0.15f + 0.6f * orlo);
                const float alfa = Mix(0.55f, 0.95f, orlo);
                vetro.At(x, y) = {Byte(colore.r), Byte(colore.g), Byte(colore.b), Byte(alfa)};
            }
    }
    return Leggibile(std::move(vetro));
}

}  // namespace Toys::Pennello
