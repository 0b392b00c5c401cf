/*
 * Counts what is alive in the engine by kind, so that two moments can be compared and the
 * leftovers put into words.
 */
#include "tools/play/Census.h"

#include <fmt/core.h>

#include "Engine/animation/Animate.h"
#include "Engine/audio/Audio.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Scene.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Headless {

using namespace Engine;

Census Census::Take() {
    // The 3D and 2D worlds count separately and are summed below.
    const PhysicsCounts solid = Physics::Counts(), flat = Physics2D::Counts();
    return {{
        {"objects", Scene::ObjectCount()},
        {"bodies", solid.bodies + flat.bodies},
        {"colliders", solid.colliders + flat.colliders},
        {"joints", solid.joints + flat.joints},
        {"routines", Scene::RoutineCount()},
        {"tweens", Animate::RunningCount() + MirvoFramework::MirvoTween::TweenAttivi()},
        {"sounds", Audio::SoundsPlaying()},
    }};
}

Census Census::Excess(const Census& before) const {
    Census excess;
    for (const auto& [kind, count] : *this) {
        // With 5 objects before and 7 now, the excess is 2; a kind that fell or stayed level is
        // left out. `at` throws if `before` lacks the kind, so both sides should come from Take.
        if (count > before.at(kind)) excess[kind] = count - before.at(kind);
    }
    return excess;
}

std::string Census::Describe() const {
    std::string text;
    for (const auto& [kind, count] : *this) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, kind);
    }
    return text;
}

}  // namespace Headless
