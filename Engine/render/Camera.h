#pragma once

#include "Engine/math/Geometry.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace Engine {

/// Draws what lies along its object's +z, to the screen or into a texture.
///
/// Screen points are pixels of its target and viewport points are 0..1, both from the bottom left;
/// the z of either is the distance ahead of the camera in world units.
class Camera : public Component {
public:
    enum class Clearing { Color, DepthOnly, Nothing };

    bool orthographic = false;
    /// Vertical, in degrees; 20 to 35 flatters a small object.
    float fieldOfView = 30;
    /// Half the height seen by an orthographic camera, in world units.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 300;
    LayerMask layers = allLayers & ~LayerBit(Layers::brush);
    Clearing clearing = Clearing::Color;
    Color background = Colors::black;
    /// How much the corners darken, 0..1; 0.1 is slight.
    float vignette = 0;
    /// Higher orders draw later, over the lower.
    int order = 0;
    /// None draws to the screen. Texture cameras draw first, every frame.
    RenderTexturePtr target;
    /// Raised every frame once `target` is up to date, before the screen is drawn.
    Event<> onTargetReady;
    /// Whether `Main` may return this camera.
    bool isMain = true;

    /// The screen camera enabled last among those that may be the main one; none if there is none.
    static Handle<Camera> Main();
    /// The live cameras, in the order in which they were enabled.
    static const std::vector<Handle<Camera>>& All();

    Int2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec3 ScreenToViewport(Vec3 point) const { return point / Vec3(PixelSize(), 1); }
    Vec3 ViewportToScreen(Vec3 point) const { return point * Vec3(PixelSize(), 1); }
    /// From the near plane through a point.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 pixel) const { return ViewportRay(pixel / Vec2(PixelSize())); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the size of what is seen at a distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace Engine
