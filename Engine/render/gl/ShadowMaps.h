#pragma once

#include "Engine/render/Light.h"
#include "Engine/render/gl/Painter.h"

namespace Engine::Gl {

/// Soft shadows for one filtered look-up a pixel. The casters' depth is turned into two moments of
/// its exponential, which unlike depth can be blurred ahead of time. A second, much wider blur of
/// the plain depth tells each pixel how much stands just in front of it, for the contact shade.
class ShadowMaps {
public:
    ShadowMaps();

    /// Whether the device can draw into and filter float textures.
    static bool IsSupported();

    /// How far to the side of a caster its shadow and contact shade can reach, in world units.
    static float BlurRadius(const Light& light);

    /// Redraws the maps if a caster or the light has changed, binds them, and fills in `frame`.
    void Update(const DrawList& list, const Light& light, FrameUniforms& frame);

private:
    void Redraw(const DrawList& list, const FrameUniforms& fromLight, float softness);

    std::shared_ptr<class DepthTexture> depth;
    RenderTexturePtr moments;
    RenderTexturePtr contact;
    uint64_t drawnHash = 0;
};

}  // namespace Engine::Gl
