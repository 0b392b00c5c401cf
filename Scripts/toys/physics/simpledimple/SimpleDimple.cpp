/*
 * Answers a press on a bubble and a flip of all the boards. A bubble asks its board which way to
 * go, and the controller starts every board's turn, then runs one fade of the shadow material they
 * share. Presses and flips that come while the same thing is still moving are dropped, not queued.
 */
#include "Scripts/toys/physics/simpledimple/SimpleDimple.h"

#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::SimpleDimple {

namespace {
/// How dark the shadows are when the boards lie still.
constexpr float alfaOmbra = 0.47f;
constexpr float durataSfumatura = 0.15f;
}  // namespace

bool ContenitoreSimpleDimple::Gira() {
    if (isGirando) return false;
    // The direction is read before the turn starts: a board that is `Up` is about to show its
    // other face, so its shadow goes to -1.
    MirvoTween::ScalaX(ombra, direzioneAttuale == Direzione::Up ? -1.0f : 1.0f, 0.3f);
    return GiraPlancia(Owner());
}

void BollaSimpleDimple::OnPress(Tocco&) {
    const Direzione verso = contenitore->VersoPremuta();
    // A bubble already pushed to that side gives no sound and no movement, and neither does one
    // still on its way.
    if (verso == direzioneBolla || isAnimando) return;
    Play(contenitore->suonoPop, 1, 0.06f, 1);
    Premi(verso, durataAnimazioneBolla, curvaPremuta);
}

void ControllerSimpleDimple::OnStart() {
    materialeOmbra->Set("_Alfa", alfaOmbra);
}

void ControllerSimpleDimple::Gira() {
    bool girata = false;
    // `|=` calls `Gira` on every board. With `||` the first that turned would keep the rest from
    // being asked.
    for (const Handle<ContenitoreSimpleDimple>& plancia : simpleDimples) girata |= plancia->Gira();
    // The second check keeps two fades from writing the same `_Alfa` at once.
    if (girata && !isGirando) Run(EffettoGirata());
}

// Out and in take 0.15 s each, 0.3 s in all, the same as the shadow's mirroring. The shadows are
// therefore clear about when their width passes through zero.
Routine ControllerSimpleDimple::EffettoGirata() {
    isGirando = true;
    Play(suonoGirata, 0.9f, 0, 1);
    const auto sfuma = [this](float da, float a) {
        MirvoTween::Valore(Owner(), da, a, durataSfumatura).SetOnUpdate([this](float alfa) {
            materialeOmbra->Set("_Alfa", alfa);
        });
    };
    sfuma(alfaOmbra, 0);
    co_await Seconds(durataSfumatura);
    sfuma(0, alfaOmbra);
    co_await Seconds(durataSfumatura);
    isGirando = false;
}

}  // namespace Toys::SimpleDimple
