#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toys/surface/pizza/CondimentiPizza.h"
#include "Scripts/toys/surface/pizza/PastaPizza.h"

namespace Toys::Pizza {

/// The shader property that runs from 0 for raw to 1 for baked.
inline constexpr std::string_view proprietaCottura = "_Cottura";

/// Makes one pizza a visit: the dough is spread, then topped, then baked and shown off.
class ControllerPizza : public Component {
public:
    enum class Modalita { Impasta, Condisci, Inforna, Gusta };

    Modalita modalitaCorrente = Modalita::Impasta;
    Handle<PastaPizza> scriptPastaPizza;
    Handle<Transizione> bottoneFineImpasto;
    Handle<Object> triggerImpasto;
    MaterialPtr materialePizza;

    Handle<CondimentiPizza> scriptCondimenti;
    Handle<Transizione> bottoneFineCondimento;
    Handle<Transizione> bottoneShare;
    Handle<Object> triggerCondimenti;
    Handle<SphereCollider> triggerSugo;

    /// The pizza with its peel.
    Handle<Object> bloccoPizza;
    /// Seconds that the slide into the oven takes.
    float velocitaInfornata = 1;
    Handle<Object> posizioneFinaleBloccoPizza;
    /// Seconds that the camera takes to turn.
    float velocitaMovimentoCamera = 1;
    /// Seconds.
    float tempoDiCottura = 5;
    /// Turned as `pernoCamera` is when it faces the oven.
    Handle<Object> posizioneCameraInforna;
    Handle<Object> pernoCamera;
    Handle<ParticleSystem> particelleFumo;
    ClipPtr suonoSlide;
    Handle<SoundSource> suonoFuoco;

    /// False at first and while the stage changes.
    bool canTap = false;

    void InizializzaSplatMap(const RenderTexturePtr& splatmap);
    void PremiBottoneFineImpasto();
    void PremiBottoneFineCondimenti();
    void PremiBottoneShare();

private:
    void OnStart() override;
    void OnFrame() override;

    void CambiaModalita(Modalita nuova, Transizione& bottonePremuto);
    Routine FineImpasto();
    Routine Inforna();
    void Scivola(Vec3 posizione, Quat visuale, float pitch);

    Quat posizioneCameraDefault;
    Vec3 posizioneInizialeBloccoPizza;
};

}  // namespace Toys::Pizza
