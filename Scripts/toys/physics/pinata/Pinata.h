#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/Shaker.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Pinata {

using namespace Engine;
using namespace MirvoFramework;

/// A wrapped sweet, thrown out when the pinata bursts.
class CaramellaPinata : public Component {
public:
    float potenzaEsplosione = 4;
    Handle<Transizione> transizione;
    std::vector<MaterialPtr> materialiDisponibili;
    std::vector<MeshPtr> meshDisponibili;
    Handle<MeshRenderer> meshRenderer;
    Handle<Body> myRigid;

    void Appari(Vec3 posizione);
    void Scompari();
    /// A wrapper of a random colour around a sweet of a random shape.
    void Colora();
};

/// A pinata on a rope: each blow stops the world for a moment and knocks it swinging, and after a
/// few it bursts into sweets. The reset brings it back in its next colour.
class Pinata : public Component {
public:
    Int2 intervalloVita{3, 6};
    float potenzaBastonata = 10;
    float potenzaTorque = 10;
    /// Real seconds that the world stands still after a blow.
    float tempoHit = 0.1f;
    float differenzaFovCamera = 2;
    float distanzaAttaccoCorda = 2;
    std::vector<Color> colori;
    MaterialPtr materialePinata;
    Handle<Object> puntoInizialeCorda, puntoFinaleCorda;
    Handle<Transizione> pulsanteResetta;
    Handle<PoolSystem> poolCaramelle;
    Handle<SphereCollider> myCollider;
    Handle<ParticleSystem> particellaEsplosione, particella;
    Handle<TrailRenderer> trail;
    /// How deep the trail is drawn: in front of the pinata.
    float zTraccia = -3.5f;
    Clips suoniBastonate, suonoBastonataFinale, suoniReset;
    Handle<Shaker> shakerTelecamera;
    Handle<Camera> telecamera;
    Handle<Body> myRigidbody;
    Handle<Object> meshPinata;

    int coloreAttuale = 0;
    int vitaPinata = 0;
    /// Empty until the pool has made them.
    std::vector<Handle<CaramellaPinata>> caramelle;
    bool isColpendo = false;
    bool isResettando = false;
    float fovInizialeCamera = 0, fovFinaleCamera = 0;
    Vec3 posizioneIniziale;

    void OnPress(Tocco& tocco);
    void OnEnter(Tocco& tocco);
    void OnPressTrigger(Tocco& tocco);
    void OnBeginDragTrigger(Tocco& tocco);
    void OnKeepTrigger(Tocco& tocco);
    void OnReleaseTrigger(Tocco& tocco);
    void PoolInizializzato();
    void Resetta();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    Vec3 Davanti(Vec3 punto) const;
    void Colpisci(Vec3 posizione, Vec3 direzione);
    Routine Colpo(Vec3 posizione, Vec3 direzione);
    Routine Reset();
    void Esplodi();
    void Colora();

    /// The full-screen surface's own record of the finger, which began wherever it did.
    int ditoTraccia = -1;
    Vec3 puntoTraccia, movimentoTraccia;
    Quat rotazioneIniziale;
};

}  // namespace Toys::Pinata
