/*
 * Registers joints with the simulation of their dimensions while they are enabled, and measures
 * how far one has turned from its rest rotation.
 */
#include "Engine/physics/Joint.h"

#include "Engine/physics/Simulation.h"

namespace Engine {

void Joint::OnEnable() {
    Simulation::Of(dimensions).Add(*this);
}

void Joint::OnDisable() {
    if (*live) Simulation::Of(dimensions).Remove(**live);
}

void Joint::Connect(Handle<BodyBase> body, std::optional<Vec3> otherAnchor) {
    connected = body;
    tiedToWorld = !body;
    connectedAnchor = otherAnchor;
    // A rest rotation taken with the old partner means nothing for the new one; until it is set
    // again, TurnAbout gives 0.
    rest.reset();
}

float Joint::TurnAbout(Vec3 axis) const {
    if (!rest) return 0;
    const auto rotationOf = [this](const Object& object) {
        const Pose pose{{}, object.Rotation()};
        return dimensions == Dimensions::Two ? Euler(0, 0, Degrees(pose.Heading())) : pose.rotation;
    };
    const Quat atRest = (connected ? rotationOf(connected->Owner()) : Quat()) * *rest;
    const Quat turn = Inverse(atRest) * rotationOf(Owner());
    // The wrap is needed because a quaternion and its negative mean the same turn: 90 degrees can
    // come out as -270 before it.
    return DeltaAngle(0, Degrees(2 * std::atan2(Dot(Vec3(turn.x, turn.y, turn.z), axis), turn.w)));
}

}  // namespace Engine
