/*
 * Runs a game of noughts and crosses as a relay of fades. A tap places a cross through Compari;
 * when it has faded in, TuoTurno clears tuoTurno and the next OnFrame lets TurnoAvversario place a
 * nought, whose own fade ends in SuoTurno and frees taps again. ControllaSeVinto follows each mark
 * and ends the game on a line or a full board, after which Ripeti empties the board.
 */
#include "Scripts/toys/music/tris/TrisController.h"

#include <algorithm>

#include "Engine/math/Random.h"
#include "MirvoFramework/core/ElementoGrafico.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Tris {
namespace {

// The order must match lineeVittoria, as the index found here picks the picture: {0, 4, 8} is
// entry 6, the first diagonal.
constexpr std::array<std::array<int, 3>, 8> linee{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

/// The threats that the phone sees: two crosses, and the cell that it then plays. Those made by
/// the two ends of a line are not among them.
struct Regola {
    int a, b, gioca;
};
constexpr Regola regole[] = {
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {2, 1, 0}, {5, 4, 3}, {8, 7, 6}, {0, 3, 6}, {1, 4, 7},
    {2, 5, 8}, {3, 6, 0}, {7, 4, 1}, {5, 8, 2}, {0, 4, 8}, {8, 4, 0}, {2, 4, 6}, {6, 4, 2},
};

}  // namespace

void TrisController::OnFrame() {
    if (!tuoTurno) TurnoAvversario();
}

void TrisController::CliccaHotspot(int val) {
    if (cantTouch || !tuoTurno || segniInDissolvenza > 0 || matrice[val] != 0) return;
    VibrationManager::Instance()->VibraMedium(true, 0);
    Compari(1, val);
    ControllaSeVinto();
}

void TrisController::Compari(int cosa, int dove) {
    cantTouch = true;
    const Handle<Object> segno = cosa == 1 ? xObj[dove] : oObj[dove];
    ElementoGrafico(*segno).SetColore({1, 1, 1, 0});
    Play(suoniMatita, 1, 0.2f, 0.8f, 0, false, true);
    ++segniInDissolvenza;
    MirvoTween::Alpha(segno, 1, 0.5f).SetOnComplete([this, cosa] {
        --segniInDissolvenza;
        if (cosa == 1)
            TuoTurno();
        else
            SuoTurno();
    });
    segno->SetActive(true);
    matrice[dove] = cosa;
}

void TrisController::TurnoAvversario() {
    if (vinto || IsPieno()) return;
    int cella = -1;
    for (const Regola& regola : regole) {
        if (matrice[regola.a] == 1 && matrice[regola.b] == 1 && matrice[regola.gioca] == 0) {
            cella = regola.gioca;
            break;
        }
    }
    if (cella < 0) {
        // A full board has returned above, so there is an empty cell to find.
        do cella = Random().Range(0, 9);
        while (matrice[cella] != 0);
    }
    doveMetteNemico = cella;
    Compari(2, cella);
    // Set at once so that the next frame adds no second nought; cantTouch, set by Compari, still
    // holds taps back until the fade ends.
    tuoTurno = true;
    ControllaSeVinto();
}

void TrisController::ControllaSeVinto() {
    int linea = -1, vincitore = 0;
    for (const int segno : {1, 2}) {
        for (int i = 0; i < std::ssize(linee); ++i) {
            // When one mark finishes two lines, the later entry is shown: crosses on 0, 1, 2, 4
            // and 8 give 6, not 0.
            if (std::ranges::all_of(linee[i], [&](int cella) { return matrice[cella] == segno; })) {
                linea = i;
                vincitore = segno;
            }
        }
    }
    if (linea < 0) {
        if (IsPieno()) Pareggio();
        return;
    }
    const Handle<Object> immagine = lineeVittoria[linea];
    ElementoGrafico(*immagine).SetColore(colori[vincitore].WithAlpha(0));
    immagine->SetActive(true);
    // This fade takes 0.8 s against 0.5 s for the last mark, so that mark's callback runs while
    // vinto is still set and leaves the turn with the user.
    MirvoTween::Alpha(immagine, 1, 0.8f).SetOnComplete(*this, &TrisController::Ripeti);
    Play(suoni[vincitore == 2 ? 2 : 0], 1, 0, 0.3f, 1, false, true);
    tuoTurno = true;
    cantTouch = true;
    vinto = true;
}

void TrisController::TuoTurno() {
    if (!vinto) tuoTurno = false;
}

void TrisController::SuoTurno() {
    if (vinto) return;
    tuoTurno = true;
    cantTouch = false;
}

bool TrisController::IsPieno() const {
    return std::ranges::none_of(matrice, [](int cella) { return cella == 0; });
}

void TrisController::Pareggio() {
    Play(suoni[1], 1, 0, 0.2f, 1, false, true);
    Ripeti();
}

void TrisController::Ripeti() {
    tuoTurno = true;
    cantTouch = false;
    for (int i = 0; i < 9; ++i) {
        xObj[i]->SetActive(false);
        oObj[i]->SetActive(false);
        matrice[i] = 0;
    }
    for (const Handle<Object>& linea : lineeVittoria) linea->SetActive(false);
    vinto = false;
}

}  // namespace Toys::Tris
