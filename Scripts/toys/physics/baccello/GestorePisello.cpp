/*
 * Counts squeezed peas and changes the pod when the count reaches the number of peas, or earlier
 * through `Resetta`. Both ways run one coroutine: the pod drops, the total goes up, and the pod
 * slides back in from above with its peas whole. `inCambio` spans the change, and a pea checks it
 * through `PuoPremere` before it reports a squeeze.
 */
#include "Scripts/toys/physics/baccello/GestorePisello.h"

#include <charconv>

#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/physics/baccello/Pisello.h"

namespace Toys::Baccello {

namespace {

/// The whole number that a text holds, or 0 if it holds none.
int Numero(const std::string& testo) {
    int numero = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), numero);
    // The number must fill the whole text: "12a" stops at the a and gives 0, as an overflow does.
    return errore == std::errc() && fine == testo.data() + testo.size() ? numero : 0;
}

}  // namespace

void GestorePisello::OnStart() {
    startPosition = Owner().Position();
}

void GestorePisello::PremiPisello() {
    ++premuti;
    if (premuti == std::ssize(piselli)) Run(CambiaBaccello());
}

void GestorePisello::Resetta() {
    // A second call while the pod is changing would count it twice.
    if (!inCambio) Run(CambiaBaccello());
}

Routine GestorePisello::CambiaBaccello() {
    inCambio = true;
    co_await Seconds(0.3f);
    Play(suonoCaduta, 1, 0.1f, 0.6f);
    MirvoTween::MuoviY(Owner(), -15, 0.3f).SetCurva(TipoCurvaAnimazione::Esponenziale);
    co_await Seconds(0.3f);

    contatore->text = std::to_string(Numero(contatore->text) + 1);

    // From y -15 this puts the pod at 20, so that it comes back down from above.
    Owner().SetPosition(Owner().Position() + Vec3(0, 35, 0));
    MirvoTween::MuoviY(Owner(), startPosition.y, 0.3f)
        .SetCurva(TipoCurvaAnimazione::BackOut)
        .SetOnComplete([suono = suonoArrivo] { Play(suono, 1, 0.1f, 0.8f); });
    premuti = 0;
    for (const Handle<Pisello>& pisello : piselli) pisello->Alza();
    inCambio = false;
}

}  // namespace Toys::Baccello
