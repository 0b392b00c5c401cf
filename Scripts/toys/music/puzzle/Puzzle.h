#pragma once

#include <array>
#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Puzzle {

using namespace Engine;
using namespace MirvoFramework;

inline constexpr int numeroFigure = 4;
/// How far each picture turns the board and its pieces about z, in degrees.
inline constexpr float angoliFigure[numeroFigure] = {0, 270, 90, 180};

/// A jigsaw of four pictures cut alike. The finished picture shows for two seconds, then the
/// pieces fly to their spots around the board; one dropped near its place snaps in, and when all
/// are in, a flash brings the next picture, its board turned so that the cut looks new.
class Puzzle : public Component {
public:
    /// The picture shown, 0..3.
    int numPuzzle = 0;
    /// The piece in the finger.
    int pezzoSelezionato = 0;
    /// A piece dropped closer than this to its place, in world units, snaps in; about a third of
    /// a piece.
    float sogliaIncastro = 0;
    /// The ease of the snap.
    Curve curvaIncastro;
    /// Piece i belongs at `incavi[i]`.
    std::vector<Handle<Object>> pezzi;
    /// The places on the board, children of `griglia`.
    std::vector<Handle<Object>> incavi;
    std::vector<bool> pezziMessi;
    /// Blocks the pieces while a picture is laid out.
    Handle<Object> triggerOverlay;
    /// Where the pieces wait: where the scene put them.
    std::vector<Vec3> posizioniCasuali;
    Clips suonoPezzoMesso, suonoVittoria, suonoOtturatore;
    /// A piece taken up, one put down short of its place, and the pieces flying out.
    Clips suonoPezzoPreso, suonoPezzoPosato, suonoSparpaglia;
    /// One sprite for each piece, in the pieces' order.
    std::vector<Sprite> spritePuzzle_1, spritePuzzle_2, spritePuzzle_3, spritePuzzle_4;
    /// The board, turned with the picture.
    Handle<Object> griglia;
    /// White, over the whole screen.
    Handle<SpriteRenderer> flash;
    bool primaVolta = true;
    bool isPezzoPreso = false;
    std::vector<Handle<Collider2D>> pezziCollider;
    /// The highest sorting order that a lifted piece has had.
    int currentSortingOrder = 0;

    /// The press of piece `pezzo`.
    void PezzoSelezionato(int pezzo);
    /// Of the pieces that may be taken at `punto`, the one drawn on top: `pezzo`, pressed there,
    /// unless another lies over it.
    int PezzoInCima(int pezzo, Vec3 punto) const;
    /// These three come from the board, which lies under every piece and every spot.
    void OnBeginDrag(Tocco&) {}
    void OnDrag(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void SetInput(bool val);
    void AttivaCollider();
    void DisattivaCollider();
    void PuzzleFinito() { Run(Completamento()); }
    /// Lays out the present picture.
    void Inizializza();

private:
    void OnStart() override;

    const std::vector<Sprite>& Sprites() const;
    Routine Riordina();
    Routine Mescola();
    Routine Completamento();
    void Ripeti();
};

}  // namespace Toys::Puzzle
