/*
 * Keeps an object's local position and its anchored layout in step. `Place` writes the origin plus
 * the anchored position to the object and remembers the sum; `Layout` compares the object with
 * that and reads back a move made from outside. Setters that can change the size place the child
 * rectangles again too, level by level.
 */
#include "Engine/ui/UiRect.h"

#include "Engine/ui/Canvas.h"

namespace Engine {

UiLayout UiRect::Layout() const {
    UiLayout now = layout;
    const Vec2 local(Owner().LocalPosition());
    // Before the first placing, the object's own position counts as an addition: a layout at 10 on
    // an object at 5 gives 15.
    if (!placedAt) {
        now.position += local;
    } else if (local != *placedAt) {
        // Uses the origin stored at the last placing, to which the old position belonged. Placed
        // at 50 + 10 and then moved to 75, the object has an anchored position of 25.
        now.position = local - origin;
    }
    return now;
}

UiRect& UiRect::SetLayout(const UiLayout& value) {
    layout = value;
    Place();
    return *this;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    layout.position = position;
    // Moving does not alter the size, and children are placed relative to this object, so they can
    // stay.
    Place(Children::Stay);
    return *this;
}

UiRect& UiRect::SetAnchoredPosition3D(Vec3 position) {
    // Only z lasts from this write; `Place` sets x and y again and keeps z.
    Owner().SetLocalPosition(position);
    return SetAnchoredPosition(Vec2(position));
}

Vec2 UiRect::Size() const {
    // With the anchors together the parent's size does not matter, and the climb through
    // `ParentRect` ends here.
    if (layout.anchorMin == layout.anchorMax) return layout.extraSize;
    return ParentRect().Size() * (layout.anchorMax - layout.anchorMin) + layout.extraSize;
}

UiRect& UiRect::SetSize(Vec2 size) {
    // In a parent 300 wide with anchors at 0 and 1, a width of 200 means an extra size of -100.
    return SetExtraSize(size - ParentRect().Size() * (layout.anchorMax - layout.anchorMin));
}

UiRect& UiRect::SetExtraSize(Vec2 extraSize) {
    layout.extraSize = extraSize;
    // Goes through `Layout()` to take in a move made directly on the object, which placing would
    // otherwise undo.
    return SetLayout(Layout());
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    // The anchored position keeps its value, so with the anchors together the object stays and the
    // rectangle shifts around it: 100 wide, pivot 0.5 to 0, goes from -50..50 to 0..100.
    return SetLayout(Layout().WithPivot(pivot));
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    layout.anchorMin = min;
    layout.anchorMax = max;
    return SetLayout(Layout());
}

Vec2 UiRect::OffsetMin() const {
    return AnchoredPosition() - layout.extraSize * layout.pivot;
}

Vec2 UiRect::OffsetMax() const {
    return OffsetMin() + layout.extraSize;
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
    layout.extraSize = max - min;
    // The inverse of `OffsetMin`: offsets of 10 and -10 with a centred pivot give an extra size of
    // -20 and a position of 0.
    layout.position = min + layout.extraSize * layout.pivot;
    Place();
    return *this;
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-size * layout.pivot, size * (1.0f - layout.pivot)};
}

Bounds UiRect::WorldBounds() const {
    const Rect rect = LocalRect();
    return Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(Owner().Matrix());
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixel) const {
    const Handle<Canvas> canvas = Owner().GetInParents<Canvas>();
    const std::optional<Ray> ray = canvas ? canvas->ScreenRay(pixel) : std::nullopt;
    return ray ? Intersect(*ray) : std::nullopt;
}

std::optional<Vec2> UiRect::Intersect(const Ray& ray) const {
    const Mat4& matrix = Owner().Matrix();
    const Vec3 normal = Cross(Normalized(Vec3(matrix[0])), Normalized(Vec3(matrix[1])));
    if (normal == Vec3(0)) return {};
    const std::optional<Vec3> hit = ray.HitPlane(Owner().Position(), Normalized(normal));
    if (!hit) return {};
    return Vec2(Owner().PointToLocal(*hit));
}

Vec2 UiRect::LocalToScreen(Vec2 point) const {
    const Vec3 world = Owner().PointToWorld(Vec3(point, 0));
    const Handle<Canvas> canvas = Owner().GetInParents<Canvas>();
    return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

bool UiRect::ContainsScreenPoint(Vec2 pixel) const {
    const std::optional<Vec2> point = ScreenToLocal(pixel);
    return point && LocalRect().Contains(*point);
}

void UiRect::OnCreate() {
    layout = Layout();
    Place(Children::Stay);
}

// The new parent has given the object its local position, and the anchored one follows from that.
void UiRect::OnHierarchyChanged() {
    // A different origin makes the old anchored position meaningless, so it is measured afresh and
    // the object stays where it is.
    if (placedAt && origin != Origin()) {
        layout.position = Vec2(Owner().LocalPosition()) - Origin();
    } else {
        layout = Layout();
    }
    Place(Children::Stay);
}

Rect UiRect::ParentRect() const {
    const Handle<Object> parent = Owner().Parent();
    const Handle<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
    // Looks at the direct parent only; a plain object in between cuts the link to rectangles
    // further up.
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::Origin() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 measure from
    // the parent's middle.
    const Vec2 anchor = layout.anchorMin + (layout.anchorMax - layout.anchorMin) * layout.pivot;
    return parent.min + parent.Size() * anchor;
}

void UiRect::Place(Children children) {
    origin = Origin();
    placedAt = origin + layout.position;
    Owner().SetLocalPosition(Vec3(*placedAt, Owner().LocalPosition().z));
    if (children == Children::Stay) return;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        // Must follow this object's own update, as each child reads its parent's new rectangle.
        // `Layout()` preserves moves made on the child.
        if (const auto child = Owner().Child(i)->Get<UiRect>()) child->SetLayout(child->Layout());
    }
}

}  // namespace Engine
