#include "Engine/render/gl/Damage.h"

#include <unordered_map>

#include "Engine/render/gl/Painter.h"
#include "Engine/render/gl/ShadowMaps.h"
#include "Engine/scene/Time.h"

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

/// How far a draw has moved on screen, in pixels.
float MovedOnScreen(const DrawList::Entry& entry, const DrawList& list,
                    const SteadyPoses::Pose& kept, const SteadyPoses::Pose& now) {
    const Vec2 half = Vec2(list.view.pixelSize) / 2.0f;
    // Among blended things the renderer's distance decides what covers what.
    const bool blended = entry.draw.material->state.blend != Blend::Opaque;
    if (blended && std::abs(kept.distance - now.distance) > 1e-3f * entry.placement.radius)
        return infinity;
    return SteadyPoses::Displacement(entry.draw.mesh->LocalBounds(), kept.view * kept.matrix,
                                     now.view * now.matrix, {half, half.y});
}

}  // namespace

Damage::Looks Damage::Add(DrawList& list, const Light* shadows) {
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

    // A caster's shadow moves as it does, by texels of the light's maps.
    const float texel = shadows ? ShadowMaps::TexelSize(*shadows) : 0;
    Looks looks{std::vector<uint64_t>(list.entries.size()),
                std::vector<uint64_t>(list.entries.size())};
    std::vector<uint64_t>& castings = looks.toLight;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        DrawList::Entry& entry = list.entries[i];
        const Bounds box = inWorld(entry);
        const bool unbounded = !entry.Reach();
        const bool casts = hasShadows && entry.placement.castsShadow;
        Hash alike;
        AddAllButPoseToHash(alike, entry, list);
        // The light sees only depth. Paint changes it only where the shader moves vertices or cuts
        // holes: a painted surface that casts a shadow keeps its shadow as its paint changes.
        const Shader& shader = entry.draw.material->GetShader();
        const bool shapedByMaterial =
            shader.movesVertices || entry.draw.material->GetFloat(Property::cutoff) > 0;
        const Material::State& state = entry.draw.material->state;
        const uint64_t shape = shapedByMaterial
                                   ? alike.Value()
                                   : Hash()
                                         .Add(entry.draw.mesh->Revision(), entry.draw.section,
                                              state.twoSided, state.decal)
                                         .Value();
        const SteadyPoses::Pose pose{entry.draw.matrix, list.view.matrix, entry.placement.distance};
        const bool animated = shader.isAnimated;
        const SteadyPoses::Taken seen = onScreen.Look(
            alike.Value(), pose, unseenMotion, [&](const auto& kept, const auto& now) {
                return MovedOnScreen(entry, list, kept, now);
            });
        entry.draw.matrix = seen.matrix;
        Hash look;
        look.Add(seen.look);
        if (casts) {
            const SteadyPoses::Taken lit =
                toLight.Look(shape, {pose.matrix}, 1, [&](const auto& kept, const auto& now) {
                    return SteadyPoses::Displacement(entry.draw.mesh->LocalBounds(), kept.matrix,
                                                     now.matrix, Vec3(1 / texel));
                });
            // What changes with the clock changes its shadow too, if its shape is the shader's.
            castings[i] =
                animated && shapedByMaterial ? Hash().Add(lit.look, Time::Now()).Value() : lit.look;
            look.Add(lit.look);
        }
        if (animated) look.Add(Time::Now());
        looks.onScreen[i] = look.Value();
        marks.push_back({look.Value(), unbounded ? everywhere : OnScreen(box, list.view.matrix),
                         box, casts ? static_cast<int>(receivers.size()) - 1 : -1,
                         seen.moved <= gentleMotion, alike.Value(), casts ? castings[i] : 0});
    }
    return looks;
}

Rect Damage::ReachOf(const Mark& mark, const std::vector<Receivers>& receivers, bool shadowKept) {
    if (mark.casting < 0 || shadowKept) return mark.reach;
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
    gentle = IsEmpty(damage);
    // A caster whose look to the light both frames have as often has left its shadow as it was:
    // only the draw itself is damage.
    std::unordered_map<uint64_t, int> shadows;
    for (const Mark& mark : marks)
        if (mark.casting >= 0) ++shadows[mark.toLight];
    for (const Mark& mark : lastMarks)
        if (mark.casting >= 0) --shadows[mark.toLight];
    const auto add = [&](const Mark& mark, const std::vector<Receivers>& lit, bool gone) {
        const auto same = shadows.find(mark.toLight);
        const bool shadowKept = mark.casting >= 0 && same != shadows.end() && same->second == 0;
        damage = Union(damage, ReachOf(mark, lit, shadowKept));
        // A draw that has gone leaves at once: that is no slow drift.
        gentle &= mark.gentle && !gone;
    };

    // What only one of the two frames has is damage. So is what both have, but in another order.
    // Of the last frame's, those that no new look of this frame is alike to have gone.
    std::unordered_map<uint64_t, int> moved;
    const auto common = [&](const std::vector<Mark>& these, const std::vector<Mark>& those,
                            const std::vector<Receivers>& lit, bool past) {
        std::unordered_map<uint64_t, int> unmatched(those.size());
        for (const Mark& mark : those) ++unmatched[mark.look];
        std::vector<const Mark*> kept;
        for (const Mark& mark : these) {
            if (unmatched[mark.look]-- > 0) {
                kept.push_back(&mark);
            } else {
                if (!past) ++moved[mark.alike];
                add(mark, lit, past && moved[mark.alike]-- <= 0);
            }
        }
        return kept;
    };
    const auto now = common(marks, lastMarks, receivers, false);
    const auto before = common(lastMarks, marks, lastReceivers, true);
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i]->look != before[i]->look) add(*now[i], receivers, false);
    }
    onScreen.EndFrame();
    toLight.EndFrame();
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
