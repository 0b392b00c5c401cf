#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::BruciaLettera {

/// Holds a flame under the finger, and brings the next letter when this one has burnt away.
class ControllerFire : public Component {
public:
    /// The mean brightness of the mask, 0..1, at which the paper counts as burnt.
    float sogliaBruciato = 0.99f;
    /// Seconds between two looks at the mask.
    float sogliaControlloBruciato = 2;

    Handle<Object> carta;
    Handle<Object> fiamma;
    /// The fire that is left behind, the flame itself, and the smoke.
    Handle<ParticleSystem> particelle, particelleFiammella, particelleFumo;
    /// Any other fire whose first particle is drawn once, unseen, while the toy opens.
    std::vector<Handle<ParticleSystem>> altreParticelle;
    /// The brushes: a dot under the flame, and a stroke that joins its places.
    Handle<SpriteRenderer> spriteDisegnaFuoco;
    Handle<TrailRenderer> trailBruciacchiato;
    Handle<SpriteRenderer> halo;
    Handle<Touchable> touchable;
    /// A brush that marks as burnt whatever lies outside the sheet's outline.
    Handle<SpriteRenderer> maschera;
    /// One entry for each letter, in all three.
    std::vector<TexturePtr> spriteLettere;
    std::vector<Sprite> spriteMaschere;
    std::vector<Vec4> tilingOffset;
    /// All three are given the mask; the fire burns only where it finds paper.
    MaterialPtr materialeCarta, materialeOmbraCarta, materialeFuoco;
    Handle<CameraDrawTexture> scriptCheDisegna;
    Clips suoniAccensione, suoniSpegnimento, suoniBruciato, suoniFoglio;

    int numeroLettera = 0;
    bool isResetting = false;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnDrag(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    bool IsAccesa() const { return halo->IsEnabled(); }
    void CancellaTela() { scriptCheDisegna->Resetta(); }
    /// Logs how much has burnt.
    void PercentualeNero();

private:
    void OnStart() override;
    void OnFrame() override;

    void ApplicaLettera();
    void Accendi();
    void Spegni();
    void SetFuoco(bool acceso);
    void ControllaBruciato();
    Routine ResetCoroutine();
    Routine PreparaFuoco();

    float emissioneParticelleIniziale = 0;
    float emissioneParticelleInizialeFiammella = 0;
    float emissioneParticelleInizialeFumo = 0;
    float timerBruciato = 0;
    RoutineHandle accensione;
};

}  // namespace Toys::BruciaLettera
