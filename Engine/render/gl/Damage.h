#pragma once

#include <vector>

#include "Engine/render/DrawList.h"
#include "Engine/render/Light.h"
#include "Engine/render/gl/Steady.h"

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
    /// For each draw of a list, how it looks: the same while it moves by less than can be seen,
    /// and changed with the clock if its shader is; and how it looks to the light, the same while
    /// it moves by less than a texel of the shadow maps.
    struct Looks {
        std::vector<uint64_t> onScreen;
        std::vector<uint64_t> toLight;
    };

    /// Notes what one camera or the overlay draws in this frame; `shadows` is null if it has none.
    /// A draw that moved by less than can be seen since it was last drawn is put back where it was.
    Looks Add(DrawList& list, const Light* shadows);
    /// Ends the frame and gives the pixels to draw again, if any. A change of `setting`, a hash of
    /// all that affects every pixel, damages everything.
    std::optional<Rect> Finish(uint64_t setting, Int2 screenSize);

    /// Whether all that `Finish` found to differ moved slowly, or changed only with the clock of
    /// its shader: a picture that changes so gently looks the same drawn every other frame.
    bool IsGentle() const { return gentle; }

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
        /// Moved by no more than `gentleMotion` since the last frame.
        bool gentle = false;
        /// All of the draw but its pose, which a draw that has only moved keeps.
        uint64_t alike = 0;
        /// For a caster, how it looks to the light.
        uint64_t toLight = 0;
    };

    /// Where the draw is, and its shadow unless `shadowKept`.
    static Rect ReachOf(const Mark& mark, const std::vector<Receivers>& receivers,
                        bool shadowKept = false);

    /// A draw that moves by less than this, in pixels, is taken to stand still. Its edges shift
    /// by less than the distance between the samples of a pixel.
    static constexpr float unseenMotion = 1.0f / 8;
    /// Slower than this, in pixels a frame, a motion looks as smooth at half the frame rate.
    static constexpr float gentleMotion = 1.0f / 2;

    SteadyPoses onScreen;
    SteadyPoses toLight;
    std::vector<Mark> marks;
    std::vector<Mark> lastMarks;
    std::vector<Receivers> receivers;
    std::vector<Receivers> lastReceivers;
    uint64_t lastSetting = 0;
    bool gentle = false;
};

}  // namespace Engine::Gl
