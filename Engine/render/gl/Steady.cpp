#include "Engine/render/gl/Steady.h"

#include "Engine/render/gl/Gl.h"

namespace Engine::Gl {

SteadyPoses::Taken SteadyPoses::Look(uint64_t alike, const Pose& pose, const Shows& shows) {
    Pose taken = pose;
    bool stood = false;
    if (const auto before = last.find(alike); before != last.end()) {
        Kept& kept = before->second;
        if (kept.used < kept.poses.size()) {
            const Pose& old = kept.poses[kept.used++];
            stood = old == pose || !shows(old, pose);
            if (stood) taken = old;
        }
    }
    next[alike].poses.push_back(taken);
    return {Hash().Add(alike, taken.matrix, taken.view).Value(), stood};
}

void SteadyPoses::EndFrame() {
    last = std::exchange(next, {});
}

bool SteadyPoses::MovesBeyond(const Bounds& box, const Mat4& from, const Mat4& to, Vec3 scale,
                              float most) {
    if (box.IsEmpty()) return from != to;
    constexpr float nearest = 1e-4f;
    for (int i = 0; i < 8; ++i) {
        const Vec4 corner(box.Corner(i), 1);
        const Vec4 a = from * corner, b = to * corner;
        if (!(a.w > nearest && b.w > nearest)) return from != to;
        if (Length((Vec3(a) / a.w - Vec3(b) / b.w) * scale) > most) return true;
    }
    return false;
}

}  // namespace Engine::Gl
