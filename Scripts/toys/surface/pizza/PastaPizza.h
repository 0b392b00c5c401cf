#pragma once

#include "Engine/audio/Clip.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Pizza {

using namespace MirvoFramework;

class ControllerPizza;

/// The dough's skeleton: a ring of bones that a finger pushes outwards, and a middle one that sinks
/// as they go. Lengths are in world units.
class PastaPizza : public Component {
public:
    /// Bones farther than this from the finger are not pushed.
    float raggioInfluenzaMassimo = 1;
    /// At 60 a bone keeps up with the finger.
    float potenzaStesuraPasta = 1;
    /// The spread above which the dough counts as ready.
    float sogliaStesuraPastaCorretta = 0.8f;
    float scalaFinaleOssoInMezzo = 3;
    /// In one frame at 60 Hz.
    float movimentoMassimoOsso = 1;
    /// Near 3: the spread never exceeds 1 - 0.25 / this.
    float raggioMassimoOssa = 0;
    Clips suoniPasta;
    Handle<Object> posizioneOssoInMezzoFinale;
    Handle<Object> posizioneOssoInMezzoIniziale;
    Handle<ControllerPizza> controller;
    Handle<Object> ossoInMezzo;
    /// The up axis of each points away from the centre.
    std::vector<Handle<Object>> listaOssaRadiali;

    /// 0 for the tightest ball, towards 1 for a full base.
    float stesuraPasta = 0;

    void Inizializza();
    void OnKeep(Tocco& tocco);

private:
    void OnFrame() override;

    float raggioMinimoOssa = 0;
    float altezzaOsso = 0;
};

}  // namespace Toys::Pizza
