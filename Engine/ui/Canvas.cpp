/*
 * Fits, paints and hit-tests trees of UI objects. `Submit` sends a `Painter` down the tree, while
 * `HitTest` sends `Topmost` down it with a ray through the pixel. Both take children through
 * `ChildOnCanvas`, so a nested canvas is left to its own calls. Painting goes from the first child
 * to the last and hit-testing from the last to the first, so the pointer meets what was drawn on
 * top.
 */
#include "Engine/ui/Canvas.h"

#include "Engine/platform/Screen.h"
#include "Engine/ui/UiGraphic.h"
#include "Engine/ui/UiResources.h"

namespace Engine {
namespace {

std::vector<Handle<Canvas>> liveCanvases;

constexpr Rect everywhere{Vec2(-infinity), Vec2(infinity)};

// A component that is present but not live counts as absent, so a disabled group or clip has no
// effect.
template <class T>
const T* LiveOn(const Object& object) {
    const T* component = object.Get<T>().Get();
    return component && component->IsLive() ? component : nullptr;
}

/// The child at `index`, unless it is switched off or has a canvas of its own.
Object* ChildOnCanvas(const Object& object, int index) {
    Object& child = *object.Child(index);
    return child.IsActive() && !child.Get<Canvas>() ? &child : nullptr;
}

// Rectangles that do not meet give a minimum above the maximum, such as 20 to 10 for 0–10 and
// 20–30, which `HasArea` rejects.
Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

/// Walks a canvas's tree and submits what can be seen.
class Painter {
public:
    Painter(DrawList& list, const Mat4& worldToCanvas) : list(list), worldToCanvas(worldToCanvas) {}

    /// `window` is the part of the canvas's plane that the clips so far leave open.
    void Paint(const Object& object, float alpha, Rect window) {
        // Alpha multiplies down the tree: a group of 0.5 inside another of 0.5 paints at 0.25. At
        // 0 the whole subtree is skipped.
        if (const UiGroup* group = LiveOn<UiGroup>(object)) alpha *= Clamp01(group->alpha);
        if (alpha <= 0) return;

        const Handle<UiRect> frame = object.Get<UiRect>();
        const Rect area = frame ? frame->LocalRect() : Rect{};
        const UiGraphic* graphic = LiveOn<UiGraphic>(object);
        // Only the graphic is skipped when it is out of view; children are still visited, as they
        // may reach beyond their parent.
        if (graphic && HasArea(Overlap(window, OnCanvas(object, graphic->Extent(area))))) {
            graphic->Submit(list, area, alpha);
        }
        if (object.ChildCount() == 0) return;

        // The clip comes after the object's own graphic and so limits only its children.
        const UiClip* clip = LiveOn<UiClip>(object);
        if (clip) {
            window = Overlap(window, OnCanvas(object, area));
            // Returning before `PushClip` keeps pushes and pops paired.
            if (!HasArea(window)) return;
            list.PushClip({UiResources::QuadOver(object.Matrix(), area), clip->shape.get()});
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (const Object* child = ChildOnCanvas(object, i)) Paint(*child, alpha, window);
        }
        if (clip) list.PopClip();
    }

private:
    Rect OnCanvas(const Object& object, const Rect& rect) const {
        const Mat4 quad = worldToCanvas * UiResources::QuadOver(object.Matrix(), rect);
        // Adding the absolute axes gives the upright box around a turned quad: axes (3, 4) and
        // (-4, 3) give (7, 7).
        return Rect::Around(Vec2(quad[3]), glm::abs(Vec2(quad[0])) + glm::abs(Vec2(quad[1])));
    }

    DrawList& list;
    Mat4 worldToCanvas;
};

Handle<Object> Topmost(Object& object, const Ray& ray) {
    const UiGroup* group = LiveOn<UiGroup>(object);
    // A group that does not block pointers takes its whole subtree out of the test.
    if (group && !group->blocksPointers) return {};

    const UiGraphic* graphic = LiveOn<UiGraphic>(object);
    if (graphic && !graphic->takesPointers) graphic = nullptr;
    const bool clips = LiveOn<UiClip>(object) != nullptr;
    const Handle<UiRect> frame = graphic || clips ? object.Get<UiRect>() : nullptr;
    const std::optional<Vec2> point = frame ? frame->Intersect(ray) : std::nullopt;

    // A point outside the clip rules out the children, but the object's own graphic can still be
    // hit, just as it is still painted.
    if (!clips || (point && frame->LocalRect().Contains(*point))) {
        for (int i = object.ChildCount() - 1; i >= 0; --i) {
            Object* child = ChildOnCanvas(object, i);
            if (const Handle<Object> hit = child ? Topmost(*child, ray) : nullptr) return hit;
        }
    }
    return graphic && point && graphic->IsHit(frame->LocalRect(), *point) ? &object : nullptr;
}

}  // namespace

const std::vector<Handle<Canvas>>& Canvas::All() {
    return liveCanvases;
}

float Canvas::PixelsPerUnit() const {
    if (!IsOverlay() || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Vec2 ratio = Vec2(Screen::Size()) / referenceSize;
    // The smaller ratio lets the whole reference size fit: 1600 by 900 pixels over 800 by 600
    // units gives 2 and 1.5, so 1.5, and `Fit` makes the canvas about 1067 by 600 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
    UiRect& frame = Owner().GetOrAdd<UiRect>();
    if (!IsOverlay()) return;

    const Vec2 screen = Screen::Size();
    const float scale = PixelsPerUnit();
    if (frame.Size() != screen / scale) frame.SetLayout(UiLayout::Centred(screen / scale));
    const Handle<Object> parent = Owner().Parent();
    // Dividing by the parent's scale cancels it, so one unit covers `scale` pixels under any
    // parent; the lower bound avoids a division by zero.
    const Vec3 inherited = parent ? glm::max(parent->WorldScale(), 1e-6f) : Vec3(1);
    Owner().SetPosition(Vec3(screen / 2.0f, 0)).SetRotation({}).SetLocalScale(scale / inherited);
}

std::optional<Ray> Canvas::ScreenRay(Vec2 pixel) const {
    constexpr float beforeEverything = -4096;
    // World units are pixels for an overlay, so the pixel itself gives the ray's x and y and no
    // camera is needed.
    if (IsOverlay()) return Ray{Vec3(pixel, beforeEverything)};
    const Handle<Camera> eye = camera ? camera : Camera::Main();
    return eye ? std::optional(eye->ScreenRay(pixel)) : std::nullopt;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Handle<Camera> eye = camera ? camera : Camera::Main();
    // Without a camera the point's own x and y come back unchanged.
    return Vec2(IsOverlay() || !eye ? point : eye->WorldToScreen(point));
}

Handle<Object> Canvas::HitTest(Vec2 pixel) const {
    const std::optional<Ray> ray = takesPointers ? ScreenRay(pixel) : std::nullopt;
    return ray ? Topmost(Owner(), *ray) : nullptr;
}

Bounds Canvas::WorldBounds() const {
    Bounds bounds;
    for (const Handle<UiRect>& frame : Owner().GetAllInChildren<UiRect>()) {
        bounds.Include(frame->WorldBounds());
    }
    return bounds;
}

void Canvas::Submit(DrawList& list) {
    // An overlay is painted in pixels and culled against the screen. Another canvas is painted in
    // its own space with no outer limit, and not at all if its matrix has no inverse, as with a
    // scale of 0.
    if (IsOverlay()) {
        Painter(list, Mat4(1)).Paint(Owner(), 1, {{0, 0}, Screen::Size()});
    } else if (glm::determinant(Owner().Matrix()) != 0) {
        Painter(list, glm::inverse(Owner().Matrix())).Paint(Owner(), 1, everywhere);
    }
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    liveCanvases.emplace_back(*this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(liveCanvases, Handle<Canvas>(*this));
    Renderer::OnDisable();
}

// Looks at the object and each of its ancestors, beyond the canvas too; one live group that is not
// interactable is enough to forbid.
bool UiGroup::Allows(const Object& object) {
    const UiGroup* group = LiveOn<UiGroup>(object);
    if (group && !group->interactable) return false;
    return !object.Parent() || Allows(*object.Parent());
}

}  // namespace Engine
