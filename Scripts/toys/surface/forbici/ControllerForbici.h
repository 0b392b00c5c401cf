#pragma once

#include "Engine/animation/SpringBones.h"
#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/Tween.h"
#include "Scripts/toys/surface/forbici/Capello.h"

namespace Toys::Forbici {

using namespace MirvoFramework;

/// A pair of scissors that cuts a row of strands one by one, and a finger that combs them. A press
/// closes the blades and a release opens them and moves on to the next whole strand; once every
/// strand is cut, the hair grows back.
class ControllerForbici : public Component {
public:
    /// Seconds of the blades' closing and opening, and of the move to the next strand.
    float velocitaChiusura = 0.08f;
    float velocitaApertura = 0.15f;
    float velocitaMovimento = 0.3f;
    /// The share of the remaining way that the combing finger covers in a second.
    float velocitaLerpDito = 20;
    Curve curvaChiusura, curvaApertura;

    Handle<Object> contenitoreCapelli;
    Handle<Object> dito;
    /// Keeps the strands out of the finger's way, while it is down.
    Handle<SpringBoneCollider> ditoCollider;
    /// In the order in which they are cut.
    std::vector<Handle<Capello>> capelli;
    /// The whole pair, moved along x, and its two blades, turned.
    Handle<Object> forbici, forbiceSu, forbiceGiu;
    /// Cuts what it meets; active exactly while taps are taken.
    Handle<Object> colliderForbice;
    Clips suoniForbiciAperte, suoniForbiciChiuse;
    /// Whose world rotations are the blades' closed and open rotations.
    Handle<Object> rotazioneForbiceSuChiusa, rotazioneForbiceSuAperta;
    Handle<Object> rotazioneForbiceGiuChiusa, rotazioneForbiceGiuAperta;

    /// Presses and releases are taken.
    bool canTap = false;
    /// An accepted press waits for its release.
    bool premuto = false;
    TweenHandle tweenMovimento;

    void PrendiCapelli() { capelli = contenitoreCapelli->GetAllInChildren<Capello>(Search::All); }

    void OnPress();
    void OnRelease();
    void OnPressDito(Tocco& tocco);
    void OnKeepDito(Tocco& tocco);
    void OnReleaseDito(Tocco&) { ditoCollider->SetEnabled(false); }
    void SetOssaElasticheUpdateRate(float rate);
    void SetOssaElasticheDistanceRate(float distanza);

private:
    void OnStart() override { Run(Inizio()); }
    Routine Inizio();
    void SetCanTap(bool valore);
    void Ruota(Handle<Object> lama, Handle<Object> verso, float tempo, const Curve& curva);
    Handle<Capello> TrovaPrimoCapelloNonTagliato() const;
    Routine Ricresci();
};

}  // namespace Toys::Forbici
