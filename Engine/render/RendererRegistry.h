#pragma once

#include "Engine/render/Renderer.h"

namespace Engine {

/// Knows the live renderers and which of them are in view. Private to the renderer.
class RendererRegistry {
public:
    /// In the order in which they were enabled; good until the scene next changes.
    static const std::vector<Renderer*>& Live();
    static void MarkSeen(Renderer& renderer) { renderer.presence->seen = true; }
    /// Turns the marks of this frame into visibility, and raises the events of those that changed.
    static void PublishVisibility();
};

}  // namespace Engine
