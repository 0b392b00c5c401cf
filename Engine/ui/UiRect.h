#pragma once

#include "Engine/math/Geometry.h"
#include "Engine/scene/Object.h"

namespace Engine {

/// Points of a rectangle, as fractions of it from the bottom left.
namespace UiAnchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace UiAnchor

/// Where a rectangle sits in its parent's, in canvas units with y up.
struct UiLayout {
    /// Added to the distance between the anchors; with the anchors together, the size itself.
    Vec2 extraSize{100};
    /// From the anchors to the pivot.
    Vec2 position;
    Vec2 anchorMin = UiAnchor::centre;
    Vec2 anchorMax = UiAnchor::centre;
    /// The point of the rectangle that its object sits on, and that it turns and scales about.
    Vec2 pivot = UiAnchor::centre;

    /// Centred on `position`, measured from the middle of the parent.
    static UiLayout Centred(Vec2 size, Vec2 position = {}) { return {size, position}; }
    /// Centred on `position`, measured from one of the parent's `UiAnchor` points.
    static UiLayout At(Vec2 anchor, Vec2 position, Vec2 size) {
        return {size, position, anchor, anchor};
    }
    /// Covers the parent, less a margin on every side.
    static UiLayout Fill(Vec2 margin = {}) { return {-2.0f * margin, {}, {0, 0}, {1, 1}}; }
    /// As wide as the parent less a margin, hanging `below` its top edge.
    static UiLayout Row(float below, float height, float margin = 0) {
        return {{-2 * margin, height}, {0, -below}, {0, 1}, {1, 1}, UiAnchor::top};
    }
    UiLayout WithPivot(Vec2 point) const {
        return {extraSize, position, anchorMin, anchorMax, point};
    }
};

/// Gives an object a rectangle that follows its parent's. The anchored position and the object's
/// local position are two views of one thing: write either, and the other agrees.
class UiRect : public Component {
public:
    explicit UiRect(const UiLayout& layout = {}) : layout(layout) {}

    UiLayout Layout() const;
    UiRect& SetLayout(const UiLayout& value);

    Vec2 AnchoredPosition() const { return Layout().position; }
    UiRect& SetAnchoredPosition(Vec2 position);
    UiRect& SetAnchoredX(float x) { return SetAnchoredPosition({x, AnchoredPosition().y}); }
    UiRect& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }
    /// With the object's local z.
    Vec3 AnchoredPosition3D() const { return {AnchoredPosition(), Owner().LocalPosition().z}; }
    UiRect& SetAnchoredPosition3D(Vec3 position);

    Vec2 Size() const;
    /// The pivot stays where it is.
    UiRect& SetSize(Vec2 size);
    Vec2 ExtraSize() const { return layout.extraSize; }
    UiRect& SetExtraSize(Vec2 extraSize);
    Vec2 Pivot() const { return layout.pivot; }
    UiRect& SetPivot(Vec2 pivot);
    UiRect& SetAnchors(Vec2 min, Vec2 max);

    /// From the lower anchor to the bottom left corner, and from the upper to the top right one.
    /// Setting one leaves the other alone.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    UiRect& SetOffsetMin(Vec2 offset) { return SetOffsets(offset, OffsetMax()); }
    UiRect& SetOffsetMax(Vec2 offset) { return SetOffsets(OffsetMin(), offset); }
    UiRect& SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space.
    Rect LocalRect() const;
    /// Under an overlay canvas, world units are screen pixels.
    Bounds WorldBounds() const;
    /// The point of the object's plane that shows at a pixel; none when it is not seen there.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
    std::optional<Vec2> Intersect(const Ray& ray) const;
    Vec2 LocalToScreen(Vec2 point = {}) const;
    bool ContainsScreenPoint(Vec2 pixel) const;

private:
    enum class Children { Follow, Stay };

    void OnCreate() override;
    void OnHierarchyChanged() override;

    Rect ParentRect() const;
    /// The point of the parent's space that the anchored position is measured from.
    Vec2 Origin() const;
    /// Moves the object to where the layout puts it.
    void Place(Children children = Children::Follow);

    UiLayout layout;
    /// The local position that `Place` wrote last. Any difference from it is someone else's move.
    std::optional<Vec2> placedAt;
    /// `Origin` as it was then.
    Vec2 origin;
};

}  // namespace Engine
