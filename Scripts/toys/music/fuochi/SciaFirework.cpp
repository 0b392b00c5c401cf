#include "Scripts/toys/music/fuochi/SciaFirework.h"

#include "Engine/math/Math.h"
#include "Engine/scene/Time.h"

namespace Toys::Fuochi {

void SciaFirework::OnStart() {
    comandoNextFrame = Comando::Nulla;
    Emetti(false);
}

void SciaFirework::Attiva() {
    disponibile = false;
    comandoNextFrame = Comando::Attiva;
    if (trail) trail->Clear();
}

void SciaFirework::Disattiva() {
    disponibile = true;
    comandoNextFrame = Comando::Disattiva;
    if (trail) trail->Clear();
}

void SciaFirework::UpdateLoop() {
    if (comandoNextFrame == Comando::Nulla) return;
    const bool accesa = comandoNextFrame == Comando::Attiva;
    Emetti(accesa);
    // The fizz comes and goes in a few hundredths of a second, so that it never clicks.
    if (fruscio)
        fruscio->volume =
            MoveTowards(fruscio->volume, accesa ? volumeFruscio : 0, Time::Delta() * 8);
}

void SciaFirework::Emetti(bool accesa) {
    particella->emitting = accesa;
    if (particellaFiglio) particellaFiglio->emitting = accesa;
    // The line's pen lifts with the sparks, so that its tail fades where the finger left it.
    if (trail) trail->emitting = accesa;
}

}  // namespace Toys::Fuochi
