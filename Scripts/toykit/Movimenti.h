// Small components that keep an object moving, following or deforming.
#pragma once

#include "Engine/math/Curve.h"
#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace ToyKit {

using namespace Engine;

/// Moves back and forth between two points. The phase comes from the app's clock, so objects with
/// the same settings move in step.
class MuoviNuovo : public Component {
public:
    /// From the start to the end, when there is no `posizioneFinale`.
    Vec3 vettoreMovimento;
    /// Crossings a second; negative runs backwards.
    float velocita = 0;
    /// Ignores the time scale.
    bool timeIndipendent = true;
    /// The fraction of the way, which may overshoot.
    Curve curva = Curve::Smooth();
    /// Follows the two objects below as they move.
    bool aggiornaPosizioni = false;
    Handle<Object> posizioneFinale;
    /// None starts from the object's own position.
    Handle<Object> posizioneInizialeTrans;
    /// At the end of each crossing, if the scene has bound it.
    Event<> callbackAnimazione;

    MuoviNuovo() { curva.before = curva.after = Curve::Wrap::PingPong; }

    void AggiornaPosizioni();

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 posizioneIniziale;
    Vec3 posizioneFinaleVettore;
    double oldKeyframe = 0;
};

/// Sways about its starting position, once in 2 pi seconds.
class MuoviVelocita : public Component {
public:
    /// The reach on each axis is the product of these two.
    Vec3 velocita;
    float tempo = 1;

private:
    void OnStart() override { startPosition = Owner().Position(); }
    void OnFrame() override;

    Vec3 startPosition;
};

/// Keeps the local scale of another object.
class CopiaScala : public Component {
public:
    Handle<Object> target;

private:
    void OnFrame() override { Owner().SetLocalScale(target->LocalScale()); }
};

/// Makes another object trail after this one.
class SeguiDistanza : public Component {
public:
    Handle<Object> figlio;
    /// The share of the distance closed in a second; 10 follows closely.
    float velocita = 0;

private:
    void OnFrame() override;
};

/// Stretches an object as it moves up or right, and squashes it as it moves down or left.
class DeformaConVelocita : public Component {
public:
    Handle<Object> myTransform;
    /// The change of scale for each unit moved in one physics step.
    float modificatore = 1;
    float dimensioneRelativaMinima = 0.3f;
    float scalaMassimaRelativa = 2;
    /// Lets each direction of movement deform the other axis.
    bool cambiaAssi = false;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Vec3 posizioneOld;
    float scalaIniziale = 1;
};

}  // namespace ToyKit
