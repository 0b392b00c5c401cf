#pragma once

#include "Engine/animation/SpringBones.h"
#include "Engine/audio/Clip.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Pizza {

using namespace MirvoFramework;

/// The toppings stage: five bowls that slide in and out, and the ladle that spreads the sauce.
class CondimentiPizza : public Component {
public:
    /// The share of the way to the finger that the ladle covers in a second.
    float velocitaLerpIngredienti = 10;
    /// How fast the ladle tilts; from 6 up it does so within a frame.
    float velocitaRotazioneCucchiaio = 10;
    /// Toppings this near to `centroPizza` go into the oven.
    float raggioPizza = 3;
    /// Drops a second at full tilt.
    float emissioneMassimaSugo = 30;
    /// Seconds that the bowls take to slide in or out.
    float velocitaEntrataCondimenti = 0;
    ClipPtr suonoSlide;
    Clips suoniSugo;

    Handle<Object> cucchiaio;
    Handle<Object> meshCucchiaio;
    Handle<Object> rotazioneCucchiaioDestra;
    Handle<Object> rotazioneCucchiaioSinistra;
    Handle<ParticleSystem> particelleSugoSinistra;
    Handle<ParticleSystem> particelleSugoDestra;
    Handle<Object> centroPizza;

    Handle<Object> ciotolaOlive, ciotolaFunghetti, ciotolaSalame, ciotolaSugo, ciotolaMozzarella;
    Handle<Object> posizioneFinaleCiotolaOlive, posizioneFinaleCiotolaFunghetti,
        posizioneFinaleCiotolaSalame, posizioneFinaleCiotolaSugo, posizioneFinaleCiotolaMozzarella;
    std::vector<Handle<Body>> rigidbodiesCondimenti;
    std::vector<Handle<SpringBones>> ossaElastiche;
    /// The ladle moves at its height.
    Handle<Object> triggerKeep;
    Handle<TrailRenderer> pennelloSugo;

    void OnPressCiotolaSugo(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease();

    void EntraCondimenti();
    void EsciCondimenti();
    void BloccaRigidbody(const std::vector<Handle<Body>>& rigidbodies, bool blocca);
    void BloccaOssaElastiche(bool blocca);
    std::vector<Handle<Body>> PrendiRigidbodySullaPizza() const;

private:
    struct Corsa {
        Handle<Object> ciotola;
        Handle<Object> posizioneFinale;
        Vec3 posizioneIniziale = ciotola->Position();
    };

    void OnStart() override;
    void OnFrame() override;

    Vec3 PuntoSottoAlDito(const Tocco& tocco) const;

    std::vector<Corsa> corse;
    /// From -1 for `rotazioneCucchiaioDestra` to 1 for `rotazioneCucchiaioSinistra`.
    float rotazioneCucchiaio = 0;
    bool isSpargendoSugo = false;
    Vec3 ultimoPunto;
};

}  // namespace Toys::Pizza
