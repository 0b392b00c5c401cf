#pragma once

#include "Engine/math/Geometry.h"
#include "Engine/scene/Object.h"

namespace Engine {

/// The light of a scene: a key that shines along its object's +z, and an ambient that runs from
/// below to above. The one enabled last lights everything. Colours here are linear.
class Light : public Component {
public:
    Vec3 key = Vec3(1.00f, 0.93f, 0.82f) * 0.72f;
    Vec3 ambientBelow{0.34f, 0.29f, 0.25f};
    Vec3 ambientAbove{0.47f, 0.51f, 0.58f};
    /// Which way is above, for the ambient and the reflected room.
    Vec3 up = Axis::up;

    /// Shadows are cast and received inside this world box; the tighter, the finer. Empty for none.
    Bounds shadowBounds;
    /// The width of a shadow's edge: 0.5 is crisp, 1 soft daylight, 2 overcast.
    float shadowSoftness = 1;
    /// How much of the key a shadow takes away, 0..1.
    float shadowStrength = 0.9f;
    /// How much things darken what is close behind and around them, 0..1.
    float contactShade = 0.4f;

    static Handle<Light> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
