#pragma once

#include "Engine/render/Texture.h"
#include "Engine/ui/UiRect.h"

namespace Engine {

class DrawList;

/// Whatever a canvas draws. It fills the `UiRect` of its object, and adds one if there is none.
class UiGraphic : public Component {
public:
    Color color;
    /// Whether a pointer over it stops here.
    bool takesPointers = true;

    UiRect& Frame() const { return Owner().GetOrAdd<UiRect>(); }

    /// Adds its draws for the rectangle `area` of its object's space, faded to `alpha`.
    virtual void Submit(DrawList& list, const Rect& area, float alpha) const = 0;
    /// Around all that it would draw for `area`.
    virtual Rect Extent(const Rect& area) const { return area; }
    virtual bool IsHit(const Rect& area, Vec2 point) const { return area.Contains(point); }

protected:
    void OnCreate() override { Frame(); }
};

/// A picture or a plain colour, with corners that stay crisp at any scale and a soft shadow.
class UiImage : public UiGraphic {
public:
    struct Shadow {
        Color color = Colors::clear;
        Vec2 offset{0, -4};
        /// How far it fades on either side of the edge, in canvas units.
        float blur = 10;
    };

    /// A corner radius that makes a disc of a square and a pill of any other rectangle.
    static constexpr float round = 1e6f;

    /// None is plain white. A render texture or a video serves as well.
    TexturePtr texture;
    /// The part of the texture that is shown.
    Rect uv{{0, 0}, {1, 1}};
    /// Shrinks the picture along one side rather than stretch it.
    bool keepsAspect = false;
    /// Nine-slice: the left, bottom, right and top margins that do not stretch, in texture pixels.
    Vec4 border;
    /// Canvas units to a texture pixel of the border.
    float borderScale = 1;

    /// In canvas units.
    float cornerRadius = 0;
    /// Draws only a line of this width along the inside of the edge; 0 fills the shape.
    float outline = 0;
    Shadow shadow;
    /// Replaces the built-in look, and with it the corners and the outline.
    std::shared_ptr<Material> material;

    /// A pointer passes through where the texture is less opaque than this, 0..1.
    float hitAlpha = 0;
    /// How far beyond its edge a pointer still counts, in canvas units.
    float hitMargin = 0;

    explicit UiImage(TexturePtr texture = {}, Color tint = {});

    void Submit(DrawList& list, const Rect& area, float alpha) const override;
    Rect Extent(const Rect& area) const override;
    bool IsHit(const Rect& area, Vec2 point) const override;

private:
    Rect PictureRect(const Rect& area) const;
    const Material& Look() const;
    void SubmitSlices(DrawList& list, const Rect& area, Color tint) const;
};

}  // namespace Engine
