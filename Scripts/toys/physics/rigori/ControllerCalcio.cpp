/*
 * Keeps a penalty shoot-out going: a ball rolls onto the spot, a finger sliding off it kicks it,
 * and the kick calls in the next. EntraPalla is a coroutine spread over many frames, and sets
 * pallaCorrente only once the ball has arrived, so OnExit ignores touches until then. Kicked balls
 * stay on the pitch until the pool runs short, when the oldest is sent away.
 */
#include "Scripts/toys/physics/rigori/ControllerCalcio.h"

#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Rigori {

Routine ControllerCalcio::EntraPalla() {
    // One entry at a time: a second call during the roll does nothing.
    if (isEntrandoPalla) co_return;
    isEntrandoPalla = true;
    const Vec3 partenza = posizioneSpawnPalla->Position();
    Handle<Object> palla = poolPalle->Istanzia(partenza);
    // The oldest ball may still be fading on its way back to the pool: wait for it.
    while (!palla) {
        co_await NextFrame();
        palla = poolPalle->Istanzia(partenza);
    }

    palla->SetLocalScale(1);
    listaPalleInCampo.push_back(palla);
    Body& corpo = *palla->Get<Body>();
    // Kinematic while the tweens move it, so that physics does not pull against them.
    corpo.SetKinematic(true);
    corpo.Stop();
    palla->SetRotation({});

    ++numeroPalleInCampo;
    // With a pool of five, the fifth entry sends the first ball away, which frees one for the
    // sixth.
    if (numeroPalleInCampo >= poolPalle->numeroOggetti && !listaPalleInCampo.empty()) {
        Scompari(listaPalleInCampo.front(), true);
        listaPalleInCampo.pop_front();
    }

    // It rolls without slipping, so it turns by its travel over its radius.
    const Vec3 arrivo = posizioneDischetto->Position();
    const float raggio = palla->Get<SphereCollider>()->Radius();
    // A roll of 1.1 m on a radius of 0.11 m is 10 radians, about 573 degrees.
    const float giri = Degrees(Distance(partenza, arrivo) / raggio);
    MirvoTween::Muovi(palla, arrivo, velocitaEntrataPalla)
        .SetFrom(partenza)
        .SetCurva(TipoCurvaAnimazione::Logaritmica);
    // Same duration and curve as the travel, or the ball would seem to skid.
    MirvoTween::Valore(palla, 0.0f, giri, velocitaEntrataPalla)
        .SetCurva(TipoCurvaAnimazione::Logaritmica)
        .SetOnUpdate([palla](float angolo) {
            palla->SetLocalEuler({0, 0, angolo});
        });
    co_await Seconds(velocitaEntrataPalla);

    pallaCorrente = corpo;
    isEntrandoPalla = false;
}

void ControllerCalcio::OnExit(Tocco& tocco) {
    if (!tocco.oggettoPremuto || !pallaCorrente) return;
    VibrationManager::Instance()->VibraHeavy(true, 0);
    particellaColpo->Play();
    Play(suoniPallaCalcio, 1, 0.05f, 1, 0, false, true);

    Body& palla = *pallaCorrente;
    // A tween left running would fight the physics that takes over here.
    MirvoTween::Cancella(palla.Owner());
    palla.SetKinematic(false);
    const Vec3 direzione = Normalized(PuntoMira(tocco.posizioneWorld.x, tocco.tempoTocco) -
                                      posizioneDischetto->Position());
    const float k = Potenza(tocco.tempoTocco);
    // The direction has length 1, so power alone sets the speed: at 20, an instant swipe gives 20
    // m/s and a slow one 10.
    palla.SetVelocity(direzione * k * modificatorePotenzaTiro);
    // Struck below its middle, a ball spins back as it rises.
    palla.SetSpin(Cross(direzione, Axis::up) * 25.0f * k);

    // Emptied first, so another finger leaving the area cannot kick the same ball again.
    pallaCorrente = {};
    Run(EntraPalla());
}

float ControllerCalcio::Potenza(float tempoTocco) {
    // A swipe of 0.4 seconds gives 0.8.
    return Remappa(Clamp(tempoTocco, 0.0f, 1.0f), 0, 1, 1, 0.5f);
}

Vec3 ControllerCalcio::PuntoMira(float xDito, float tempoTocco) const {
    const Vec3 basso = angoloBassoSinistraPorta->Position();
    const Vec3 alto = angoloAltoDestraPorta->Position();
    // A finger leaving at x = 0.1 gives 0.75, three quarters of the way to the right post.
    const float lato = Remappa(Clamp(xDito, -mezzaLarghezzaTocco, mezzaLarghezzaTocco),
                               -mezzaLarghezzaTocco, mezzaLarghezzaTocco, 0, 1);
    // Power is at least 0.5, so the slowest swipe still aims halfway up the goal.
    return {Lerp(basso.x, alto.x, lato), Lerp(basso.y, alto.y, Potenza(tempoTocco)), 0};
}

}  // namespace Toys::Rigori
