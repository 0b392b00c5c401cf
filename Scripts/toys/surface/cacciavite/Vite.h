#pragma once

#include "Engine/scene/Object.h"

namespace Toys::Cacciavite {

using namespace Engine;

/// One screw, which turns as it travels between standing out of the board and lying flush.
class Vite : public Component {
public:
    /// Degrees for each unit of screwing; the whole travel is a thousand units.
    float modificatoreAvvitamento = 0;
    /// 0 is out and 1 is in. It may overshoot either by one step.
    float percentualeAvvitamento = 0;
    Handle<Object> mesh;
    /// Where the screwdriver sits while its tip is in this screw.
    Handle<Object> posizioneInnesto;
    Handle<Object> posizioneFuori, posizioneDentro;
    bool isAttiva = false;

    void Inizializza();
    void InserisciCacciavite() { isAttiva = true; }
    void TogliCacciavite() { isAttiva = false; }
    /// Both are false when the screw is at the end of its travel and has not moved.
    bool Avvita(float quantita);
    bool Svita(float quantita);

private:
    void Gira(float quantita);
};

/// One layout: the parent of its screws and of the pieces that they hold down.
class SchemaViti : public Component {
public:
    std::vector<Handle<Vite>> listaViti;

    void PrendiViti() { listaViti = Owner().GetAllInChildren<Vite>(Search::All); }
    /// Shows the layout with every screw out.
    void Imposta();
    void Nascondi() { Owner().SetActive(false); }
};

}  // namespace Toys::Cacciavite
