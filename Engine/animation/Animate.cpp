/*
 * Builds motions for an object's position, scale, angles and opacity, and for plain numbers. Each
 * public function hands Start a function that reads the starting value and returns a writer, which
 * sets the value for a given t. Vectors go through a Channel, a getter and setter pair, so one
 * helper serves world and local values alike. Opacity instead gathers a list of fades, and one
 * writer runs them all.
 */
#include "Engine/animation/Animate.h"

#include "Engine/render/Material.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/TextRenderer.h"
#include "Engine/ui/UiGraphic.h"

namespace Engine::Animate {
namespace {

/// One of an object's vectors.
struct Channel {
    // The getter returns a copy, so a change reaches the object only through `set`.
    Vec3 (Object::*get)() const;
    Object& (Object::*set)(Vec3);
};
constexpr Channel position{&Object::Position, &Object::SetPosition};
constexpr Channel localPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel scale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Channel angles{&Object::WorldEuler, &Object::SetWorldEuler};
constexpr Channel localAngles{&Object::LocalEuler, &Object::SetLocalEuler};

/// Lands on `to` to the last bit, so that callers may compare with it.
template <class T>
T Between(const T& from, const T& to, float t) {
    // A blend such as from + (to - from) * t can miss its end by rounding: in floats, from 1e8 to
    // 0.1 it gives 0 at t = 1.
    return t == 1 ? to : Mix(from, to, t);
}

// Writes all three components at every step, so it overrides whatever else moves the same vector.
Motion& Whole(Handle<Object> object, Channel channel, Vec3 to, float seconds) {
    return Start(object, seconds, [=](Object& target) {
        return [=, from = (target.*channel.get)()](Object& self, float t) {
            (self.*channel.set)(Between(from, to, t));
        };
    });
}

// Reads the vector afresh at every step and replaces one component, so motions of X and Y can run
// on one object together.
Motion& Coordinate(Handle<Object> object, Channel channel, int axis, float to, float seconds) {
    return Start(object, seconds, [=](Object& target) {
        return [=, from = (target.*channel.get)()[axis]](Object& self, float t) {
            Vec3 value = (self.*channel.get)();
            value[axis] = Between(from, to, t);
            (self.*channel.set)(value);
        };
    });
}

/// Angles are read only once: near x = ±90 they do not read back as they were written.
Motion& ShortWay(Handle<Object> object, Channel channel, Vec3 to, int onlyAxis, float seconds) {
    return Start(object, seconds, [=](Object& target) {
        const Vec3 from = (target.*channel.get)();
        // Axes that the loop skips stay as Vec3 constructs them; zero there is what holds them at
        // `from`.
        Vec3 turn;
        for (int axis = 0; axis < 3; ++axis) {
            // A negative `onlyAxis` turns all three. Otherwise the other components of `to` are
            // ignored, which lets Angle pass the same number in each.
            if (onlyAxis < 0 || axis == onlyAxis) turn[axis] = DeltaAngle(from[axis], to[axis]);
        }
        // Writes the skipped axes too, at their starting values, so two single-axis turns of one
        // object override each other, unlike Coordinate. The end is `from + turn`, not `to`
        // itself: a turn of 20 from 350 ends by writing 370.
        return [=](Object& self, float t) { (self.*channel.set)(from + turn * t); };
    });
}

using Fade = std::function<void(float t)>;

// `alpha` returns a reference, so the same function serves to read the start and to write each
// step.
template <class T, class Alpha>
bool AddFade(std::vector<Fade>& fades, Handle<Component> visual, float to, Alpha alpha) {
    const Handle<T> typed = visual.As<T>();
    if (!typed) return false;
    fades.push_back([=, from = alpha(*typed)](float t) {
        // The handle is tested again because the fade outlives this call. Clamping matters when t
        // goes past 1.
        if (typed) alpha(*typed) = Clamp01(Between(from, to, t));
    });
    return true;
}

void AddFades(std::vector<Fade>& fades, Handle<Component> visual, float to) {
    const auto ofGroup = [](UiGroup& group) -> float& { return group.alpha; };
    const auto ofColor = [](auto& tinted) -> float& { return tinted.color.a; };
    // The first type that fits ends the chain, so a visual gets one kind of fade, and materials
    // are tried only when none of these fits.
    if (AddFade<UiGroup>(fades, visual, to, ofGroup) ||
        AddFade<UiGraphic>(fades, visual, to, ofColor) ||
        AddFade<SpriteRenderer>(fades, visual, to, ofColor) ||
        AddFade<TextRenderer>(fades, visual, to, ofColor)) {
        return;
    }
    const Handle<Renderer> renderer = visual.As<Renderer>();
    // Other components add nothing, so a whole mixed list can be passed in.
    if (!renderer) return;
    for (const MaterialPtr& material : renderer->OwnMaterials()) {
        fades.push_back([=, from = material->GetColor().a](float t) {
            // The colour is read again at each step, so changes made to its red, green and blue
            // meanwhile survive.
            material->SetColor(material->GetColor().WithAlpha(Clamp01(Between(from, to, t))));
        });
    }
}

// Starting alphas are read during this call, not at the writer's first step. With no visuals the
// writer does nothing.
Motion::Writer FadeAll(const std::vector<Handle<Component>>& visuals, float to) {
    std::vector<Fade> fades;
    for (const Handle<Component>& visual : visuals) AddFades(fades, visual, to);
    return [fades](Object&, float t) {
        for (const Fade& fade : fades) fade(t);
    };
}

}  // namespace

Motion& Position(Handle<Object> object, Vec3 to, float seconds) {
    return Whole(object, position, to, seconds);
}
Motion& LocalPosition(Handle<Object> object, Vec3 to, float seconds) {
    return Whole(object, localPosition, to, seconds);
}
Motion& X(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, position, 0, to, seconds);
}
Motion& Y(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, position, 1, to, seconds);
}
Motion& Z(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, position, 2, to, seconds);
}
Motion& LocalX(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, localPosition, 0, to, seconds);
}
Motion& LocalY(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, localPosition, 1, to, seconds);
}
Motion& LocalZ(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, localPosition, 2, to, seconds);
}

Motion& AnchoredPosition(Handle<Object> object, Vec2 to, float seconds) {
    return Start(object, seconds, [=](Object& target) {
        // The object must have a UiRect, since its position is read at once.
        const Handle<UiRect> rect = target.Get<UiRect>();
        return [=, from = rect->AnchoredPosition()](Object&, float t) {
            rect->SetAnchoredPosition(Between(from, to, t));
        };
    });
}

Motion& Scale(Handle<Object> object, Vec3 to, float seconds) {
    return Whole(object, scale, to, seconds);
}
Motion& Scale(Handle<Object> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}
Motion& ScaleX(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, scale, 0, to, seconds);
}
Motion& ScaleY(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, scale, 1, to, seconds);
}
Motion& ScaleZ(Handle<Object> object, float to, float seconds) {
    return Coordinate(object, scale, 2, to, seconds);
}

Motion& Angles(Handle<Object> object, Vec3 to, float seconds) {
    return ShortWay(object, angles, to, -1, seconds);
}
Motion& LocalAngles(Handle<Object> object, Vec3 to, float seconds) {
    return ShortWay(object, localAngles, to, -1, seconds);
}
Motion& Angle(Handle<Object> object, int axis, float to, float seconds) {
    return ShortWay(object, angles, Vec3(to), axis, seconds);
}
Motion& LocalAngle(Handle<Object> object, int axis, float to, float seconds) {
    return ShortWay(object, localAngles, Vec3(to), axis, seconds);
}

Motion& Turn(Handle<Object> object, Vec3 axis, float degrees, float seconds) {
    return Start(object, seconds, [=](Object& target) {
        return [=, from = target.Rotation()](Object& self, float t) {
            // Each step turns the starting rotation afresh, so rounding does not build up.
            // `degrees` is not shortened: 720 makes two full turns.
            self.SetRotation(AngleAxis(degrees * t, axis) * from);
        };
    });
}

Motion& Opacity(Handle<Component> visual, float to, float seconds) {
    return Start(visual ? &visual->Owner() : nullptr, seconds,
                 [=](Object&) { return FadeAll({visual}, to); });
}

Motion& Opacity(Handle<Object> object, float to, float seconds) {
    return Start(object, seconds, [=](Object& target) {
        // A group on the object itself is faded alone; otherwise each visual found in the search
        // gets its own fade.
        if (const Handle<UiGroup> group = target.Get<UiGroup>()) return FadeAll({group}, to);
        return FadeAll(target.GetAllInChildren<Component>(Search::All), to);
    });
}

Motion& Number(Handle<Object> owner, float from, float to, float seconds,
               std::function<void(float)> use) {
    // `use` is copied into the writer, so whatever it refers to must last as long as the motion.
    return Start(owner, seconds,
                 [=](Object&) { return [=](Object&, float t) { use(Between(from, to, t)); }; });
}

}  // namespace Engine::Animate
