#pragma once

#include "Engine/physics/Contact.h"

namespace Toys::PalleAppiccicose {

using namespace Engine;

/// Squashes a jelly ball along each blow and lets it quiver back into shape, by scaling its look,
/// a child of the ball. Still, it changes nothing.
class Tremolio : public ContactListener {
public:
    Handle<Object> aspetto;
    /// The share of its height that a blow squashes away for each unit of speed, and at most.
    float schiacciamentoPerVelocita = 0.025f;
    float schiacciamentoMassimo = 0.2f;
    /// Quivers a second, and how soon they die away: the share of the squash kept after a second.
    float frequenza = 4.5f;
    float restaDopoUnSecondo = 0.0004f;

private:
    void OnContactBegin(const Contact& urto) override;
    void OnFrame() override;
    /// The squash left of the last blow, before its quiver.
    float Corrente() const;

    /// Along the last blow, in the ball's own space.
    Vec3 asse = Axis::up;
    float ampiezza = 0;
    float tempo = 0;
};

}  // namespace Toys::PalleAppiccicose
