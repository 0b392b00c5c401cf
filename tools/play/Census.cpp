#include "tools/play/Census.h"

#include <fmt/core.h>

#include "Engine/animation/Animate.h"
#include "Engine/audio/Audio.h"
#include "Engine/scene/Scene.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Headless {

using namespace Engine;

Census Census::Take() {
    return {{
        {"objects", Scene::ObjectCount()},
        {"routines", Scene::RoutineCount()},
        {"tweens", Animate::RunningCount() + MirvoFramework::MirvoTween::TweenAttivi()},
        {"sounds", Audio::SoundsPlaying()},
    }};
}

Census Census::Excess(const Census& before) const {
    Census excess;
    for (const auto& [kind, count] : *this) {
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
