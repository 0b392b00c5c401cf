#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "Engine/math/Geometry.h"

namespace Engine::Gl {

/// Holds still the poses of draws that move by less than can be seen, as a body that the physics
/// never puts to sleep trembles by a fraction of a pixel. Each draw is compared with the pose in
/// which it was last taken, not with the last frame's, so that a slow motion adds up until it
/// shows; until then the draw is made in that pose, so that a frame drawn for another reason
/// leaves its pixels as they were.
class SteadyPoses {
public:
    struct Pose {
        /// The draw's own matrix, and that of the view it is seen in.
        Mat4 matrix{1};
        Mat4 view{1};
        /// From the eye, along its axis.
        float distance = 0;

        bool operator==(const Pose&) const = default;
    };
    /// How far the draw has moved from the first pose to the second, in the units in which
    /// `unseen` is given.
    using Distance = std::function<float(const Pose& kept, const Pose& now)>;

    struct Taken {
        /// Stays the same while the draw moves by less than can be seen.
        uint64_t look;
        /// Whether it stood still since the last frame.
        bool stood;
        /// How far it has moved since the last frame: infinite for a draw that was not in it.
        float moved;
        /// The pose to draw it in.
        Mat4 matrix;
    };

    /// The draws of a frame come in the same order as the last frame's. Those alike in all but
    /// their pose are told apart by their order. A draw stands still while it moves by no more
    /// than `unseen`.
    Taken Look(uint64_t alike, const Pose& pose, float unseen, const Distance& distance);
    /// After the frame's last draw.
    void EndFrame();

    /// The most that a corner of a box moves, under `from` and `to` and then each divided by its
    /// w and multiplied by `scale`; or, where a corner is behind the eye, infinite unless they
    /// are the same.
    static float Displacement(const Bounds& box, const Mat4& from, const Mat4& to, Vec3 scale);

private:
    struct Kept {
        std::vector<Pose> poses;
        size_t used = 0;
    };
    std::unordered_map<uint64_t, Kept> last;
    std::unordered_map<uint64_t, Kept> next;
};

}  // namespace Engine::Gl
