#pragma once

#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/UiRect.h"

namespace Engine {

/// Draws the graphics at and below its object in tree order, and lets pointers find them.
class Canvas : public Renderer {
public:
    enum class Space {
        /// Over every camera's picture, covering the screen. It sets its object's pose so that
        /// world units are screen pixels.
        Overlay,
        /// In its object's xy plane, with the size of its `UiRect`.
        World
    };

    Space space = Space::Overlay;
    /// An overlay is scaled so that this much always fits, and extends beyond it one way. Zero
    /// makes a unit a pixel.
    Vec2 referenceSize{540, 960};
    /// The camera that a world canvas is touched through; none means the main one.
    Handle<Camera> camera;
    bool takesPointers = true;

    /// The live canvases, in the order in which they were enabled.
    static const std::vector<Handle<Canvas>>& All();

    /// Screen pixels to a unit of an overlay; 1 for a world canvas.
    float PixelsPerUnit() const;
    /// Brings an overlay's size and pose up to date with the screen. Done every frame.
    void Fit();
    /// The world ray under a pixel, and the pixel over a world point.
    std::optional<Ray> ScreenRay(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;
    /// The object of the topmost graphic that takes a pointer at that pixel.
    Handle<Object> HitTest(Vec2 pixel) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    bool IsOverlay() const override { return space == Space::Overlay; }

private:
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades everything at and below its object, and can take it out of the pointers' way.
class UiGroup : public Component {
public:
    float alpha = 1;
    /// Off, the controls below ignore pointers, but still block them.
    bool interactable = true;
    /// Off, pointers pass through.
    bool blocksPointers = true;

    /// Whether every group at or above `object` is interactable.
    static bool Allows(const Object& object);
};

/// Cuts everything below its object to that object's rectangle, for the eye and for pointers.
class UiClip : public Component {
public:
    /// Cuts what is drawn to where this picture, stretched over the rectangle, is opaque.
    TexturePtr shape;
};

}  // namespace Engine
