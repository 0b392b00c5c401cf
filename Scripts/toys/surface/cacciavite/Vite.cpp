/*
 * Carries a screw along its travel: Avvita and Svita test the limit before Gira adds the step, so
 * one step may pass an end, and the next call that way pulls the fraction back and returns false.
 */
#include "Scripts/toys/surface/cacciavite/Vite.h"

namespace Toys::Cacciavite {

void Vite::Inizializza() {
    mesh->SetPosition(posizioneFuori->Position());
    percentualeAvvitamento = 0;
}

bool Vite::Avvita(float quantita) {
    if (percentualeAvvitamento >= 1) {
        percentualeAvvitamento = 1;
        return false;
    }
    Gira(quantita);
    return true;
}

bool Vite::Svita(float quantita) {
    if (percentualeAvvitamento <= 0) {
        percentualeAvvitamento = 0;
        return false;
    }
    Gira(-quantita);
    return true;
}

void Vite::Gira(float quantita) {
    // A quantity of 250 adds 0.25, a quarter of the way.
    percentualeAvvitamento += quantita * 0.001f;
    mesh->Rotate(AngleAxis(-modificatoreAvvitamento * quantita, Axis::forward));
    mesh->SetPosition(
        Lerp(posizioneFuori->Position(), posizioneDentro->Position(), percentualeAvvitamento));
}

void SchemaViti::Imposta() {
    Owner().SetActive(true);
    for (const Handle<Vite>& vite : listaViti) vite->Inizializza();
}

}  // namespace Toys::Cacciavite
