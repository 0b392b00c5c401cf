#pragma once

#include "Engine/physics/Collider.h"
#include "MirvoFramework/input/Touchable.h"

namespace Toys::Sapone {

using namespace MirvoFramework;

class ControllerSoapCut;

/// The knife: follows the finger, slowly while it cuts, and frees every cube that its blade meets.
class ColtelloSoapCut : public Component {
public:
    Handle<ControllerSoapCut> controller;
    /// The share of the way to the finger that it covers in a second, in the air and in the soap.
    float velocitaLerpNormale = 14;
    float velocitaLerpTagliando = 3;
    /// Seconds after a cut for which it stays slow.
    float tempoTagliando = 0.15f;
    /// How far it sinks for each layer: the height of a cube.
    float raggioQuadrotto = 0.5f;
    /// The level plane that it moves in.
    Handle<Touchable> touchable;
    /// At x = 10 and at x = -10.
    Quat rotazioneMassima, rotazioneMinima;
    Handle<BoxCollider> myCollider;
    /// Raised with each cube that has just been freed.
    Event<Body&> onTaglio;

    void OnKeep(Tocco& tocco);
    /// Lets it sink by a layer once it has been drawn back past the end of the bar.
    void PuoCambiareLivello() { canAbbassarsi = true; }
    /// Lays it at the far end of a new bar.
    void PosizionaColtello();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// The slant that goes with where the knife is across the bar.
    void Inclina();
    void AdattaLama(float deltaVelocita);
    void TagliaLungo(Vec3 spostamento);
    void Taglia(Body& quadrotto);
    float FineSaponetta() const;

    float velocitaLerp = 0;
    float timerTagliando = 0;
    bool canAbbassarsi = false;
    Vec3 posizioneIniziale;
    Vec3 posizioneFramePrecedente;
    float oldDeltaVelocita = 0;
};

}  // namespace Toys::Sapone
