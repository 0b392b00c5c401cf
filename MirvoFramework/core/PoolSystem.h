#pragma once

#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Keeps copies of one object and hands them out, so that play creates nothing. A copy goes back to
/// the pool by being deactivated, and must never be destroyed.
class PoolSystem : public Component {
public:
    /// What is copied; the first child, if there is one when the pool is added to a scene.
    Handle<Object> prefab;
    bool disattivaPrefab = true;
    /// How many copies to make; it follows the pool as that grows.
    int numeroOggetti = 10;
    bool disattivaOggettiPool = true;
    /// The parent of the copies: the pool's own object in a scene, or none for the root.
    Handle<Object> container;
    bool onStart = true;
    /// Makes one more copy when none is free.
    bool canExpand = true;
    /// True once every copy exists.
    bool inizializzato = false;
    /// Real seconds before the first copy is made, and after each.
    float delay = 0;
    float tempoYieldCiclo = 0;
    Event<> callbackInizializzazione;
    /// In the order in which they were made.
    std::vector<Handle<Object>> oggettiPool;

    /// `callback` runs when the pool is ready, after `callbackInizializzazione`.
    void Inizializza(std::function<void()> callback = {});
    /// The first inactive copy, or none.
    Handle<Object> GetItemDisponibile();
    void DisattivaTutti();

    /// Places a free copy in the world and activates it. None until the pool is ready, or when it
    /// is used up and may not grow.
    Handle<Object> Instantiate(Vec3 posizione, Quat rotazione = {},
                               bool usaRotazioneInEulerAngles = false, Vec3 rotazioneEuler = {});
    Handle<Object> Instantiate(Vec3 posizione, Vec3 rotazioneLocale) {
        return Instantiate(posizione, Quat{}, true, rotazioneLocale);
    }
    Handle<Object> Istanzia(Vec3 posizione) { return Instantiate(posizione); }
    Handle<Object> Istanzia(Vec3 posizione, Vec3 rotazioneLocale) {
        return Instantiate(posizione, rotazioneLocale);
    }

private:
    void OnReset() override;
    void OnStart() override;

    Routine Riempi(std::function<void()> callback);
    Object& AggiungiCopia();
};

}  // namespace MirvoFramework
