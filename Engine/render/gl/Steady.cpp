#include "Engine/render/gl/Steady.h"

#include "Engine/render/gl/Gl.h"

namespace Engine::Gl {

SteadyPoses::Taken SteadyPoses::Look(uint64_t alike, const Pose& pose, float unseen,
                                     const Distance& distance) {
    Pose taken = pose;
    bool stood = false;
    float moved = infinity;
    if (const auto before = last.find(alike); before != last.end()) {
        Kept& kept = before->second;
        if (kept.used < kept.poses.size()) {
            const Pose& old = kept.poses[kept.used++];
            moved = old == pose ? 0 : distance(old, pose);
            // Kept, the old matrix is drawn under the new view: that holds the picture only if one
            // of the two is unchanged. What rides with a moving camera keeps its place on screen
            // while the world moves under it, and must be drawn where it now is.
            stood = moved <= unseen && (old.view == pose.view || old.matrix == pose.matrix);
            if (stood) taken = old;
        }
    }
    next[alike].poses.push_back(taken);
    return {Hash().Add(alike, taken.matrix, taken.view).Value(), stood, moved, taken.matrix};
}

void SteadyPoses::EndFrame() {
    last = std::exchange(next, {});
}

float SteadyPoses::Displacement(const Bounds& box, const Mat4& from, const Mat4& to, Vec3 scale) {
    if (from == to) return 0;
    if (box.IsEmpty()) return infinity;
    constexpr float nearest = 1e-4f;
    float most = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec4 corner(box.Corner(i), 1);
        const Vec4 a = from * corner, b = to * corner;
        if (!(a.w > nearest && b.w > nearest)) return infinity;
        most = std::max(most, Length((Vec3(a) / a.w - Vec3(b) / b.w) * scale));
    }
    return most;
}

}  // namespace Engine::Gl
