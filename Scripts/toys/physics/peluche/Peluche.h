#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Peluche {

using namespace Engine;
using namespace MirvoFramework;

/// A plush bear: it hops now and then while it sits on the floor, blinks, opens its mouth while it
/// is held, buzzes while it is dragged and squeaks when it is thrown hard.
class Peluche : public Component {
public:
    enum class TipoOrso { Bruno, Panda, Polare };

    TipoOrso orso = TipoOrso::Bruno;
    /// Upward speed that a hop adds.
    float potenzaSalto = 3;
    /// Strength of a hop's random twist.
    float potenzaTorque = 1;
    Handle<Body> myRigid;
    /// Seconds on the floor between hops.
    float sogliaTempoSalto = 3;
    /// Seconds between blinks; it drifts after every blink, but never below `sogliaOcchiMinima`.
    float sogliaOcchi = 3;
    float sogliaOcchiMinima = 0.6f;
    /// Release speed above which the bear squeaks.
    float velocitaLancioSuono = 3;
    float volumeSqueak = 0.9f;
    LayerMask layerMaskPavimento = 0;
    Handle<Draggable> draggable;
    Handle<MeshRenderer> meshOrso, orecchie, occhi, bocca;
    Handle<Object> visoBruno, visoPanda;
    MaterialPtr occhiAperti, occhiChiusi, boccaAperta, boccaChiusa;
    MaterialPtr orecchiePanda, peliOrecchiePanda;
    MaterialPtr peliBruno, pelleBruno, peliPanda, pellePanda;
    Clips suoniPanda;
    /// The soft gasp of being picked up, and the puff of a hop.
    Clips suoniPresa, suoniSalto;
    /// A new look.
    Clips suoniCambio;
    /// What is drawn, which gives a little jump at each change of look.
    Handle<Object> modello;

    float timerSalto = 0;
    float timerOcchi = 0;
    bool preso = false;

    void OnPress(Tocco&);
    void OnDrag(Tocco&);
    void OnRelease(Tocco&);
    void CambiaColore();
    void ImpostaOrso();
    Routine SbattiPalpebre();
    void SogliaSalto();
    float GetPitch() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void Salta();
    void Occhi(bool aperti);
    void Bocca(bool aperta);
};

}  // namespace Toys::Peluche
