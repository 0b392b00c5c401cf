#pragma once

#include "Engine/render/MeshRenderer.h"

namespace Toys::Matite {

using namespace Engine;

class ControllerMatiteColorate;

/// The property that paints a pencil or the box.
inline constexpr std::string_view proprietaColore = "_Colore";

/// One pencil. Its object stays down in the row; only its body is lifted.
class MatitaColorata : public Component {
public:
    /// Seconds for `ScambiaPosto`.
    float velocitaMovimento = 0.2f;
    Handle<ControllerMatiteColorate> controller;
    /// The body: material 0 is the bare wood and 1 the paint.
    Handle<MeshRenderer> mesh;
    /// Where it was when last lifted or put down.
    Vec3 posizioneIniziale;

    void PrendiMatita();
    void LasciaMatita() { PortaAllAltezza(0); }
    void Colora(Color colore);
    Color Colore() const { return mesh->materials[1]->GetColor(proprietaColore); }
    void ScambiaPosto(Vec3 posizione);
    void RitornaAlPostoOriginale() { ScambiaPosto(posizioneIniziale); }

private:
    void OnStart() override { posizioneIniziale = Owner().Position(); }

    void PortaAllAltezza(float altezza);
};

/// One groove of the box.
class IncavoMatitaColorata : public Component {
public:
    /// From the left.
    int posizioneIncavo = 0;
    Handle<ControllerMatiteColorate> controller;
    Handle<MatitaColorata> matitaDiAppartenenza;
    /// None while it is the gap left for a held pencil.
    Handle<MatitaColorata> matitaSopraInQuestoMomento;

    bool IsMatitaInIncavo() const { return matitaSopraInQuestoMomento == matitaDiAppartenenza; }
};

}  // namespace Toys::Matite
