#pragma once

#include <vector>

#include "Engine/render/DrawList.h"
#include "Engine/render/Light.h"

namespace Engine::Gl {

/// Covers nothing, so that a union with it is the other rectangle.
inline const Rect nowhere{Vec2(infinity), Vec2(-infinity)};

inline Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool IsEmpty(const Rect& rect) {
    return rect.min.x > rect.max.x || rect.min.y > rect.max.y;
}

/// Finds the part of the screen that differs from the last frame. In most toys a finger moves one
/// small thing on a still table, and the rest of the picture can stay as it is.
class Damage {
public:
    /// Notes what one camera or the overlay draws in this frame; `shadows` is null if it has none.
    void Add(const DrawList& list, const Light* shadows);
    /// Ends the frame and gives the pixels to draw again, if any. A change of `setting`, a hash of
    /// all that affects every pixel, damages everything.
    std::optional<Rect> Finish(uint64_t setting, Int2 screenSize);

    /// Hides the draws that cannot touch `region`; they still cast their shadows.
    static void Cull(DrawList& list, const Rect& region);

private:
    /// What the shadows of one list's casters can fall on.
    struct Receivers {
        std::vector<Bounds> boxes;
        Vec3 direction;
        float blur;
        Mat4 toClip;
    };
    /// How one draw looks, and where it reaches, in -1..1 of the screen. A caster's shadow is
    /// found only if the draw changes, since that takes a look at every receiver.
    struct Mark {
        uint64_t look;
        Rect reach;
        Bounds box = {};
        /// Into the frame's `receivers`, for a caster; otherwise -1.
        int casting = -1;
    };

    static Rect ReachOf(const Mark& mark, const std::vector<Receivers>& receivers);

    std::vector<Mark> marks;
    std::vector<Mark> lastMarks;
    std::vector<Receivers> receivers;
    std::vector<Receivers> lastReceivers;
    uint64_t lastSetting = 0;
};

}  // namespace Engine::Gl
