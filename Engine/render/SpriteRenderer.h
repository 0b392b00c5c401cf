#pragma once

#include "Engine/render/Renderer.h"

namespace Engine {

/// A rectangle of a texture, with a size in the world.
struct Sprite {
    /// None is plain white.
    TexturePtr texture;
    /// In world units.
    Vec2 size{1};
    /// The point that sits on the object, 0..1 from the bottom left.
    Vec2 pivot{0.5f};
    Rect uv{{0, 0}, {1, 1}};

    /// The whole picture, `width` units wide and in proportion.
    static Sprite Of(TexturePtr texture, float width = 1);
    static Sprite Load(const Asset& asset, float width = 1) {
        return Of(Texture::Load(asset), width);
    }

    /// Places the unit quad.
    Mat4 Matrix() const;
    bool operator==(const Sprite&) const = default;
};

/// Draws a sprite in its object's xy plane, unlit and blended unless given another material.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// Turns to the camera, whatever the object's rotation: for glows and flames.
    bool facesCamera = false;
    /// Reaches the shader as `custom`, without breaking the batch.
    Vec4 custom;

    explicit SpriteRenderer(Sprite sprite = {}, Color color = {},
                            MaterialPtr material = Material::Unlit());

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Mat4 QuadMatrix() const;
};

/// A shape that the renderers which refer to it are cut to. It is not drawn itself.
class Mask : public Component {
public:
    /// The shape is where the sprite is at least half opaque.
    Sprite sprite;
    /// Lets through what is outside the shape instead.
    bool inverted = false;
    /// A further mask that applies as well.
    Handle<Mask> within;
};

}  // namespace Engine
