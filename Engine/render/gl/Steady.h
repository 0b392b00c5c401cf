#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "Engine/math/Geometry.h"

namespace Engine::Gl {

/// Holds still the poses of draws that move by less than can be seen, as a body that the physics
/// never puts to sleep trembles by a fraction of a pixel. Each draw is compared with the pose in
/// which it was last taken, not with the last frame's, so that a slow motion adds up until it
/// shows.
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
    /// Whether the change from the first pose to the second can be seen.
    using Shows = std::function<bool(const Pose& kept, const Pose& now)>;

    struct Taken {
        /// Stays the same while the draw moves by less than can be seen.
        uint64_t look;
        /// Whether it stood still since the last frame.
        bool stood;
    };

    /// The draws of a frame come in the same order as the last frame's. Those alike in all but
    /// their pose are told apart by their order.
    Taken Look(uint64_t alike, const Pose& pose, const Shows& shows);
    /// After the frame's last draw.
    void EndFrame();

    /// Whether a box moves by more than `most` in any of its corners, under `from` and `to` and
    /// then each divided by its w; or, where a corner is behind the eye, whether they differ.
    static bool MovesBeyond(const Bounds& box, const Mat4& from, const Mat4& to, Vec3 scale,
                            float most);

private:
    struct Kept {
        std::vector<Pose> poses;
        size_t used = 0;
    };
    std::unordered_map<uint64_t, Kept> last;
    std::unordered_map<uint64_t, Kept> next;
};

}  // namespace Engine::Gl
