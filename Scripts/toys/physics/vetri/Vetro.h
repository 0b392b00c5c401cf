#pragma once

#include "Engine/physics/Contact.h"
#include "Engine/scene/Event.h"
#include "Scripts/toykit/RompiMesh.h"

namespace Toys::Vetri {

using namespace Engine;

/// A glass or a bottle that shatters when something strikes it hard enough: its pieces burst away
/// from the blow, and what struck it flies on, slowed.
class Vetro : public ContactListener {
public:
    /// On the parent of the whole and the pieces.
    Handle<ToyKit::RompiMesh> rompi;
    /// The least speed that breaks it; about 3.
    float sogliaRottura = 3;
    /// The speed at which pieces fly from the blow, at least and at most.
    Vec2 velocitaSchegge{2.5f, 6};
    /// The share of its speed that the striker keeps.
    float trattenuta = 0.35f;
    Event<> onRotto;

    bool isRotto = false;

private:
    void OnContactBegin(const Contact& urto) override;
};

}  // namespace Toys::Vetri
