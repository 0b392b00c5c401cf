#include "Engine/render/gl/Damage.h"

#include <unordered_map>

#include "Engine/render/gl/ShadowMaps.h"

namespace Engine::Gl {
namespace {

const Rect everywhere{Vec2(-1), Vec2(1)};
const Rect nowhere{Vec2(infinity), Vec2(-infinity)};

/// The rectangle around the part of a box that is ahead of the eye.
Rect OnScreen(const Bounds& box, const Mat4& toClip) {
    if (box.IsEmpty()) return nowhere;
    Rect rect = nowhere;
    int behind = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec4 corner = toClip * Vec4(box.Corner(i), 1);
        behind += !(corner.w > 1e-4f);
        const Vec2 point = Vec2(corner) / corner.w;
        rect = Union(rect, {point, point});
    }
    return behind == 0 ? rect : behind == 8 ? nowhere : everywhere;
}

/// Everything among `receivers` that lies on a line of light through the caster or near it.
Bounds ShadowReach(const Bounds& caster, const Bounds& receivers, Vec3 direction, float blur) {
    const Bounds wide{caster.min - blur, caster.max + blur};
    float before = -infinity, after = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-4f) continue;
        const float one = (receivers.min[axis] - wide.max[axis]) / direction[axis];
        const float other = (receivers.max[axis] - wide.min[axis]) / direction[axis];
        before = std::max(before, std::min(one, other));
        after = std::min(after, std::max(one, other));
    }
    if (before > after) return {};
    const Vec3 from = direction * before, to = direction * after;
    return {glm::max(wide.min + glm::min(from, to), receivers.min),
            glm::min(wide.max + glm::max(from, to), receivers.max)};
}

uint64_t LookOf(const DrawList::Entry& entry, const DrawList& list) {
    Hash hash;
    AddToHash(hash, entry, list);
    // Among blended things the renderer's distance decides what covers what.
    if (entry.draw.material->state.blend != Blend::Opaque) hash.Add(entry.placement.distance);
    return hash.Add(list.view.matrix).Value();
}

}  // namespace

void Damage::Add(const DrawList& list, const Light* shadows) {
    const auto inWorld = [](const Draw& draw) {
        return draw.mesh->LocalBounds().Transformed(draw.matrix);
    };
    Bounds receivers;
    for (const DrawList::Entry& entry : list.entries) {
        const bool lit = entry.draw.material->GetShader().kind == Shader::Kind::Lit;
        if (shadows && lit && entry.placement.receivesShadow)
            receivers.Include(inWorld(entry.draw));
    }
    const Vec3 direction = shadows ? shadows->Owner().Forward() : Vec3();
    const float blur = shadows ? ShadowMaps::BlurRadius(*shadows) : 0;

    for (const DrawList::Entry& entry : list.entries) {
        Bounds box = inWorld(entry.draw);
        if (!receivers.IsEmpty() && entry.placement.castsShadow) {
            box.Include(ShadowReach(box, receivers, direction, blur));
        }
        const bool unbounded = entry.draw.material->GetShader().movesVertices;
        marks.push_back(
            {LookOf(entry, list), unbounded ? everywhere : OnScreen(box, list.view.matrix)});
    }
}

std::optional<Rect> Damage::Finish(uint64_t setting, Int2 screenSize) {
    Rect damage = std::exchange(lastSetting, setting) == setting ? nowhere : everywhere;

    // What only one of the two frames has is damage. So is what both have, but in another order.
    const auto common = [&damage](const std::vector<Mark>& these, const std::vector<Mark>& those) {
        std::unordered_map<uint64_t, int> unmatched(those.size());
        for (const Mark& mark : those) ++unmatched[mark.look];
        std::vector<const Mark*> kept;
        for (const Mark& mark : these) {
            if (unmatched[mark.look]-- > 0) {
                kept.push_back(&mark);
            } else {
                damage = Union(damage, mark.reach);
            }
        }
        return kept;
    };
    const auto now = common(marks, lastMarks), before = common(lastMarks, marks);
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i]->look != before[i]->look) damage = Union(damage, now[i]->reach);
    }
    lastMarks = std::exchange(marks, {});

    const Vec2 size = screenSize;
    const Rect pixels{glm::max(glm::floor((damage.min + 1.0f) / 2.0f * size) - 1.0f, 0.0f),
                      glm::min(glm::ceil((damage.max + 1.0f) / 2.0f * size) + 1.0f, size)};
    if (pixels.min.x >= pixels.max.x || pixels.min.y >= pixels.max.y) return std::nullopt;
    return pixels;
}

void Damage::Cull(DrawList& list, const Rect& region) {
    const Vec2 half = Vec2(list.view.pixelSize) / 2.0f;
    const Rect wanted{region.min / half - 1.0f, region.max / half - 1.0f};
    for (auto& [draw, placement, clip] : list.entries) {
        if (draw.material->GetShader().movesVertices) continue;
        const Rect own = OnScreen(draw.mesh->LocalBounds(), list.view.matrix * draw.matrix);
        placement.visible &= own.min.x <= wanted.max.x && own.max.x >= wanted.min.x &&
                             own.min.y <= wanted.max.y && own.max.y >= wanted.min.y;
    }
}

}  // namespace Engine::Gl
