#pragma once

#include "Engine/scene/Object.h"
#include "Scripts/toys/physics/common/ForzeInclinazione.h"

namespace Toys::PalleBiliardo {

/// A table of balls, made at random places when the toy opens, that roll as the device tilts and
/// fly about when it is shaken.
class PalleBiliardo : public Component, public ForzeInclinazione {
public:
    int numPalle = 0;
    /// One ball with a 2D body, which is kept hidden: the balls are copies of it.
    Handle<Object> pallaPrefab;
    /// Made at start, in order.
    std::vector<Handle<Object>> palle;
    /// The balls' bodies, in the order of `palle`.
    std::vector<Handle<Body2D>> palleRigid;

private:
    void OnStart() override;
    void OnFrame() override { ScuotiSeAgitato(palleRigid); }
    void OnPhysicsStep() override { InclinaConForza(palleRigid); }
};

}  // namespace Toys::PalleBiliardo
