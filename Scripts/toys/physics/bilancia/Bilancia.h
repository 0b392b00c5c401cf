#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Collider2D.h"

namespace Toys::Bilancia {

using namespace Engine;

/// A kitchen scale that weighs fingers: while a finger rests on its plate the dial turns 45 degrees
/// for every finger on the screen. It reads the device's touches itself.
class Bilancia : public Component {
public:
    /// The plate, as the screen's fingers find it.
    Handle<Collider2D> myCollider2D;
    /// The fingers that the dial shows, 0 to 7.
    int tocchi = 0;
    /// Turned about its local z.
    Handle<Object> ruota;
    /// Degrees: the dial's target and where it stands now.
    float desiredZ = 0;
    float realZ = 0;
    /// The share of the way to its target that the dial goes a second; about 8.
    float velocita = 8;
    /// A finger landing on the plate or leaving it.
    Clips suono;

    /// Degrees of dial for each finger.
    static constexpr float gradiPerDito = 45;
    /// More fingers than this set the dial back to 0.
    static constexpr int ditaMassime = 7;

private:
    void OnFrame() override;
    bool IsSulPiatto(Vec2 punto) const;
};

}  // namespace Toys::Bilancia
