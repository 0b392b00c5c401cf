#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Draggable.h"

namespace Toys::Cuori {

using namespace Engine;
using namespace MirvoFramework;

class ControllerHeartbreaker;
class CuoreHeartbreaker;

/// One half of a broken heart, which fingers slide about the tray.
class PezzoCuoreSpezzato : public Component {
public:
    Handle<Body> rigid;
    Handle<Draggable> draggable;
    Handle<Touchable> touchable;
    Handle<MeshCollider> meshCollider;
    Handle<MeshRenderer> meshRenderer;

    /// Lets go of every finger at once and hands the half over to tweens.
    void Disabilita();
    /// Gives it back to the fingers and the world, at full size.
    void Abilita();
};

/// The volume round a half that feels its partner come near.
class CuoreSpezzatoTrigger : public ContactListener {
public:
    Handle<CuoreHeartbreaker> cuore;

private:
    void OnOverlapBegin(Collider& altro) override;
};

/// Two halves that glide together into one heart when they touch, burst with a sound and vanish.
class CuoreHeartbreaker : public Component {
public:
    Handle<ControllerHeartbreaker> controller;
    Handle<PezzoCuoreSpezzato> pezzo1, pezzo2;
    Handle<CuoreSpezzatoTrigger> triggerPezzo1, triggerPezzo2;
    /// Dark patches under the halves, where they press on the felt.
    Handle<Object> ombraPezzo1, ombraPezzo2;
    /// Seconds that the halves take to glide together; about 0.3.
    float velocitaAnimazione = 0.3f;
    Curve curvaAnimazione = Curve::Smooth();
    Handle<ParticleSystem> particelle;
    ClipPtr suono;
    /// From the start of a join until the next reset.
    bool isJoining = false;

    /// Does nothing while a join is under way.
    void UnisciCuore();
    void Resetta();

private:
    Routine UnisciCoroutine();
};

}  // namespace Toys::Cuori
