#include "Scripts/toys/surface/mandala/Disegno.h"

#include <cmath>
#include <future>
#include <thread>

namespace Toys::Mandala {
namespace {

constexpr float giro = 6.28318531f;
/// Half the width of a line, in texels: the circles between bands are a little bolder.
constexpr float mezzaLinea = 1.05f;
constexpr float mezzaLineaCerchio = 1.45f;
/// Of the sheet's shorter side, the share that the drawing's radius takes.
constexpr float raggioSulFoglio = 0.47f;
/// A petal within a petal, as a share of its height and width.
constexpr float interno = 0.55f;

/// Where a point lies in a band: a part of one of its sectors, or beyond its curves (-1).
struct Esito {
    int parte = -1;
    int settore = 0;
    float distanza = 1e9f;
};

int PartiDi(Motivo motivo) {
    switch (motivo) {
        case Motivo::Fiore:
            return 5;
        case Motivo::Petali:
        case Motivo::Punte:
        case Motivo::Loto:
        case Motivo::Perle:
            return 3;
        case Motivo::Zigzag:
        case Motivo::Archi:
            return 2;
        case Motivo::Raggi:
            return 1;
    }
    return 1;
}

/// The outline of one petal across its sector, u = -1..1, with its slope.
struct Profilo {
    float (*altezza)(float u);
    float (*pendenza)(float u);
};

const Profilo tondo{
    [](float u) { return std::sqrt(std::max(0.0f, 1 - u * u)); },
    [](float u) { return -u / std::max(std::sqrt(std::max(0.0f, 1 - u * u)), 0.02f); }};
const Profilo appuntito{[](float u) { return std::pow(std::max(0.0f, 1 - std::abs(u)), 0.55f); },
                        [](float u) {
                            return -0.55f * std::copysign(1.0f, u) *
                                   std::pow(std::max(1 - std::abs(u), 1e-3f), -0.45f);
                        }};
const Profilo dente{[](float u) { return std::max(0.0f, 1 - std::abs(u)); },
                    [](float u) { return -std::copysign(1.0f, u); }};

/// A band's angular frame at a point: its sector, and -1..1 across it.
struct Settore {
    int indice;
    float u;
    int volte;

    Settore(float theta, int volte) : volte(volte) {
        const float t = theta / giro * volte;
        indice = std::min(static_cast<int>(std::floor(t)), volte - 1);
        u = (t - indice) * 2 - 1;
    }
    /// The gap between this sector's middle and the next one's on the side of the point.
    int Lato() const { return u >= 0 ? indice : (indice + volte - 1) % volte; }
};

/// Where a curve of petals passes at a point's angle, and how far the point is from it.
struct Curva {
    float raggio;
    float distanza;
};

/// Petals of `profilo`, `quota` of the band high above `base` and `larghezza` of a sector wide,
/// centred on the sectors' middles, or on their edges when `sfasate`.
Curva Petalo(const Fascia& f, const Settore& s, float r, float base, const Profilo& profilo,
             float quota = 1, float larghezza = 1, bool sfasate = false) {
    float u = s.u;
    if (sfasate) u += u >= 0 ? -1 : 1;
    const float altezza = (f.esterno - base) * quota;
    if (std::abs(u) >= larghezza) return {base, std::abs(r - base)};
    const float v = u / larghezza;
    const float raggio = base + altezza * larghezza * profilo.altezza(v);
    // dr/dtheta, over r, is the tangent of the curve's lean from the circle.
    const float pendenza =
        altezza * profilo.pendenza(v) * f.volte / (giro / 2) / std::max(r, 1e-4f);
    return {raggio, std::abs(r - raggio) / std::sqrt(1 + std::min(pendenza * pendenza, 900.0f))};
}

Esito Petali(const Fascia& f, const Settore& s, float r, float base, const Profilo& profilo) {
    const Curva fuori = Petalo(f, s, r, base, profilo);
    const Curva dentro = Petalo(f, s, r, base, profilo, 1, interno);
    const float d = std::min(fuori.distanza, dentro.distanza);
    if (r < dentro.raggio) return {1, s.indice, d};
    if (r < fuori.raggio) return {0, s.indice, d};
    return {2, s.Lato(), d};
}

Esito Valuta(const Fascia& f, float r, float theta, Vec2 p) {
    const Settore s(theta, f.volte);
    const float altezza = f.esterno - f.interno;
    switch (f.motivo) {
        case Motivo::Fiore: {
            const float disco = f.interno + altezza * 0.3f, bottone = disco * 0.4f;
            if (r < disco) {
                const float d = std::min(std::abs(r - disco), std::abs(r - bottone));
                return {r < bottone ? 4 : 3, 0, d};
            }
            Esito e = Petali(f, s, r, disco, tondo);
            e.distanza = std::min(e.distanza, std::abs(r - disco));
            return e;
        }
        case Motivo::Petali:
            return Petali(f, s, r, f.interno, tondo);
        case Motivo::Punte:
            return Petali(f, s, r, f.interno, appuntito);
        case Motivo::Loto: {
            const Curva davanti = Petalo(f, s, r, f.interno, tondo, 0.62f);
            if (r < davanti.raggio) return {0, s.indice, davanti.distanza};
            // The petals behind show only around those in front.
            const Curva dietro = Petalo(f, s, r, f.interno, appuntito, 1, 1, true);
            const float d = std::min(davanti.distanza, dietro.distanza);
            if (r < dietro.raggio) return {1, s.Lato(), d};
            return {2, s.indice, d};
        }
        case Motivo::Perle: {
            const float medio = f.interno + altezza / 2;
            const float angolo = (s.indice + 0.5f) * giro / f.volte;
            const float raggio = std::min(0.36f * altezza, 0.36f * medio * giro / f.volte);
            const float dalCentro = Distance(p, medio * Vec2(std::cos(angolo), std::sin(angolo)));
            const float d =
                std::min(std::abs(dalCentro - raggio), std::abs(dalCentro - raggio * 0.42f));
            if (dalCentro < raggio * 0.42f) return {2, s.indice, d};
            if (dalCentro < raggio) return {0, s.indice, d};
            return {1, 0, d};
        }
        case Motivo::Zigzag: {
            const Curva zig = Petalo(f, s, r, f.interno, dente);
            return r < zig.raggio ? Esito{0, s.indice, zig.distanza}
                                  : Esito{1, s.Lato(), zig.distanza};
        }
        case Motivo::Archi: {
            const Curva arco = Petalo(f, s, r, f.interno, tondo, 0.75f);
            return r < arco.raggio ? Esito{0, s.indice, arco.distanza} : Esito{1, 0, arco.distanza};
        }
        case Motivo::Raggi: {
            const float settore = giro / f.volte;
            const float scarto = std::fmod(theta, settore);
            return {0, s.indice, r * std::sin(std::min(scarto, settore - scarto))};
        }
    }
    return {};
}

/// Whether the part lies beyond the band's curves, where an open band gives way to the paper.
bool OltreLeCurve(Motivo motivo, int parte) {
    switch (motivo) {
        case Motivo::Fiore:
        case Motivo::Petali:
        case Motivo::Punte:
        case Motivo::Loto:
            return parte == 2;
        case Motivo::Perle:
        case Motivo::Zigzag:
        case Motivo::Archi:
            return parte == 1;
        case Motivo::Raggi:
            return false;
    }
    return false;
}

/// Where curves crowd together, at the foot of a petal or near the centre, a line can come out
/// thinner than the texel that two regions meet at: ink it, so that no fill leaks past its edge.
void Chiudi(Disegno& disegno) {
    constexpr uint8_t inchiostroMinimo = 190;
    const Int2 n = disegno.dimensioni;
    const auto regione = [&](int x, int y) {
        return disegno.regioni[static_cast<size_t>(y) * n.x + x];
    };
    for (int y = 0; y + 1 < n.y; ++y) {
        for (int x = 0; x + 1 < n.x; ++x) {
            for (const Int2 vicino : {Int2(x + 1, y), Int2(x, y + 1)}) {
                if (regione(x, y) == regione(vicino.x, vicino.y)) continue;
                Pixel& a = disegno.linee.At(x, y);
                Pixel& b = disegno.linee.At(vicino.x, vicino.y);
                Pixel& piu = a.r >= b.r ? a : b;
                if (piu.r >= inchiostroMinimo) continue;
                piu = {inchiostroMinimo, inchiostroMinimo, inchiostroMinimo, 255};
            }
        }
    }
}

}  // namespace

int Disegno::RegioneA(Vec2 uv) const {
    const int x = Clamp(static_cast<int>(uv.x * dimensioni.x), 0, dimensioni.x - 1);
    const int y = Clamp(static_cast<int>(uv.y * dimensioni.y), 0, dimensioni.y - 1);
    return regioni[static_cast<size_t>(y) * dimensioni.x + x];
}

Disegno Disegna(const std::vector<Fascia>& fasce, Int2 dimensioni) {
    Disegno disegno{
        .dimensioni = dimensioni,
        .regioni = std::vector<uint16_t>(static_cast<size_t>(dimensioni.x) * dimensioni.y),
        .mappa = Image(dimensioni, {0, 0, 0, 255}),
        .linee = Image(dimensioni, {0, 0, 0, 255})};
    std::vector<int> basi;
    for (const Fascia& f : fasce) {
        basi.push_back(disegno.numeroRegioni);
        disegno.numeroRegioni += PartiDi(f.motivo) * f.volte;
    }
    const float texel = 1 / (raggioSulFoglio * std::min(dimensioni.x, dimensioni.y));
    const Vec2 centro = Vec2(dimensioni) / 2.0f;

    const auto righe = [&](int prima, int passo) {
        for (int y = prima; y < dimensioni.y; y += passo) {
            for (int x = 0; x < dimensioni.x; ++x) {
                const Vec2 p = (Vec2(x, y) + 0.5f - centro) * texel;
                const float r = Length(p);
                float theta = std::atan2(p.y, p.x);
                if (theta < 0) theta += giro;

                int regione = 0;
                float linea = 0;
                for (size_t i = 0; i < fasce.size(); ++i) {
                    const Fascia& f = fasce[i];
                    const bool ultima = i + 1 == fasce.size();
                    // The open edge's curves are drawn a line's width past the band.
                    if (r >= f.esterno + (ultima ? 4 * texel : 0)) continue;
                    const Esito e = Valuta(f, r, theta, p);
                    float cerchio = f.interno > 0 ? std::abs(r - f.interno) : 1e9f;
                    if (!ultima) cerchio = std::min(cerchio, std::abs(r - f.esterno));
                    linea = std::max(Clamp01(mezzaLinea + 0.5f - e.distanza / texel),
                                     Clamp01(mezzaLineaCerchio + 0.5f - cerchio / texel));
                    const bool carta =
                        r >= f.esterno || (ultima && OltreLeCurve(f.motivo, e.parte));
                    if (!carta) regione = basi[i] + e.settore * PartiDi(f.motivo) + e.parte;
                    break;
                }
                const size_t indice = static_cast<size_t>(y) * dimensioni.x + x;
                disegno.regioni[indice] = static_cast<uint16_t>(regione);
                disegno.mappa.At(x, y) = {static_cast<uint8_t>(regione & 0xFF),
                                          static_cast<uint8_t>(regione >> 8), 0, 255};
                const auto inchiostro = static_cast<uint8_t>(std::lround(linea * 255));
                disegno.linee.At(x, y) = {inchiostro, inchiostro, inchiostro, 255};
            }
        }
    };
    // Every texel stands alone, so the cores share the rows.
    const int parti = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::future<void>> lavori;
    for (int i = 1; i < parti; ++i)
        lavori.push_back(std::async(std::launch::async, righe, i, parti));
    righe(0, parti);
    for (auto& lavoro : lavori) lavoro.get();
    Chiudi(disegno);
    return disegno;
}

}  // namespace Toys::Mandala
