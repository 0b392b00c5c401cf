#include "Scripts/toys/music/cuori/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::Cuori {
namespace {

using namespace Art::Shapes;

/// The teeth of the crack, from the tip to the notch.
constexpr int denti = 3;
/// Unglazed china, as it shows where a glazed piece breaks.
constexpr Color biscotto = Color::Hex(0xF7F1E6);
/// The painted line that follows the whole heart's outline, which a half shows its share of, and
/// the small whole heart painted in each lobe: a half reads as half of a heart before it is mended.
constexpr Color filetto = Color::Hex(0xFBF5EA);
/// How far the crack strays either side of the middle, as a share of the heart's width.
constexpr float ampiezzaCrepa = 0.11f;

/// What of `figura` lies at x >= 0. The cut runs along x = 0, from one crossing to the next.
Outline TagliaADestra(const Outline& figura) {
    Outline tagliata;
    for (size_t i = 0; i < figura.size(); ++i) {
        const Vec2 a = figura[i], b = figura[(i + 1) % figura.size()];
        if (a.x >= 0) tagliata.push_back(a);
        if ((a.x >= 0) != (b.x >= 0)) tagliata.emplace_back(0, Mix(a.y, b.y, a.x / (a.x - b.x)));
    }
    return WithoutRepeats(tagliata, Ends::Closed);
}

/// Where the crack crosses the height `y`, between the tip at `basso` and the notch at `alto`.
float Crepa(float y, float basso, float alto) {
    const float t = (y - basso) / (alto - basso);
    // A zigzag of sharp teeth, calmer towards both ends, where the heart is narrow.
    const float fase = t * denti;
    const float dente = 1 - 2 * std::abs(fase - std::floor(fase) - 0.5f) * 2;
    return ampiezzaCrepa * larghezzaCuore * dente * std::sqrt(std::sin(pi * t));
}

float DistanzaDaSegmento(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    return Distance(p, a + ab * Clamp01(Dot(p - a, ab) / Dot(ab, ab)));
}

/// The right half of the heart, or the left mirrored into it, with the cut made jagged; `crepa`
/// is given the jagged line, from end to end.
Outline MetaConCrepa(const Outline& cuore, float lato, Outline& crepa) {
    Outline specchio = cuore;
    for (Vec2& p : specchio) p.x *= lato;
    Outline mezzo = TagliaADestra(specchio);
    // The cut is the longest edge whose two ends lie on x = 0.
    size_t inizio = 0;
    float lunghezza = 0;
    for (size_t i = 0; i < mezzo.size(); ++i) {
        const Vec2 a = mezzo[i], b = mezzo[(i + 1) % mezzo.size()];
        if (a.x == 0 && b.x == 0 && std::abs(b.y - a.y) > lunghezza) {
            inizio = i;
            lunghezza = std::abs(b.y - a.y);
        }
    }
    const Vec2 da = mezzo[inizio], a = mezzo[(inizio + 1) % mezzo.size()];
    const float basso = std::min(da.y, a.y), alto = std::max(da.y, a.y);
    crepa.clear();
    constexpr int passi = denti * 2;
    for (int k = 1; k < passi; ++k) {
        const float y = Mix(da.y, a.y, k / float(passi));
        // Mirrored for the left half, which is mirrored back below: both follow one line.
        crepa.emplace_back(lato * Crepa(y, basso, alto), y);
    }
    mezzo.insert(mezzo.begin() + inizio + 1, crepa.begin(), crepa.end());
    crepa.insert(crepa.begin(), da);
    crepa.push_back(a);
    for (Vec2& p : mezzo) p.x *= lato;
    for (Vec2& p : crepa) p.x *= lato;
    return mezzo;
}

}  // namespace

MeshData ModelloMezzoCuore(float lato, float dettaglio) {
    const Outline cuore = Heart(larghezzaCuore);
    Outline crepa;
    MeshData mezzo =
        Extrude(MetaConCrepa(cuore, lato, crepa), spessoreCuore, spessoreCuore * 0.22f, dettaglio);
    // Only the faces of the break, which look sideways: the wide faces' triangles reach across
    // the whole half, and would smear the white over it.
    for (Vertex& vertice : mezzo.vertices) {
        float vicino = 1e9f;
        for (size_t i = 0; i + 1 < crepa.size(); ++i) {
            const Vec2 p(vertice.position);
            vicino = std::min(vicino, DistanzaDaSegmento(p, crepa[i], crepa[i + 1]));
        }
        const bool rotto = vicino < 0.05f && std::abs(vertice.normal.z) < 0.75f;
        vertice.color = rotto ? biscotto : Colors::white;
    }
    mezzo = Moved(Turned(std::move(mezzo), {90, 0, 0}), {0, spessoreCuore / 2, 0});
    // It lies on the felt, so its underside is always in a crease.
    for (Vertex& vertice : mezzo.vertices)
        vertice.occlusion = Mix(0.5f, 1, SmoothStep(0, spessoreCuore * 0.6f, vertice.position.y));
    return mezzo;
}

MeshData ModelloMezzoDipinto(float lato) {
    return Kept(lato < 0 ? "sinistra" : "destra", [lato] {
        const Outline cuore = Heart(larghezzaCuore);
        Outline crepa;
        MetaConCrepa(cuore, lato, crepa);
        const Figure figura{cuore};
        const Vec2 mezzo2 = Extent(figura).Centre();
        // A small whole heart in the lobe, at the height where the heart is widest.
        Vec2 largo = cuore.front();
        for (const Vec2& p : cuore)
            if (std::abs(p.x) > std::abs(largo.x)) largo = p;
        const Vec2 lobo{lato * 0.5f * larghezzaCuore * 0.47f, largo.y};
        Figure piccolo{cuore};
        for (Vec2& p : piccolo.front()) p = lobo + (p - mezzo2) * 0.25f;
        const auto piano = [](Vec3 p) { return Vec2(p.x, p.z); };
        // Only the top and its bevel are made fine enough to paint on: the rest keeps its few
        // large triangles.
        const MeshData intero = ModelloMezzoCuore(lato);
        const float sopra = spessoreCuore * 0.9f;
        const auto alto = [&](Vec3 p) { return sopra - 0.01f - p.y; };
        MeshData mezzo = Subdivided(Clipped(intero, alto), 0.07f);
        mezzo = Patched(
            mezzo,
            [&](Vec3 p) {
                const float bordo = SignedDistance(figura, piano(p));
                return std::max(std::abs(bordo + 0.19f) - 0.035f, sopra - p.y);
            },
            filetto);
        mezzo = Patched(
            mezzo, [&](Vec3 p) { return std::max(SignedDistance(piccolo, piano(p)), sopra - p.y); },
            filetto);
        // The break's white edge shows from above as a fine line along the crack.
        mezzo = Patched(
            mezzo,
            [&](Vec3 p) {
                float vicino = 1e9f;
                for (size_t i = 0; i + 1 < crepa.size(); ++i)
                    vicino = std::min(vicino, DistanzaDaSegmento(piano(p), crepa[i], crepa[i + 1]));
                return std::max(vicino - 0.05f, sopra - p.y);
            },
            biscotto);
        return Combine({mezzo, Clipped(intero, [&](Vec3 p) { return -alto(p); })});
    });
}

MeshData Smaltato(MeshData mezzo, Color smalto) {
    for (Vertex& vertice : mezzo.vertices) {
        if (vertice.color == Colors::white) vertice.color = smalto;
    }
    return mezzo;
}

MeshData ModelloBordo() {
    const Vec2 dentro = 2.0f * mezzoFeltro;
    const Vec2 fuori = dentro + Vec2(2 * larghezzaBordo);
    const Figure cornice{RoundedRectangle(fuori, 0.7f), RoundedRectangle(dentro, 0.35f)};
    return Moved(Turned(Extrude(cornice, altezzaBordo + 0.1f, 0.2f), {90, 0, 0}),
                 {0, (altezzaBordo - 0.1f) / 2, 0});
}

}  // namespace Toys::Cuori
