#pragma once

#include <array>

#include "Engine/audio/Clip.h"
#include "Engine/math/Color.h"
#include "Engine/scene/Object.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Tris {

using namespace Engine;
using namespace MirvoFramework;

/// Noughts and crosses against the phone. The user plays crosses and starts; the phone answers
/// with a nought, blocking a two-in-a-row from its list of threats and otherwise playing anywhere.
/// Cells run 0..8 row by row from the top left, and hold 0 (empty), 1 (a cross) or 2 (a nought).
class TrisController : public Component {
public:
    std::array<int, 9> matrice{};
    /// The colour of a completed line: entry 1 for the user, entry 2 for the phone.
    std::array<Color, 3> colori{};
    /// The mark pictures, by cell.
    std::array<Handle<Object>, 9> xObj;
    std::array<Handle<Object>, 9> oObj;
    /// The line pictures: rows 0..2, columns 3..5, then the diagonal from the top left and the
    /// one from the top right.
    std::array<Handle<Object>, 8> lineeVittoria;
    /// Pencil strokes; one of them for each mark.
    Clips suoniMatita;
    /// 0: the user wins; 1: a draw; 2: the phone wins.
    std::array<Clips, 3> suoni;
    bool tuoTurno = true;
    bool cantTouch = false;
    /// A line is complete and the board is about to clear.
    bool vinto = false;
    int doveMetteNemico = -1;

    /// Bound to each cell's touch area, with the cell's number.
    void CliccaHotspot(int val);
    void Compari(int cosa, int dove);
    void ControllaSeVinto();
    void TuoTurno();
    void SuoTurno();
    void CanPlay() { cantTouch = false; }
    bool IsPieno() const;
    void Pareggio();
    void Ripeti();

private:
    void OnFrame() override;
    void TurnoAvversario();
    /// Marks whose fade has not ended. A draw clears the board at once, and the fade of its last
    /// mark still hands the turn over when it ends: taps wait for it, so that no cross of the new
    /// game is answered twice.
    int segniInDissolvenza = 0;
};

}  // namespace Toys::Tris
