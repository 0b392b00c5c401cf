#include "Engine/render/gl/Damage.h"

#include <unordered_map>

#include "Engine/render/gl/ShadowMaps.h"

namespace Engine::Gl {
namespace {

const Rect everywhere{Vec2(-1), Vec2(1)};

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

/// Everything in `receiver` that lies on a line of light beyond the caster or near it.
Bounds ShadowReach(const Bounds& caster, const Bounds& receiver, Vec3 direction, float blur) {
    const Bounds wide{caster.min - blur, caster.max + blur};
    // Light goes along `direction`: nothing on the side towards the light is in the shadow.
    float before = 0, after = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-4f) continue;
        const float one = (receiver.min[axis] - wide.max[axis]) / direction[axis];
        const float other = (receiver.max[axis] - wide.min[axis]) / direction[axis];
        before = std::max(before, std::min(one, other));
        after = std::min(after, std::max(one, other));
    }
    if (before > after) return {};
    const Vec3 from = direction * before, to = direction * after;
    return {glm::max(wide.min + glm::min(from, to), receiver.min),
            glm::min(wide.max + glm::max(from, to), receiver.max)};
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
    const auto inWorld = [](const DrawList::Entry& entry) {
        return entry.Reach()
            .value_or(entry.draw.mesh->LocalBounds())
            .Transformed(entry.draw.matrix);
    };
    Receivers lit{.direction = shadows ? shadows->Owner().Forward() : Vec3(),
                  .blur = shadows ? ShadowMaps::BlurRadius(*shadows) : 0,
                  .toClip = list.view.matrix};
    for (const DrawList::Entry& entry : list.entries) {
        const bool isLit = entry.draw.material->GetShader().kind == Shader::Kind::Lit;
        if (shadows && isLit && entry.placement.receivesShadow) lit.boxes.push_back(inWorld(entry));
    }
    const bool hasShadows = !lit.boxes.empty();
    if (hasShadows) receivers.push_back(std::move(lit));

    for (const DrawList::Entry& entry : list.entries) {
        const Bounds box = inWorld(entry);
        const bool unbounded = !entry.Reach();
        const bool casts = hasShadows && entry.placement.castsShadow;
        marks.push_back({LookOf(entry, list),
                         unbounded ? everywhere : OnScreen(box, list.view.matrix), box,
                         casts ? static_cast<int>(receivers.size()) - 1 : -1});
    }
}

Rect Damage::ReachOf(const Mark& mark, const std::vector<Receivers>& receivers) {
    if (mark.casting < 0) return mark.reach;
    // Each receiver apart: a shadow falls on surfaces, not on the air between them.
    const Receivers& lit = receivers[mark.casting];
    Rect reach = mark.reach;
    for (const Bounds& receiver : lit.boxes) {
        const Bounds shadow = ShadowReach(mark.box, receiver, lit.direction, lit.blur);
        if (!shadow.IsEmpty()) reach = Union(reach, OnScreen(shadow, lit.toClip));
    }
    return reach;
}

std::optional<Rect> Damage::Finish(uint64_t setting, Int2 screenSize) {
    Rect damage = std::exchange(lastSetting, setting) == setting ? nowhere : everywhere;

    // What only one of the two frames has is damage. So is what both have, but in another order.
    const auto common = [&damage](const std::vector<Mark>& these, const std::vector<Mark>& those,
                                  const std::vector<Receivers>& lit) {
        std::unordered_map<uint64_t, int> unmatched(those.size());
        for (const Mark& mark : those) ++unmatched[mark.look];
        std::vector<const Mark*> kept;
        for (const Mark& mark : these) {
            if (unmatched[mark.look]-- > 0) {
                kept.push_back(&mark);
            } else {
                damage = Union(damage, ReachOf(mark, lit));
            }
        }
        return kept;
    };
    const auto now = common(marks, lastMarks, receivers);
    const auto before = common(lastMarks, marks, lastReceivers);
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i]->look != before[i]->look) damage = Union(damage, ReachOf(*now[i], receivers));
    }
    lastMarks = std::exchange(marks, {});
    lastReceivers = std::exchange(receivers, {});

    const Vec2 size = screenSize;
    const Rect pixels{glm::max(glm::floor((damage.min + 1.0f) / 2.0f * size) - 1.0f, 0.0f),
                      glm::min(glm::ceil((damage.max + 1.0f) / 2.0f * size) + 1.0f, size)};
    if (pixels.min.x >= pixels.max.x || pixels.min.y >= pixels.max.y) return std::nullopt;
    return pixels;
}

void Damage::Cull(DrawList& list, const Rect& region) {
    const Vec2 half = Vec2(list.view.pixelSize) / 2.0f;
    const Rect wanted{region.min / half - 1.0f, region.max / half - 1.0f};
    for (DrawList::Entry& entry : list.entries) {
        const std::optional<Bounds> reach = entry.Reach();
        if (!reach) continue;
        const Rect own = OnScreen(*reach, list.view.matrix * entry.draw.matrix);
        entry.placement.visible &= own.min.x <= wanted.max.x && own.max.x >= wanted.min.x &&
                                   own.min.y <= wanted.max.y && own.max.y >= wanted.min.y;
    }
}

}  // namespace Engine::Gl
