// The cut of the board into pieces with knobs, and the pieces' pictures. The board is square, so
// that a picture may turn it by any quarter; its centre is the origin, with y up.
#pragma once

#include <vector>

#include "Art/meshes/Outlines.h"
#include "Engine/render/SpriteRenderer.h"

namespace Toys::Puzzle {

using namespace Engine;

/// Pieces along each side of the board.
inline constexpr int latoGriglia = 4;
inline constexpr int numeroPezzi = latoGriglia * latoGriglia;
/// The side of a piece without its knobs, in world units.
inline constexpr float passo = 1.5f;
inline constexpr float latoTavola = latoGriglia * passo;

/// The centre of piece i on the board, which counts from the top left, row by row.
Vec2 CentroPezzo(int i);

/// The same cut every time.
class Taglio {
public:
    Taglio();
    ~Taglio();

    /// About the piece's own centre.
    const Art::Shapes::Outline& Contorno(int pezzo) const { return contorni[pezzo]; }
    /// All the cuts on the board, each line once, as it is seen unturned.
    const std::vector<Art::Shapes::Outline>& Linee() const { return linee; }
    /// Every piece of `figura`, one sprite each, for a board turned by `gradi` about z: each looks
    /// upright once turned with it. They share one texture.
    std::vector<Sprite> Sprites(const Image& figura, float gradi) const;

    struct Maschera;

private:
    friend class Ritaglio;

    std::vector<Art::Shapes::Outline> contorni;
    std::vector<Art::Shapes::Outline> linee;
    std::vector<Maschera> maschere;
};

/// Cuts one picture a few pieces at a time, so that no frame waits long for it. The cut must
/// outlive it.
class Ritaglio {
public:
    Ritaglio(const Taglio& taglio, Image figura, float gradi);

    bool IsFinito() const { return prossimo == numeroPezzi; }
    /// The next piece, unless all are cut.
    void Taglia();
    /// Once all are cut.
    std::vector<Sprite> Sprites();

private:
    const Taglio* taglio;
    Image figura;
    float gradi;
    Image atlante;
    int prossimo = 0;
};

}  // namespace Toys::Puzzle
