/*
 * Plans the maze on a grid and turns the plan into meshes. MuriMeta carves one half by a random
 * walk and MuriGiunta lays the seam, both giving the middle lines of walls in board coordinates.
 * ModelloMuri makes those lines into wood, while the other models take their sizes from the same
 * constants, so plan and pieces stay in step.
 */
#include "Scripts/toys/music/labirinto/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Engine/math/Random.h"

namespace Toys::Labirinto {
namespace {

using namespace Art::Shapes;

constexpr float larghezzaCornice = 0.55f;
constexpr float raggioBuca = 0.36f;

// The origin is the middle of the board: corner (0, 0) is at (-3.5, -5) and corner (7, 10) at
// (3.5, 5).
Vec2 Angolo(int colonna, int riga) {
    return Vec2(colonna, riga) * cella - mezzaTavola;
}

/// Joins the unit walls that follow on from each other along one line.
void Unisci(std::vector<Muro>& muri, Vec2 da, Vec2 a) {
    // Only the last wall is compared, so callers must add units in order along a line. The
    // direction check keeps two walls that meet at a corner from turning into one diagonal.
    if (!muri.empty() && muri.back().a == da &&
        Normalized(muri.back().a - muri.back().da) == Normalized(a - da)) {
        muri.back().a = a;
    } else {
        muri.push_back({da, a});
    }
}

}  // namespace

Vec2 CentroCella(Int2 cella_) {
    return Angolo(cella_.x, cella_.y) + Vec2(cella / 2);
}

std::vector<Muro> MuriMeta(bool sopra, int seme) {
    const int prima = sopra ? righeMeta : 0;
    // Which walls are gone: right of each cell, and above it.
    std::vector<std::array<bool, 2>> aperto(colonne * righeMeta, {false, false});
    std::vector<bool> visto(colonne * righeMeta, false);
    const auto indice = [](Int2 c) { return c.y * colonne + c.x; };

    // A walk that goes on to an unseen neighbour while it can, and steps back when it cannot.
    Dice dadi(seme);
    std::vector<Int2> pila{{dadi.Range(0, colonne), dadi.Range(0, righeMeta)}};
    visto[indice(pila.back())] = true;
    while (!pila.empty()) {
        const Int2 qui = pila.back();
        std::vector<Int2> vicini;
        for (const Int2& passo : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
            const Int2 la = qui + passo;
            if (la.x >= 0 && la.x < colonne && la.y >= 0 && la.y < righeMeta && !visto[indice(la)])
                vicini.push_back(la);
        }
        if (vicini.empty()) {
            // Stepping back lets earlier cells try their remaining neighbours; the walk ends when
            // the first cell itself is popped.
            pila.pop_back();
            continue;
        }
        const Int2 la = vicini[dadi.Range(0, int(vicini.size()))];
        // A wall is stored once, with the cell to its left or below it. Going from (3, 2) to (2,
        // 2) opens the right side of (2, 2).
        const Int2 basso = glm::min(qui, la);
        aperto[indice(basso)][la.x != qui.x ? 0 : 1] = true;
        // Marked on entry, a cell is entered only once: 35 cells get 34 openings, which links them
        // all without a loop.
        visto[indice(la)] = true;
        pila.push_back(la);
    }

    std::vector<Muro> muri;
    // The right side of the last column is left out, as the frame closes it. Rows run in the inner
    // loop so that Unisci sees the units of one line in sequence.
    for (int c = 0; c + 1 < colonne; ++c) {
        for (int r = 0; r < righeMeta; ++r) {
            if (!aperto[indice({c, r})][0])
                Unisci(muri, Angolo(c + 1, prima + r), Angolo(c + 1, prima + r + 1));
        }
    }
    for (int r = 0; r + 1 < righeMeta; ++r) {
        for (int c = 0; c < colonne; ++c) {
            if (!aperto[indice({c, r})][1])
                Unisci(muri, Angolo(c, prima + r + 1), Angolo(c + 1, prima + r + 1));
        }
    }
    return muri;
}

std::vector<Muro> MuriGiunta() {
    std::vector<Muro> muri;
    for (int c = 0; c < colonne; ++c) {
        // With openings at 1 and 5, the seam becomes three walls, spanning columns 0, 2 to 4, and
        // 6.
        if (std::ranges::find(aperture, c) == std::end(aperture))
            Unisci(muri, Angolo(c, righeMeta), Angolo(c + 1, righeMeta));
    }
    return muri;
}

MeshData ModelloMuri(const std::vector<Muro>& muri) {
    std::vector<MeshData> pezzi;
    for (const auto& [da, a] : muri) {
        // Over the corners, so that walls that meet there join.
        const Vec3 misura(glm::abs(a - da) + Vec2(spessoreMuro), altezzaMuro);
        pezzi.push_back(
            Moved(RoundedBox(misura, 0.07f, 0.45f), Vec3((da + a) / 2.0f, -altezzaMuro / 2)));
    }
    MeshData legno = Combine(pezzi);
    // Darker at the foot, in the crease with the board.
    for (Vertex& vertice : legno.vertices)
        vertice.occlusion = Mix(0.55f, 1, SmoothStep(0, -0.3f, vertice.position.z));
    return legno;
}

MeshData ModelloTavola() {
    return Turned(Plane(2.0f * mezzaTavola + Vec2(0.2f), {1, 1}), {-90, 0, 0});
}

MeshData ModelloCornice() {
    const Vec2 dentro = 2.0f * mezzaTavola;
    const Figure telaio{RoundedRectangle(dentro + Vec2(2 * larghezzaCornice), 0.45f),
                        RoundedRectangle(dentro, 0.06f)};
    constexpr float profondita = altezzaMuro + 0.35f;
    return Moved(Extrude(telaio, profondita, 0.16f), {0, 0, -profondita / 2 + 0.2f});
}

MeshData ModelloBuca() {
    MeshData buca = Fill(Circle(raggioBuca));
    for (Vertex& vertice : buca.vertices) {
        // Darker towards the bottom of the hole, which the rim hides from the light.
        const float fondo = 1 - Length(Vec2(vertice.position)) / raggioBuca;
        vertice.color = Art::Palette::ink.Darker(0.3f + 0.5f * fondo);
    }
    // A little in front of the board's face at z = 0, so that the two surfaces don't flicker
    // through each other.
    return Moved(buca, {0, 0, -0.004f});
}

MeshData ModelloAnello() {
    return Moved(Turned(Torus(raggioBuca + 0.03f, 0.055f, 0.6f), {90, 0, 0}), {0, 0, -0.02f});
}

}  // namespace Toys::Labirinto
