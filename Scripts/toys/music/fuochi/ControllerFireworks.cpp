/*
 * Pairs each dragging finger with a free trail from a pool and sets off a burst where a finger
 * lifts. `Avvio` waits until both pool callbacks have come, and until then the touch handlers
 * return at once. A pair is made when a drag begins, looked up by finger id while it moves, and
 * removed on release or cancel.
 */
#include "Scripts/toys/music/fuochi/ControllerFireworks.h"

#include <algorithm>

#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Fuochi {

Routine ControllerFireworks::Avvio() {
    touchable->SetActive(false);
    listaAssociazioni.clear();
    while (!inizializzato) {
        // The two callbacks may come in either order.
        inizializzato = scieInizializzate && fuochiInizializzati;
        co_await NextFrame();
    }
    touchable->SetActive(true);
}

void ControllerFireworks::PoolSystemScieInizializzato() {
    scie.clear();
    for (const Handle<Object>& copia : poolScie->oggettiPool)
        scie.push_back(copia->Get<SciaFirework>());
    scieInizializzate = true;
}

void ControllerFireworks::OnBeginDrag(Tocco& tocco) {
    if (!inizializzato) return;
    const auto libera =
        std::ranges::find_if(scie, [](const auto& scia) { return scia->disponibile; });
    // With no trail free the finger gets no pair, so `OnDrag` and `Libera` find nothing for it,
    // yet its release still bursts.
    if (libera == scie.end()) return;
    listaAssociazioni.push_back({tocco.fingerId, *libera});
    (*libera)->Owner().SetPosition(tocco.posizioneWorld);
    (*libera)->Attiva();
}

void ControllerFireworks::OnDrag(Tocco& tocco) {
    if (!inizializzato) return;
    const auto associazione =
        std::ranges::find(listaAssociazioni, tocco.fingerId, &AssociazioniToccoScia::idTocco);
    if (associazione != listaAssociazioni.end())
        associazione->scia->Owner().SetPosition(tocco.posizioneWorld);
}

void ControllerFireworks::OnRelease(Tocco& tocco) {
    if (!inizializzato) return;
    Libera(tocco);
    poolFuochiArtificiali->Instantiate(tocco.posizioneWorld);
    VibrationManager::Instance()->VibraHeavy(true, 0);
}

void ControllerFireworks::OnCancel(Tocco& tocco) {
    if (inizializzato) Libera(tocco);
}

void ControllerFireworks::Libera(const Tocco& tocco) {
    const auto associazione =
        std::ranges::find(listaAssociazioni, tocco.fingerId, &AssociazioniToccoScia::idTocco);
    if (associazione == listaAssociazioni.end()) return;
    // Must come before the erase, which invalidates the iterator.
    associazione->scia->Disattiva();
    listaAssociazioni.erase(associazione);
}

void ControllerFireworks::OnLateFrame() {
    if (!inizializzato) return;
    for (const Handle<SciaFirework>& scia : scie) scia->UpdateLoop();
}

}  // namespace Toys::Fuochi
