#pragma once

#include <unordered_map>

#include "Engine/render/Light.h"
#include "Engine/render/gl/Damage.h"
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

    /// The side of a texel of the depth maps, in world units.
    static float TexelSize(const Light& light);

    /// Redraws the maps if a caster or the light has changed, binds them, and fills in `frame`.
    /// `looks` tells, for each draw, how it looks to the light; if it is empty, every change of
    /// pose counts.
    void Update(const DrawList& list, const Light& light, FrameUniforms& frame,
                const std::vector<uint64_t>& looks = {});

private:
    /// Redraws the maps made from the depth maps where they have `changed`, from 0 to 1.
    void Redraw(float softness, const Rect& changed);
    /// Draws into `target` only the casters that `chosen` picks out of `list`, over what it holds
    /// unless it is cleared.
    static void DrawDepth(class DepthTexture& target, const DrawList& list,
                          const std::vector<bool>& chosen, const FrameUniforms& fromLight,
                          bool clear);

    /// Casters that have stood still for a while are drawn into a depth map of their own, to
    /// which those that come to rest are added and where one that moves again is taken out; each
    /// redraw draws only those that move.
    std::shared_ptr<class DepthTexture> settledDepth;
    std::shared_ptr<class DepthTexture> movingDepth;
    /// The moments, as they come from depth, blurred across, and blurred both ways; and so the
    /// contact map.
    RenderTexturePtr unblurred;
    RenderTexturePtr across;
    RenderTexturePtr moments;
    RenderTexturePtr contactUnblurred;
    RenderTexturePtr contactAcross;
    RenderTexturePtr contact;
    /// Where the casters that were moving lay on the maps, from 0 to 1; empty if none were.
    Rect lastMoved = nowhere;
    /// For each caster's look: in how many frames in a row it has been seen.
    std::unordered_map<uint64_t, int> standing;
    /// The looks of the casters in the settled map, in order, and the light's view that drew it.
    std::vector<uint64_t> settledLooks;
    /// Where each of them lies on the maps, from 0 to 1.
    std::unordered_map<uint64_t, Rect> settledPlaces;
    uint64_t settledView = 0;
    uint64_t drawnHash = 0;
};

}  // namespace Engine::Gl
