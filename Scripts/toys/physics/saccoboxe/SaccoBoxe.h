#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::SaccoBoxe {

using namespace Engine;
using namespace MirvoFramework;

/// A heavy bag on a chain: every punch swings it, with a thud, a puff, a jolt of the view and a
/// moment in which the world stands still, and the count of punches goes up.
class SaccoBoxe : public Component {
public:
    /// What shakes with a punch: the camera's parent.
    Handle<Object> telecamera;
    /// Seconds between punches.
    float tempoTraColpi = 0.25f;
    /// Real seconds that the world stands still after a punch.
    float tempoHit = 0.06f;
    float potenzaPugno = 100;
    Handle<Body> asta, astaX, astaNuova;
    /// The fastest the bag may turn, in radians a second; a punch keeps its direction under it.
    float velocitaAngolareMassima = 30;
    Handle<Object> centroSacco;
    Handle<Object> particellaTransform;
    Handle<ParticleSystem> particellaTransformSystem;
    Clips suonoPugno;
    float volume = 1;
    Handle<UiText> scrittaPugni;

    float timerColpi = 0;
    bool canHit = true;
    Vec3 previousToccoPosition{-1};
    int numPugni = 0;
    bool isHit = false;

    void Colpito(Tocco& tocco);
    void ColpitoSwipe(Tocco& tocco);
    void ColpitoDestra(Tocco& tocco);
    void ColpitoDestraSwipe(Tocco& tocco);
    void ColpitoSinistra(Tocco& tocco);
    void ColpitoSinistraSwipe(Tocco& tocco);
    void ColpitoCentro(Tocco& tocco);
    void Resetta() { canHit = true; }

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Gira(Body& corpo, Vec3 cambio);
    void Torce(Body& corpo, Vec3 coppia);
    void ColpoSfx(const Tocco& tocco);
    Routine Hit();
};

}  // namespace Toys::SaccoBoxe
