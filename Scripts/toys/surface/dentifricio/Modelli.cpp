#include "Scripts/toys/surface/dentifricio/Modelli.h"

#include <fmt/format.h>

#include <cmath>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Dentifricio {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float inizioCorpo = zCrimpatura - 0.1f;
constexpr float raggioSpalla = 0.42f;
constexpr float altezzaSetole = 0.36f;
constexpr float zTesta = -1.45f;

/// Half the width and the height of the body at a point along it, 0 at the crimp and 1 at the
/// shoulder.
Vec2 Sezione(float v) {
    const float pieno = std::pow(SmoothStep(0.0f, 0.8f, v), 0.55f);
    const float larghezza = Mix(0.6f, raggioSpalla, SmoothStep(0.55f, 1.0f, v));
    return {larghezza, Mix(0.05f, 2 * raggioSpalla, pieno)};
}

float ZCorpo(float v) {
    return Mix(inizioCorpo, zSpalla, v);
}

Color StampaTubo(Vec3 p) {
    // Printed bands with wavy edges across a white tube.
    const float onda = p.z;
    const auto banda = [&](float da, float a) {
        return SmoothStep(da - 0.012f, da + 0.012f, onda) *
               SmoothStep(a + 0.012f, a - 0.012f, onda);
    };
    Color colore = Mix(Palette::white, Palette::sky, banda(0.55f, 1.15f));
    colore = Mix(colore, Palette::coral, banda(1.2f, 1.28f) + banda(-0.05f, 0.05f));
    return colore;
}

/// How much section `settore` takes of a point: the sections share every point of the body
/// between them, so that all of them flat make one flat tube.
float Gobba(float z, int settore) {
    const float bordo = 0.3f * (InizioSettore(0) - InizioSettore(1));
    const auto sotto = [&](float confine) {
        return SmoothStep(confine + bordo, confine - bordo, z);
    };
    const float sopra = settore == 0 ? 1 : sotto(InizioSettore(settore));
    const float fine = sotto(FineSettore(settore));
    return sopra - fine;
}

}  // namespace

float InizioSettore(int i) {
    const float da = inizioCorpo - 0.12f, a = zSpalla + 0.05f;
    return Mix(da, a, static_cast<float>(i) / numeroSettori);
}
float FineSettore(int i) {
    return InizioSettore(i + 1);
}

float AltezzaTubo(float z) {
    return Sezione(Clamp01((inizioCorpo - z) / (inizioCorpo - zSpalla))).y;
}

MeshPtr ModelloTubo() {
    const MeshData corpo = Painted(
        Surface({48, 160},
                [](Vec2 uv) {
                    const float t = uv.x * 2 * pi;
                    const Vec2 s = Sezione(uv.y);
                    return Vec3(s.x * std::cos(t), s.y / 2 * (1 + std::sin(t)), ZCorpo(uv.y));
                }),
        StampaTubo);
    MeshPtr mesh = Mesh::Create(corpo);
    for (int i = 0; i < numeroSettori; ++i) {
        MeshData piatto = Deformed(corpo, [i](Vec3 p) {
            const float g = Gobba(p.z, i);
            return Vec3(p.x * (1 + 0.16f * g), p.y * (1 - 0.85f * g), p.z);
        });
        // Creases where the flat part meets the full, and a dull skin where it has given way.
        for (Vertex& v : piatto.vertices) {
            const float g = Gobba(v.position.z, i);
            v.occlusion *= 1 - 0.3f * 4 * g * (1 - g) - 0.12f * g;
        }
        mesh->blendShapes.push_back({fmt::format("Settore{}", i), piatto.vertices});
    }
    return mesh;
}

MeshData ModelloTesta() {
    // The crimp: a flat pressed band with ridges across it.
    const MeshData crimp =
        Painted(Moved(RoundedBox({1.26f, 0.06f, 0.3f}, 0.025f), {0, 0.03f, zCrimpatura - 0.05f}),
                [](Vec3 p) {
                    const float riga = 0.5f + 0.5f * std::sin(p.x * 60);
                    return Mix(Palette::white, Color::Hex(0xD9D6CF), riga * riga);
                });
    const MeshData spalla = Painted(Moved(Turned(Lathe({{raggioSpalla, 0},
                                                        {raggioSpalla * 0.97f, 0.06f},
                                                        {0.3f, 0.17f},
                                                        {0.18f, 0.22f},
                                                        {0.17f, 0.24f}}),
                                                 {-90, 0, 0}),
                                          {0, altezzaUgello, zSpalla}),
                                    Palette::sky.Darker(0.05f));
    std::vector<MeshData> collo{spalla};
    const float zCollo = zSpalla - 0.24f;
    for (int i = 0; i < 3; ++i) {
        const float z = zCollo - 0.05f - 0.09f * static_cast<float>(i);
        collo.push_back(
            Painted(Moved(Turned(Torus(0.14f, 0.022f, 0.5f), {90, 0, 0}), {0, altezzaUgello, z}),
                    Palette::white));
    }
    const MeshData ugello =
        Lathe({{0.14f, 0}, {0.14f, 0.3f}, {0.1f, 0.34f}, {0.07f, 0.36f}, {0.06f, 0.34f}});
    collo.push_back(
        Painted(Moved(Turned(ugello, {-90, 0, 0}), {0, altezzaUgello, zCollo}), Palette::white));
    return Combine({crimp, Combine(collo)});
}

MeshData ModelloTappo() {
    std::vector<MeshData> parti{Painted(Lathe({{0.06f, 0.02f},
                                               {0.15f, 0.02f},
                                               {0.15f, 0.3f},
                                               {0.19f, 0.31f},
                                               {0.21f, 0.34f},
                                               {0.21f, 0.05f},
                                               {0.19f, 0},
                                               {0, 0}}),
                                        Palette::coral)};
    // Ribs round its side, for a grip.
    for (int i = 0; i < 18; ++i) {
        const float a = static_cast<float>(i) / 18 * 2 * pi;
        parti.push_back(Painted(
            Moved(Capsule(0.012f, 0.24f, 0.4f), {0.21f * std::cos(a), 0.18f, 0.21f * std::sin(a)}),
            Palette::coral.Darker(0.06f)));
    }
    return Combine(parti);
}

MeshData ModelloSpazzolino() {
    const Color manico = Palette::lavender;
    const MeshData impugnatura = Painted(
        Tube({{0, 0.11f, zTesta - 0.55f},
              {0, 0.12f, zTesta - 1.1f},
              {0.02f, 0.15f, zTesta - 1.9f},
              {0.03f, 0.16f, zTesta - 3.2f}},
             [](float t) { return Mix(0.07f, 0.13f, SmoothStep(0.1f, 0.6f, t)); }, {.cap = 0.6f}),
        manico);
    const MeshData testa =
        Painted(Moved(RoundedBox({0.34f, 0.1f, 1.05f}, 0.045f), {0, 0.09f, zTesta}), manico);
    // Tufts of bristles in rows, white with a blue row down the middle.
    std::vector<MeshData> ciuffi;
    for (int r = 0; r < 9; ++r) {
        for (int c = -1; c <= 1; ++c) {
            const Vec3 dove(0.095f * static_cast<float>(c), 0.14f,
                            zTesta + 0.42f - 0.105f * static_cast<float>(r));
            const float alto = altezzaSetole - 0.14f - (r == 0 || r == 8 ? 0.03f : 0);
            ciuffi.push_back(
                Painted(Moved(Cylinder(0.04f, alto, 0.02f, 0.4f), dove + Vec3(0, alto / 2, 0)),
                        c == 0 ? Palette::sky.Lighter(0.3f) : Palette::white));
        }
    }
    return Combine({impugnatura, testa, Combine(ciuffi)});
}

namespace {

Path PercorsoPasta() {
    // Out of the nozzle, down onto the bristles, and along them with a lazy wave.
    constexpr float raggio = 0.075f;
    Path percorso;
    const float da = zPunta + 0.03f, a = zTesta - 0.47f;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        const float z = Mix(da, a, t);
        const float y =
            Mix(altezzaUgello, altezzaSetole + raggio * 0.8f, SmoothStep(0.0f, 0.1f, t));
        percorso.push_back({0.018f * std::sin(t * 14) * SmoothStep(0.1f, 0.3f, t), y, z});
    }
    return percorso;
}

/// v from the nozzle's end of the strip, 0, to its far end, 1, by the way it lies along z.
MeshData Lungo(MeshData mesh) {
    const Path percorso = PercorsoPasta();
    const float da = percorso.front().z, a = percorso.back().z;
    for (Vertex& v : mesh.vertices) v.uv.y = Clamp01((da - v.position.z) / (da - a));
    return mesh;
}

}  // namespace

MeshData ModelloDentifricio() {
    // A tube whose u runs round it: three stripes along the top, the rest white.
    MeshData pasta = Tube(PercorsoPasta(), [](float) { return 0.075f; }, {.cap = 0.7f});
    for (Vertex& v : pasta.vertices) {
        const float u = v.uv.x;
        const float giro = std::fmod(u * 6, 1.0f);
        const bool striscia = giro > 0.15f && giro < 0.38f;
        const int quale = static_cast<int>(u * 6);
        v.color = striscia ? (quale % 2 ? Palette::coral : Palette::sky) : Palette::white;
    }
    return Lungo(Scaled(pasta, {1.25f, 1, 1}));
}

MeshData ModelloOmbra() {
    Path percorso = PercorsoPasta();
    for (Vec3& punto : percorso) punto.y = 0;
    const MeshData ombra = Tube(percorso, [](float) { return 0.09f; }, {.cap = 0.5f});
    return Lungo(Moved(Scaled(ombra, {1.25f, 0.05f, 1}), {0.03f, altezzaSetole + 0.01f, -0.02f}));
}

}  // namespace Toys::Dentifricio
