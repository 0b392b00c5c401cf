#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/tween/Tween.h"

namespace Toys::Popcorn {

using namespace Engine;
using namespace MirvoFramework;

/// One kernel on a cob: it hides when it pops and lets its popcorn hop up and away.
class ChiccoMais : public Component {
public:
    /// Inactive until the kernel pops.
    Handle<Object> popCorn;
    Handle<MeshRenderer> meshRenderer;
    Handle<SpriteRenderer> popCornSpriteRenderer;
    Handle<SphereCollider> sphereCollider;
    /// One is picked for each cob.
    std::vector<Sprite> spritePopCorn;
    /// World units; usually 2 and 5.
    float altezzaScoppioPopCorn = 2;
    float distanzaScoppioPopCorn = 5;

    CurvaBezier curvaBezier;
    TweenHandle tweenPopCorn, tweenRotazionePopCorn, tweenScomparsaPopCorn, tweenComparsaPopCorn;

    /// Makes the kernel whole again and lays out its popcorn's flight.
    void Inizializza();
    void Esplodi();
};

/// A cob: its husk, its kernels and its touch source.
class Pannocchia : public Component {
public:
    Handle<Object> foglie;
    Handle<Touchable> touchable;
    std::vector<Handle<ChiccoMais>> chicchi;

    /// Peels the husk away and readies every kernel.
    void Inizializza();
    /// Takes every kernel below the cob.
    void PrendiChicchiIniziali();
};

class ControllerPannocchia;

/// The volume that follows the finger over the cob and pops what it meets.
class TriggerPannocchia : public ContactListener {
public:
    Handle<ControllerPannocchia> controllerPannocchia;
    Clips suonoPopCorn;

private:
    void OnOverlapBegin(Collider& other) override;
};

/// A corn cob whose kernels pop into popcorn where the finger rubs; a cleared cob slides away and a
/// fresh one slides in, and the cobs cleared in this visit are counted.
class ControllerPannocchia : public Component {
public:
    Handle<Object> triggerPannocchia;
    Handle<Pannocchia> scriptPannocchiaAttiva;
    Handle<Object> pannocchiaOriginale;
    Handle<Object> containerPannocchie;
    /// The kernels on one cob.
    int chicchiIniziali = 0;
    Handle<UiText> scrittaPunteggio;
    Handle<Touchable> touchableSfondo;
    /// For laying a row of kernels while the scene is built.
    Handle<Object> prefabPopCorn, containerPopCorn, posizioneIniziale, posizioneFinale;
    /// World units between two kernels of a row.
    float spessoreChicco = 0.5f;
    /// The husk rustling away, and a cleared cob sliding off.
    Clips suonoFoglie, suonoCambio;

    /// The first cob as it was, asleep: what later cobs are copied from.
    Handle<Object> prefabPannocchia;
    Handle<Object> pannocchiaAttiva;
    int pannocchieScoppiate = 0;
    int chicchiScoppiati = 0;
    bool canTap = false;
    bool isCambiandoPannocchia = false;

    /// The touch handlers of the cob and of the background. A finger that slides from one to the
    /// other keeps rubbing: the volume is off only once the finger is on neither.
    void EntraTrigger(Tocco& tocco);
    void MuoviTrigger(Tocco& tocco);
    void EsciTrigger(Tocco& tocco);
    void RilasciaTrigger(Tocco& tocco);
    void AumentaPunteggio();
    void SetCanTap(bool valore);
    /// Off, the volume waits far below the view: a volume that lands where it is switched on
    /// would not notice what it lands on, and one that moves there does.
    bool IsTriggerAcceso() const;
    static constexpr Vec3 parcheggio{0, -60, 0};

    /// Lays a straight row of kernels from `posizioneIniziale` towards `posizioneFinale`.
    std::vector<Handle<Object>> CreaFilaPopCorn();
    void PrendiChicchiIniziali();

private:
    void OnStart() override;
    Routine Inizia();
    Routine CambiaPannocchia();
    void SpegniTrigger();

    /// The objects of the touch sources that the finger is on now.
    std::vector<Handle<Object>> superficiSotto;
    /// Presses so far, so that a lift switches the volume off only if no press has come since.
    int tocchiIniziati = 0;
    /// The finger landed on the cob or the background, and has not lifted.
    bool ditoPremuto = false;
};

}  // namespace Toys::Popcorn
