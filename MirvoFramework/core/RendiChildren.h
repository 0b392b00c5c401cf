#pragma once

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Moves its object under another parent at the start, keeping its place in the world.
class RendiChildren : public Component {
public:
    /// None is the root of the scene.
    Handle<Object> parent;

private:
    void OnStart() override { Owner().SetParent(parent); }
};

}  // namespace MirvoFramework
