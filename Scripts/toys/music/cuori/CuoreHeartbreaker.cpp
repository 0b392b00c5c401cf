/*
 * Mends a heart when the trigger volumes of its two halves meet, and makes it whole-sized and
 * broken again for the next scatter. A trigger reports to its heart, which takes both halves from
 * the fingers, glides the second onto the first, bursts them and tells the controller. The flag
 * isJoining spans all of this, up to Resetta, so further reports change nothing.
 */
#include "Scripts/toys/music/cuori/CuoreHeartbreaker.h"

#include "Engine/physics/Collider.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/music/cuori/ControllerHeartbreaker.h"

namespace Toys::Cuori {
namespace {

/// Thinned to a sliver and flattened as it bursts.
constexpr Vec3 scalaScoppio{0.2f, 1, 0};
constexpr float durataScoppio = 0.4f;

}  // namespace

void PezzoCuoreSpezzato::Disabilita() {
    rigid->SetKinematic(true);
    draggable->DistruggiTuttiVincoli();
    draggable->SetEnabled(false);
    touchable->SetEnabled(false);
    // With its solid shape off, a gliding half passes the others without pushing them.
    meshCollider->SetEnabled(false);
}

void PezzoCuoreSpezzato::Abilita() {
    rigid->SetKinematic(false);
    draggable->SetEnabled(true);
    touchable->SetEnabled(true);
    meshCollider->SetEnabled(true);
    Owner().SetLocalScale(Vec3(1));
}

void CuoreSpezzatoTrigger::OnOverlapBegin(Collider& altro) {
    const Handle<CuoreSpezzatoTrigger> compagno = altro.Owner().Get<CuoreSpezzatoTrigger>();
    // Halves of other hearts overlap too when pushed together; only a partner shares the same
    // heart.
    if (compagno && compagno->cuore == cuore) cuore->UnisciCuore();
}

void CuoreHeartbreaker::UnisciCuore() {
    if (!isJoining) Run(UnisciCoroutine());
}

void CuoreHeartbreaker::Resetta() {
    for (const Handle<PezzoCuoreSpezzato>& pezzo : {pezzo1, pezzo2}) {
        // Cancelled before Abilita sets the size, so that a tween still running cannot shrink the
        // half again.
        MirvoTween::Cancella(pezzo->Owner());
        pezzo->Abilita();
        pezzo->Owner().SetActive(true);
    }
    for (const Handle<Object>& ombra : {ombraPezzo1, ombraPezzo2}) {
        MirvoTween::Cancella(ombra);
        ombra->SetLocalScale(Vec3(1)).SetActive(true);
    }
    isJoining = false;
}

Routine CuoreHeartbreaker::UnisciCoroutine() {
    isJoining = true;
    pezzo1->Disabilita();
    pezzo2->Disabilita();
    Object& primo = pezzo1->Owner();
    // Read after Disabilita, when no finger can move the half any more, so the goal of the glide
    // stays true.
    const Vec3 posto = primo.Position();
    const Quat verso = primo.Rotation();

    MirvoTween::Muovi(primo, posto, velocitaAnimazione).SetCurva(curvaAnimazione);
    MirvoTween::Muovi(pezzo2->Owner(), posto, velocitaAnimazione).SetCurva(curvaAnimazione);
    MirvoTween::Ruota(pezzo2->Owner(), verso, velocitaAnimazione).SetCurva(curvaAnimazione);
    co_await RealSeconds(velocitaAnimazione);

    particelle->Owner().SetPosition(primo.Position());
    Play(suono, 1, 0, 1, 0, false, true);
    particelle->Play();
    for (const Handle<Object>& parte :
         {Handle<Object>(primo), Handle<Object>(pezzo2->Owner()), ombraPezzo1, ombraPezzo2})
        MirvoTween::Scala(parte, scalaScoppio, durataScoppio).SetCurva(TipoCurvaAnimazione::BackIn);
    co_await RealSeconds(durataScoppio);

    for (const Handle<Object>& parte :
         {Handle<Object>(primo), Handle<Object>(pezzo2->Owner()), ombraPezzo1, ombraPezzo2})
        parte->SetActive(false);
    // Told only once the halves are hidden, since for the last heart this leads to a Resetta that
    // shows them again.
    controller->CuoreUnito();
}

}  // namespace Toys::Cuori
