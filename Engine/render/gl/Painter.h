// Turns draw lists into OpenGL calls.
#pragma once

#include "Engine/render/DrawList.h"
#include "Engine/render/gl/Program.h"

namespace Engine::Gl {

/// Which picture a list is painted for.
enum class Purpose {
    Scene,
    /// A scene whose shadow maps are bound.
    ShadowedScene,
    /// No depth; everything in its sorting order.
    Overlay,
    /// Depth only, of the casters.
    ShadowMap,
};

/// Adds all that decides how the entry looks; an animated one is different in every frame.
void AddToHash(Hash& hash, const DrawList::Entry& entry, const DrawList& list);
/// The same but for the draw's matrix and the clock.
void AddAllButPoseToHash(Hash& hash, const DrawList::Entry& entry, const DrawList& list);

void BindTarget(GLuint framebuffer, Int2 size);
/// Keeps the clears, paints and copies that follow inside some pixels; none lifts the limit.
void LimitTo(std::optional<Rect> pixels);
/// Clears depth and stencil, and the colour if one is given.
void Clear(std::optional<Color> color);
/// Sorts, batches and draws into the bound target.
void Paint(const DrawList& list, const FrameUniforms& frame, Purpose purpose);
/// Covers the bound target with a pass material.
void RunPass(const Material& material);
Image ReadPixels(GLuint framebuffer, Int2 size);

}  // namespace Engine::Gl
