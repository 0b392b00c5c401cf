/*
 * Fills a list with clones over time, then lends them out; a clone's own active flag is the only
 * record of whether it is free. `Inizializza` starts the routine `Riempi`, which sets
 * `inizializzato` at its end, and until then `Instantiate` gives none.
 */
#include "MirvoFramework/core/PoolSystem.h"

namespace MirvoFramework {

void PoolSystem::OnReset() {
    container = Owner();
    prefab = Owner().Child(0);
}

void PoolSystem::OnStart() {
    if (onStart) Inizializza();
}

void PoolSystem::Inizializza(std::function<void()> callback) {
    if (disattivaPrefab) prefab->SetActive(false);
    Run(Riempi(std::move(callback)));
}

Routine PoolSystem::Riempi(std::function<void()> callback) {
    if (delay != 0) co_await RealSeconds(delay);
    // Counts what the list already holds, so a second run only adds what is short of
    // `numeroOggetti`, then announces itself again.
    while (std::ssize(oggettiPool) < numeroOggetti) {
        Object& copia = AggiungiCopia();
        if (disattivaOggettiPool) copia.SetActive(false);
        if (tempoYieldCiclo != 0) co_await RealSeconds(tempoYieldCiclo);
    }
    // Set before the callbacks, so that they can already take objects from the pool.
    inizializzato = true;
    callbackInizializzazione();
    if (callback) callback();
}

Object& PoolSystem::AggiungiCopia() {
    Object& copia = prefab->Clone(Vec3(0), Quat{}, container);
    oggettiPool.emplace_back(copia);
    return copia;
}

Handle<Object> PoolSystem::GetItemDisponibile() {
    if (!inizializzato) return {};
    numeroOggetti = std::ssize(oggettiPool);
    for (const Handle<Object>& copia : oggettiPool) {
        if (copia && !copia->IsActiveSelf()) return copia;
    }
    return {};
}

Handle<Object> PoolSystem::Instantiate(Vec3 posizione, Quat rotazione,
                                       bool usaRotazioneInEulerAngles, Vec3 rotazioneEuler) {
    Handle<Object> copia = GetItemDisponibile();
    if (!copia) {
        if (!inizializzato || !canExpand) return {};
        copia = AggiungiCopia();
        // `GetItemDisponibile` has just set this to the old list size: with ten copies in use it
        // goes from 10 to 11, as the list did.
        ++numeroOggetti;
    }
    // Placed before it is activated, so whatever runs on activation finds it where it belongs.
    copia->SetPosition(posizione);
    if (usaRotazioneInEulerAngles) {
        copia->SetLocalEuler(rotazioneEuler);
    } else {
        copia->SetRotation(rotazione);
    }
    return copia->SetActive(true);
}

void PoolSystem::DisattivaTutti() {
    // A copy of the list, since an object that is put away may ask the pool for another.
    for (const Handle<Object>& copia : std::vector(oggettiPool)) {
        if (copia) copia->SetActive(false);
    }
}

}  // namespace MirvoFramework
