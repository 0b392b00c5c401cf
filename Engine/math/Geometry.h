#pragma once

#include <optional>

#include "Engine/math/Math.h"

namespace Engine {

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets the plane through `point`; none when it runs beside it or away.
    std::optional<Vec3> HitPlane(Vec3 point, Vec3 normal) const;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, empty until it is given a point.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    static Bounds Around(Vec3 centre, Vec3 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Centre() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0f; }
    /// Bits 0, 1 and 2 of `index` choose the far side in x, y and z.
    Vec3 Corner(int index) const;
    bool Contains(Vec3 point) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Engine
