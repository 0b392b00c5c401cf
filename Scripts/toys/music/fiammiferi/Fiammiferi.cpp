/*
 * Takes a match from rubbing to burning out and replacement. Sideways movement of the head inside
 * a trigger adds up until it passes a random threshold; the head then lights the match, which has
 * the controller fade the dark away. As the burnt share grows, the flame moves along the bones,
 * and at 1 the match goes out and the dark returns. Once nothing holds the match, the controller
 * slides it out, resets it and slides the same object back in.
 */
#include "Scripts/toys/music/fiammiferi/Fiammiferi.h"

#include <cmath>

#include "Engine/math/Random.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Fiammiferi {

void LuceFiammiferi::OnFrame() {
    AssegnaPosizione();
    AssegnaVariabili();
}

void LuceFiammiferi::AssegnaPosizione() {
    posizione = Owner().Position();
}

void LuceFiammiferi::AssegnaVariabili() {
    if (!materiale) return;
    // The distance is taken from the last position written, not from the previous frame, so slow
    // movement still adds up to a step. The empty optional forces the first write.
    if (!posizioneAssegnata || Distance(*posizioneAssegnata, posizione) >= passoPosizione) {
        posizioneAssegnata = posizione;
        materiale->Set("_Posizione", Vec4(posizione, 0));
    }
    materiale->Set("_Intensita", intensita);
    materiale->Set("_Raggio", raggio);
}

void ControllerFiammiferi::OnStart() {
    // Saved because FiammiferoAcceso fades the alpha to 0 and FiammiferoSpento needs a value to
    // return to.
    alfaBuioIniziale = buio->color.a;
}

void ControllerFiammiferi::FiammiferoAcceso() {
    MirvoTween::Alpha(buio, 0, 1);
}

void ControllerFiammiferi::FiammiferoSpento() {
    MirvoTween::Alpha(buio, alfaBuioIniziale, 1);
}

void ControllerFiammiferi::CambiaFiammifero() {
    if (isCambiandoFiammifero) return;
    Run(CambioFiammifero());
}

void ControllerFiammiferi::ResettaFiammifero() {
    fiammifero->Resetta();
}

Routine ControllerFiammiferi::CambioFiammifero() {
    isCambiandoFiammifero = true;
    Handle<Object> match = fiammifero->Owner();
    fiammifero->draggable->SetEnabled(false);
    MirvoTween::Muovi(match, posizioneFiammiferoFuori->Position(), 0.5f);
    Play(suonoCambio, 1, 0.1f, 0.5f);
    // The slide out takes 0.5 s, so the reset happens after the match has had time to arrive
    // outside.
    co_await Seconds(1);
    ResettaFiammifero();
    MirvoTween::Muovi(match, posizioneFiammiferoIniziale->Position(), 0.5f);
    Play(suonoCambio, 1.1f, 0.1f, 0.5f);
    // Slightly longer than the 0.5 s slide in, so that dragging does not compete with the tween.
    co_await Seconds(0.51f);
    fiammifero->draggable->SetEnabled(true);
    isCambiandoFiammifero = false;
}

void TestaFiammifero::OnStart() {
    SetSparks(0);
    sogliaSfregamentoTotale = Random().Range(randomSfregamento.x, randomSfregamento.y);
    oldPosizione = Owner().Position();
}

void TestaFiammifero::SetSparks(float fattore) {
    if (particelle) particelle->ratePerSecond = particelleMassime * fattore;
}

void TestaFiammifero::OnPhysicsStep() {
    if (isIgnited) return;
    posizioneAttuale = Owner().Position();
    // A displacement per physics step, not divided by time; velocitaSfregamentoMassima is in the
    // same unit.
    velocita = posizioneAttuale - oldPosizione;
    oldPosizione = posizioneAttuale;
}

void TestaFiammifero::OnOverlapBegin2D(Collider2D&) {
    isSfregando = true;
    velocitaSfregamento = 0;
}

// sfregamentoTotale is kept, so separate strokes add up towards the threshold.
void TestaFiammifero::OnOverlapEnd2D(Collider2D&) {
    isSfregando = false;
    velocitaSfregamento = 0;
    suonoSfregamento->volume = 0;
    SetSparks(0);
}

void TestaFiammifero::OnFrame() {
    if (isIgnited) return;
    if (!isSfregando) {
        SetSparks(0);
        return;
    }
    // With the scene's maximum of 0.09 and modifier of 60, a step of 0.045 at 60 frames a second
    // gives 0.5 * 1/60 * 60 = 0.5 for this frame. Full speed adds about 60 a second, so a
    // threshold of 35 to 70 takes roughly 0.6 to 1.2 s.
    const float s = Remap(Limita(Abs(velocita.x), 0, velocitaSfregamentoMassima), 0,
                          velocitaSfregamentoMassima, 0, 1) *
                    Time::Delta() * modificatoreVelocitaSfregamento;
    velocitaSfregamento = s;
    suonoSfregamento->volume = s;
    if (s > 0)
        VibrationManager::Instance()->Vibra(static_cast<int64_t>(Limita(s * 50, 1, 14)), true, 200);
    SetSparks(s);
    sfregamentoTotale += s;
    if (s > 0 && sfregamentoTotale > sogliaSfregamentoTotale) Accendi();
}

void TestaFiammifero::Accendi() {
    sfregamentoTotale = 0;
    suonoSfregamento->volume = 0;
    SetSparks(0);
    isIgnited = true;
    fiammifero->Accendi();
}

void TestaFiammifero::Resetta() {
    sogliaSfregamentoTotale = Random().Range(randomSfregamento.x, randomSfregamento.y);
    isIgnited = isSfregando = false;
    sfregamentoTotale = 0;
    velocita = {};
    // OnPhysicsStep stops tracking while the match is lit, so the stored position is stale and
    // would give a false jump.
    oldPosizione = Owner().Position();
}

void Fiammifero::OnStart() {
    rotazioneCasuale->SetLocalEuler({0, 0, Random().Range(180.0f, 360.0f)});
    stepFiamma = 1.0f / static_cast<float>(ossa.size() - 1);
    fiamma->SetLocalScale({0, 1, 1});
    fiamma->SetActive(false);
    intensitaLuceIniziale = luce->intensita;
    luce->intensita = 0;
    ImpostaFiamma();
}

void Fiammifero::OnFrame() {
    // Held upright like a real match, the stick leaning towards the hand below.
    const Vec3 verso = lookAtTarget->Position() - Owner().Position();
    // A target straight below gives -90 + 90 = 0, an upright match.
    const float angolo = glm::degrees(std::atan2(verso.y, verso.x)) + 90;
    if (std::abs(angolo - Owner().LocalEuler().z) > 0.01f) Owner().SetLocalEuler({0, 0, angolo});
    if (acceso) {
        bruciato = Clamp01(bruciato + Time::Delta() * velocitaBruciatura);
        // Spegni clears acceso, so this runs once per burn; at the scene's rate of 0.075 that is
        // after about 13 s.
        if (bruciato >= 1) Spegni();
        ImpostaFiamma();
    }
    if (canReset && draggable->NumeroVincoli() == 0) {
        controller->CambiaFiammifero();
        canReset = false;
    }
}

void Fiammifero::ImpostaFiamma() {
    if (materiale) materiale->Set("_Bruciato", bruciato);
    // Six bones give a step of 0.2, so bruciato = 0.5 yields i = 2 and f = 0.5, halfway between
    // bones 2 and 3. At 1 the last bone is used alone.
    const int i = static_cast<int>(bruciato / stepFiamma);
    const float f = std::fmod(bruciato, stepFiamma) / stepFiamma;
    const int ultimo = static_cast<int>(ossa.size()) - 1;
    const int osso = std::min(i, ultimo);
    posizioneFiammella = ossa[osso]->Position();
    if (osso + 1 <= ultimo)
        posizioneFiammella = Mix(posizioneFiammella, ossa[osso + 1]->Position(), Clamp01(f));
    fiamma->SetPosition(posizioneFiammella);
}

void Fiammifero::Accendi() {
    acceso = true;
    Play(suoniFiammiferoAcceso, 1, 0.04f, 1);
    particellaFiammataIniziale->Play();
    MirvoTween::Scala(fiamma, Vec3(1), 0.2f).SetFrom(Vec3(0, 1, 1));
    fiamma->SetActive(true);
    controller->FiammiferoAcceso();
    MirvoTween::Valore(luce->Owner(), luce->intensita, intensitaLuceIniziale, 0.2f)
        .SetOnUpdate(
            std::function<void(float)>([luce = luce](float valore) { luce->intensita = valore; }));
    MirvoTween::Audio(suonoBruciando, 0.5f, 0.5f);
}

void Fiammifero::Spegni() {
    acceso = false;
    MirvoTween::Scala(fiamma, Vec3(0), 1).SetCurva(CurvaAnimazione::Esponenziale());
    controller->FiammiferoSpento();
    MirvoTween::Valore(luce->Owner(), luce->intensita, 0, 1)
        .SetOnUpdate(
            std::function<void(float)>([luce = luce](float valore) { luce->intensita = valore; }));
    MirvoTween::Audio(suonoBruciando, 0, 1);
    canReset = true;
    if (draggable->NumeroVincoli() > 0) Play(suonoBruciatoInMano, 1, 0, 1);
}

void Fiammifero::Resetta() {
    rotazioneCasuale->SetLocalEuler({0, 0, Random().Range(0.0f, 360.0f)});
    bruciato = 0;
    acceso = false;
    canReset = false;
    // The reset can come just as the one-second shrink from Spegni is ending, and a leftover tween
    // could overwrite the scale set below.
    MirvoTween::Cancella(fiamma);
    fiamma->SetLocalScale({0, 1, 1});
    fiamma->SetActive(false);
    ImpostaFiamma();
    testa->Resetta();
}

void FumoFiammifero::OnFrame() {
    // Spegni shrinks the flame but leaves it active, so the width is what stops the smoke.
    const bool brucia = fiamma->IsActive() && fiamma->LocalScale().x > sogliaFiamma;
    if (brucia) Owner().SetPosition(fiamma->Position());
    fumo->emitting = brucia;
}

}  // namespace Toys::Fiammiferi
