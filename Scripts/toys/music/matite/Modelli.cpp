#include "Scripts/toys/music/matite/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Engine/math/Random.h"

namespace Toys::Matite {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Vec3 sdraiato{90, 0, 0};

// A pencil is modelled standing on y, and then laid down.
constexpr float apotema = 0.4f;
constexpr float yCoda = -5.1f, yMina = 4.45f, yPunta = 5.2f;
/// The radius that the sharpened cone gains for each unit from its point.
constexpr float conicita = 0.235f;

constexpr float raggioAngoli = 0.8f;
constexpr float parete = 0.26f;
/// The two faces of the lid's plate, above the hinge.
constexpr float ySottoCoperchio = 0.22f, ySopraCoperchio = 0.5f;

/// The distance to the side of a softened hexagon, a fraction of the way round it.
float RaggioEsagono(float giro) {
    constexpr float nettezza = 40;
    float somma = 0;
    for (int i = 0; i < 3; ++i)
        somma += std::pow(std::abs(std::cos(2 * pi * giro + i * pi / 3)), nettezza);
    return apotema / std::pow(somma, 1 / nettezza);
}

/// A band round the pencil; `profilo` gives (radius, y) from the hexagon's radius and 0..1 along
/// it.
MeshData Fascia(int anelli, const std::function<Vec2(float, float)>& profilo) {
    return Surface({36, anelli}, [&](Vec2 uv) {
        const Vec2 punto = profilo(RaggioEsagono(uv.x), uv.y);
        const Vec2 fuori = Direction(360 * uv.x - 90) * punto.x;
        return Vec3(fuori.x, punto.y, fuori.y);
    });
}

/// Where the cone is that wide. It meets the corners lower than the flats, scalloping the paint.
float YCono(float raggio) {
    return yPunta - raggio / conicita;
}

Outline Pianta(float rientro) {
    return RoundedRectangle(piantaScatola - 2 * rientro, raggioAngoli - rientro, {}, 0.7f);
}

MeshData Lastra(const Figure& figura, float da, float a, float smusso) {
    return Placed(Extrude(figura, a - da, smusso, 0.7f), {0, (da + a) / 2, 0}, sdraiato);
}

/// Lays a flat drawing on the lid, or inside it so that it reads the right way up when open.
MeshData Sopra(MeshData disegno, int strato) {
    return Placed(std::move(disegno), {0, ySopraCoperchio + 0.02f * strato, -postoCerniera.z},
                  sdraiato);
}
MeshData Dentro(MeshData disegno, int strato) {
    return Placed(std::move(disegno), {0, ySottoCoperchio - 0.02f * strato, -postoCerniera.z},
                  -sdraiato);
}

/// A flat line of an even width, facing -z.
MeshData Tratto(const Outline& linea, float larghezza) {
    MeshData tratto;
    for (size_t i = 0; i < linea.size(); ++i) {
        const Vec2 verso =
            Normalized(linea[std::min(i + 1, linea.size() - 1)] - linea[i == 0 ? 0 : i - 1]);
        const Vec2 lato = Vec2(-verso.y, verso.x) * (larghezza / 2);
        tratto.vertices.push_back({Vec3(linea[i] - lato, 0), Axis::back});
        tratto.vertices.push_back({Vec3(linea[i] + lato, 0), Axis::back});
        if (i > 0) tratto.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    return tratto;
}

/// A column of back-and-forth strokes, as one makes to try a colour.
MeshData Scarabocchio(int indice) {
    constexpr float larghezza = 0.16f;
    Dice dadi(indice);
    MeshData scarabocchio;
    const int tratti = 34 + dadi.Range(-2, 3);
    const MeshData svolta = Fill(RegularPolygon(6, larghezza / 2));
    Vec2 prima;
    for (int i = 0; i <= tratti; ++i) {
        const float lato = (i % 2 ? 1 : -1) * dadi.Range(0.28f, 0.38f);
        const Vec2 punto(XIncavo(indice) * 0.88f + lato, -4.1f + 0.17f * i + 0.6f * lato);
        if (i > 0) Append(scarabocchio, Tratto({prima, punto}, larghezza));
        Append(scarabocchio, Moved(svolta, Vec3(punto, 0)));
        prima = punto;
    }
    return scarabocchio;
}

}  // namespace

MeshData ModelloMatita() {
    constexpr float raggioMina = (yPunta - yMina) * conicita, cupola = 0.22f;
    const MeshData legno = Fascia(2, [](float raggio, float t) {
        const float qui = Mix(raggio, raggioMina, t);
        return Vec2(qui, YCono(qui));
    });
    const MeshData fusto = Fascia(1, [](float raggio, float t) {
        return Vec2(raggio, Mix(yCoda + cupola, YCono(raggio), t));
    });
    const MeshData coda = Fascia(5, [](float raggio, float t) {
        const Vec2 arco = Direction(90 * t - 90);
        return Vec2(raggio * std::sqrt(std::max(arco.x, 0.0f)), yCoda + cupola * (1 + arco.y));
    });
    const MeshData mina = Revolve(
        {{raggioMina, yMina}, {0.045f, YCono(0.045f)}, {0, YCono(0.045f) + 0.04f}}, 0.02f, 0.4f);
    MeshData matita = Turned(Sections({legno, Combine({fusto, coda, mina})}), sdraiato);
    // The flanks are down between the neighbours.
    for (Vertex& vertice : matita.vertices)
        vertice.occlusion = Mix(0.6f, 1, SmoothStep(-0.15f, 0.3f, vertice.position.y));
    return matita;
}

MeshData ModelloDoratura() {
    MeshData oro =
        Placed(Fill(Letters("CALMORA", 0.25f, 0.25f)), {0, -2.7f, -apotema - 0.01f}, {0, 0, 90});
    for (const Vec2& anello : {Vec2(0.6f, 0.78f), Vec2(0.88f, 0.95f)}) {
        Append(oro, Fascia(1, [&](float raggio, float t) {
                   return Vec2(raggio + 0.01f, yCoda + Mix(anello.x, anello.y, t));
               }));
    }
    return Turned(std::move(oro), sdraiato);
}

MeshData ModelloScatola() {
    return Combine({Lastra({Pianta(0), Pianta(parete)}, 0, postoCerniera.y - 0.05f, 0.1f),
                    Lastra({Pianta(parete / 2)}, 0.02f, 0.2f, 0.02f)});
}

MeshData ModelloVassoio() {
    const Vec2 misure = piantaScatola - parete;
    const auto profondita = [](Vec2 p) {
        const float solco = std::sqrt(std::abs(std::cos(pi * p.x)) + 0.02f);
        return solco * SmoothStep(4.56f, 4.4f, std::abs(p.x)) *
               SmoothStep(5.45f, 5.15f, std::abs(p.y));
    };
    // Nearly all of the rows go to the two ends, where the grooves run out.
    MeshData vassoio = Surface({100, 11}, [&](Vec2 uv) {
        const float lungo = 2 * uv.y - 1;
        const Vec2 p(misure.x * (uv.x - 0.5f), Sign(lungo) * Mix(5, misure.y / 2, std::abs(lungo)));
        return Vec3(p.x, 0.62f - 0.36f * profondita(p), p.y);
    });
    for (Vertex& vertice : vassoio.vertices)
        vertice.occlusion = Mix(0.6f, 1, InverseLerp(0.26f, 0.62f, vertice.position.y));
    const Figure bordo{Pianta(parete / 2 - 0.02f)};
    return Clipped(vassoio, [&](Vec3 p) { return SignedDistance(bordo, {p.x, p.z}); });
}

MeshData ModelloOrlo() {
    Path giro;
    for (const Vec2& punto : Pianta(parete / 2))
        giro.push_back({punto.x, postoCerniera.y - 0.1f, punto.y});
    MeshData orlo = Tube(giro, 0.16f, {.ends = Ends::Closed, .smooth = false, .detail = 0.6f});
    for (const float x : {-2.8f, 2.8f}) {
        for (const float nocca : {-0.5f, 0.0f, 0.5f}) {
            Append(orlo, Placed(Cylinder(0.24f, 0.48f, 0.06f, 0.35f),
                                postoCerniera + Axis::right * (x + nocca), {0, 0, 90}));
        }
    }
    return orlo;
}

MeshData ModelloCoperchio() {
    return Moved(Combine({Lastra({Pianta(-0.06f)}, ySottoCoperchio, ySopraCoperchio, 0.13f),
                          Lastra({Pianta(-0.06f), Pianta(parete)}, -0.08f, 0.38f, 0.13f)}),
                 Axis::back * postoCerniera.z);
}

MeshData ModelloCarte() {
    const auto carta = [](Vec2 misure) { return Fill(RoundedRectangle(misure, 0.45f)); };
    const auto scritta = [](std::string_view testo, float altezza, float y) {
        return Painted(Moved(Fill(Letters(testo, altezza, 0.5f)), Axis::up * y),
                       Palette::ink.Lighter(0.2f));
    };
    return Combine({Sopra(carta({8.4f, 9.6f}), 1), Sopra(scritta("Calmora", 0.95f, -2.7f), 2),
                    Dentro(carta({8.9f, 10.2f}), 1), Dentro(scritta("Calmora", 0.7f, 3.6f), 2)});
}

MeshData ModelloCampione(int indice) {
    const float raggio = 3.4f - 0.32f * indice;
    Outline arco = Arc(raggio, 0, 180, {0, 0.3f});
    arco.insert(arco.begin(), {raggio, -0.9f});
    arco.push_back({-raggio, -0.9f});
    return Combine({Sopra(Tratto(arco, 0.27f), 2), Dentro(Scarabocchio(indice), 2)});
}

}  // namespace Toys::Matite
