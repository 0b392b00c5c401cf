#include "Scripts/toys/music/puzzle/Taglio.h"

#include <algorithm>
#include <array>

#include "Engine/math/Random.h"

namespace Toys::Puzzle {
namespace {

using Art::Shapes::Outline;

/// Pixels across a piece without its knobs, in the pieces' textures.
constexpr int pixelPasso = 112;
/// A sprite's side, knobs and shadow included, in pixels and in world units.
constexpr int pixelSprite = 192;
constexpr float latoSprite = passo * pixelSprite / pixelPasso;
/// How far from a cut, in pixels, its bevel and the shadow under it reach.
constexpr float fascia = 7;
constexpr float smusso = 4;
/// Towards the light, and the way a piece's shadow falls, on the screen.
constexpr Vec2 versoLuce{-0.6f, 0.8f};
constexpr Vec2 scartoOmbra{2.5f, -3.5f};
constexpr Color coloreOmbra = Color::Hex(0x2B3F4A);

Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

/// A cut from `da` to `a` with a knob that stands out towards `fuori`, a unit vector, without its
/// last point. `centro` is where the knob sits along the cut, 0..1, and `misura` its size.
Outline Incastro(Vec2 da, Vec2 a, Vec2 fuori, float centro, float misura) {
    const float c = centro, k = misura;
    const std::array<std::array<Vec2, 4>, 4> tratti{{
        {{{0, 0}, {c - 0.22f, 0}, {c - 0.05f * k, 0}, {c - 0.07f * k, 0.07f * k}}},
        {{{c - 0.07f * k, 0.07f * k}, {c - 0.1f * k, 0.14f * k}, {c - 0.19f * k, 0.3f * k},
          {c, 0.3f * k}}},
        {{{c, 0.3f * k}, {c + 0.19f * k, 0.3f * k}, {c + 0.1f * k, 0.14f * k},
          {c + 0.07f * k, 0.07f * k}}},
        {{{c + 0.07f * k, 0.07f * k}, {c + 0.05f * k, 0}, {c + 0.22f, 0}, {1, 0}}},
    }};
    const Vec2 lungo = a - da;
    const float lunghezza = Length(lungo);
    Outline punti;
    for (const auto& [p0, p1, p2, p3] : tratti) {
        constexpr int passi = 10;
        for (int i = 0; i < passi; ++i) {
            const Vec2 q = Bezier(p0, p1, p2, p3, i / float(passi));
            punti.push_back(da + lungo * q.x + fuori * (q.y * lunghezza));
        }
    }
    return punti;
}

/// The corner of the board's cells at column `x` and row `y`, both 0..latoGriglia.
Vec2 Angolo(int x, int y) {
    return Vec2(x - latoGriglia / 2.0f, latoGriglia / 2.0f - y) * passo;
}

/// The picture's colour at a point of the board.
Color Colore(const Image& figura, Vec2 punto) {
    const Vec2 p = (punto / latoTavola + 0.5f) * Vec2(figura.size) - 0.5f;
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const Vec2 f = p - Vec2(float(x), float(y));
    const Color basso = Mix(figura.At(x, y).ToColor(), figura.At(x + 1, y).ToColor(), f.x);
    const Color alto = Mix(figura.At(x, y + 1).ToColor(), figura.At(x + 1, y + 1).ToColor(), f.x);
    return Mix(basso, alto, f.y);
}

}  // namespace

Vec2 CentroPezzo(int i) {
    return Angolo(i % latoGriglia, i / latoGriglia) + Vec2(passo, -passo) / 2.0f;
}

/// What a piece's shape gives its picture: at each pixel of its sprite, how far it is from the
/// cut, below 0 inside, and which way the cut faces there.
struct Taglio::Maschera {
    std::vector<float> distanze;
    std::vector<Vec2> normali;

    float Distanza(int x, int y) const {
        if (x < 0 || y < 0 || x >= pixelSprite || y >= pixelSprite) return fascia;
        return distanze[y * pixelSprite + x];
    }

    explicit Maschera(const Outline& contorno)
        : distanze(pixelSprite * pixelSprite, fascia), normali(pixelSprite * pixelSprite) {
        constexpr float scala = pixelSprite / latoSprite;
        Outline pixel;
        for (const Vec2& punto : contorno) pixel.push_back(punto * scala + pixelSprite / 2.0f);

        // Inside, row by row, from where the outline crosses each.
        std::vector<bool> dentro(pixelSprite * pixelSprite, false);
        std::vector<float> incroci;
        for (int y = 0; y < pixelSprite; ++y) {
            const float riga = y + 0.5f;
            incroci.clear();
            for (size_t i = 0; i < pixel.size(); ++i) {
                const Vec2 a = pixel[i], b = pixel[(i + 1) % pixel.size()];
                if ((a.y <= riga) != (b.y <= riga))
                    incroci.push_back(a.x + (riga - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::ranges::sort(incroci);
            for (size_t i = 0; i + 1 < incroci.size(); i += 2)
                for (int x = std::max(0, int(std::ceil(incroci[i] - 0.5f)));
                     x < std::min(pixelSprite, int(std::ceil(incroci[i + 1] - 0.5f))); ++x)
                    dentro[y * pixelSprite + x] = true;
        }

        // The distance to the nearest cut, only near the cuts.
        for (size_t i = 0; i < pixel.size(); ++i) {
            const Vec2 a = pixel[i], b = pixel[(i + 1) % pixel.size()];
            const Vec2 ab = b - a;
            const float quadrato = std::max(Dot(ab, ab), 1e-6f);
            const int x0 = std::max(0, int(std::min(a.x, b.x) - fascia));
            const int x1 = std::min(pixelSprite - 1, int(std::max(a.x, b.x) + fascia));
            const int y0 = std::max(0, int(std::min(a.y, b.y) - fascia));
            const int y1 = std::min(pixelSprite - 1, int(std::max(a.y, b.y) + fascia));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const Vec2 p(x + 0.5f, y + 0.5f);
                    const Vec2 vicino = a + ab * Clamp01(Dot(p - a, ab) / quadrato);
                    const float d = Distance(p, vicino);
                    const int indice = y * pixelSprite + x;
                    if (d >= distanze[indice]) continue;
                    distanze[indice] = d;
                    normali[indice] = d > 1e-4f ? (p - vicino) / d : Vec2();
                }
        }
        for (size_t i = 0; i < dentro.size(); ++i) {
            if (!dentro[i]) continue;
            distanze[i] = -distanze[i];
            normali[i] = -normali[i];
        }
    }
};

Taglio::Taglio() {
    Dice dadi(7);
    const auto forma = [&] { return std::pair(dadi.Range(0.44f, 0.56f), dadi.Range(0.88f, 1.04f)); };
    const auto verso = [&] { return dadi.Range(0, 2) == 0 ? 1.0f : -1.0f; };

    // The cuts between rows run left to right, those between columns top to bottom.
    std::array<std::array<Outline, latoGriglia>, latoGriglia - 1> traRighe, traColonne;
    for (int r = 0; r < latoGriglia - 1; ++r)
        for (int c = 0; c < latoGriglia; ++c) {
            const auto [centro, misura] = forma();
            traRighe[r][c] = Incastro(Angolo(c, r + 1), Angolo(c + 1, r + 1),
                                      Vec2(0, verso()), centro, misura);
            linee.push_back(traRighe[r][c]);
            linee.back().push_back(Angolo(c + 1, r + 1));
        }
    for (int c = 0; c < latoGriglia - 1; ++c)
        for (int r = 0; r < latoGriglia; ++r) {
            const auto [centro, misura] = forma();
            traColonne[c][r] = Incastro(Angolo(c + 1, r), Angolo(c + 1, r + 1),
                                        Vec2(verso(), 0), centro, misura);
            linee.push_back(traColonne[c][r]);
            linee.back().push_back(Angolo(c + 1, r + 1));
        }

    const auto aggiungi = [](Outline& contorno, const Outline& lato, bool dritto) {
        if (dritto) {
            contorno.insert(contorno.end(), lato.begin(), lato.end());
        } else {
            // Backwards, it starts from the point that the forward one leaves out.
            contorno.insert(contorno.end(), lato.rbegin(), lato.rend() - 1);
        }
    };
    for (int i = 0; i < numeroPezzi; ++i) {
        const int c = i % latoGriglia, r = i / latoGriglia;
        Outline contorno;
        // Anticlockwise from the bottom left corner.
        contorno.push_back(Angolo(c, r + 1));
        if (r < latoGriglia - 1) aggiungi(contorno, traRighe[r][c], true);
        contorno.push_back(Angolo(c + 1, r + 1));
        if (c < latoGriglia - 1) aggiungi(contorno, traColonne[c][r], false);
        contorno.push_back(Angolo(c + 1, r));
        if (r > 0) aggiungi(contorno, traRighe[r - 1][c], false);
        contorno.push_back(Angolo(c, r));
        if (c > 0) aggiungi(contorno, traColonne[c - 1][r], true);
        contorno = Art::Shapes::WithoutRepeats(contorno, Art::Shapes::Ends::Closed);
        for (Vec2& punto : contorno) punto -= CentroPezzo(i);
        maschere.emplace_back(contorno);
        contorni.push_back(std::move(contorno));
    }
}

Taglio::~Taglio() = default;

std::vector<Sprite> Taglio::Sprites(const Image& figura, float gradi) const {
    Ritaglio ritaglio(*this, figura, gradi);
    while (!ritaglio.IsFinito()) ritaglio.Taglia();
    return ritaglio.Sprites();
}

Ritaglio::Ritaglio(const Taglio& taglio, Image figura, float gradi)
    : taglio(&taglio),
      figura(std::move(figura)),
      gradi(gradi),
      atlante(Int2(latoGriglia * pixelSprite), Pixel::From(coloreOmbra.WithAlpha(0))) {}

void Ritaglio::Taglia() {
    if (IsFinito()) return;
    const int i = prossimo++;
    const Quat giro = Euler(0, 0, gradi), indietro = Inverse(giro);
    const Vec2 luce = Vec2(indietro * Vec3(versoLuce, 0));
    const Vec2 ombra = Vec2(indietro * Vec3(scartoOmbra, 0));
    constexpr float scala = latoSprite / pixelSprite;

    const Taglio::Maschera& maschera = taglio->maschere[i];
    const Int2 angolo(i % latoGriglia * pixelSprite, i / latoGriglia * pixelSprite);
    for (int y = 0; y < pixelSprite; ++y)
        for (int x = 0; x < pixelSprite; ++x) {
            const float d = maschera.Distanza(x, y);
            const float dOmbra =
                maschera.Distanza(int(std::lround(x + ombra.x)), int(std::lround(y + ombra.y)));
            const float alfaOmbra = 0.42f * SmoothStep(fascia - 1, -2, dOmbra);
            const float coperto = Clamp01(0.5f - d);
            if (coperto <= 0 && alfaOmbra <= 0) continue;

            Color colore = coloreOmbra;
            if (coperto > 0) {
                const Vec2 locale = (Vec2(x + 0.5f, y + 0.5f) - pixelSprite / 2.0f) * scala;
                const Vec2 sullaTavola = CentroPezzo(i) + locale;
                colore = Colore(figura, Vec2(giro * Vec3(sullaTavola, 0)));
                // A rounded edge: lit where it faces the light, shaded where it turns away.
                const float bordo = Clamp01(1 + d / smusso);
                const Vec2 normale = maschera.normali[y * pixelSprite + x];
                const float luminosita = 0.3f * bordo * bordo * Dot(normale, luce);
                colore =
                    luminosita > 0 ? colore.Lighter(luminosita) : colore.Darker(-luminosita);
                colore = colore.Darker(0.18f * SmoothStep(-1.6f, 0, d));
            }
            const float alfa = coperto + alfaOmbra * (1 - coperto);
            const Color mescolato =
                (colore * coperto + coloreOmbra * (alfaOmbra * (1 - coperto))) * (1 / alfa);
            atlante.At(angolo.x + x, angolo.y + y) = Pixel::From(mescolato.WithAlpha(alfa));
        }
}

std::vector<Sprite> Ritaglio::Sprites() {
    const TexturePtr texture = Texture::Create(std::move(atlante), {Filter::Linear});
    std::vector<Sprite> sprites;
    for (int i = 0; i < numeroPezzi; ++i) {
        const Vec2 angolo =
            Vec2(float(i % latoGriglia), float(i / latoGriglia)) / float(latoGriglia);
        sprites.push_back({.texture = texture,
                           .size = Vec2(latoSprite),
                           .uv = {angolo, angolo + Vec2(1.0f / latoGriglia)}});
    }
    return sprites;
}

}  // namespace Toys::Puzzle
