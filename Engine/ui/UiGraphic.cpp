/*
 * Turns an image's settings into quads for a draw list, and decides whether a pointer hits it.
 * `Submit` fits the picture into the area, adds the shadow first, then either nine slices or a
 * single quad. `IsHit` fits the picture through the same `PictureRect`, so its opacity test reads
 * the texture where it is shown.
 */
#include "Engine/ui/UiGraphic.h"

#include "Engine/ui/UiResources.h"

namespace Engine {
namespace {

/// Room around a shape for its smoothed edge, in canvas units. `shape.glsl` has the same number.
constexpr float fringe = 1;

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

/// The part of `to` that `part` is of `from`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
    // `from` needs a size on both axes, and callers rule out an empty one first. A part that
    // reaches outside `from` lands equally far outside `to`.
    const Vec2 scale = to.Size() / from.Size();
    return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}

Draw Quad(const Object& object, const Rect& rect, const Material& material, Color tint) {
    return {.mesh = Mesh::UnitQuad().get(),
            .material = &material,
            .matrix = UiResources::QuadOver(object.Matrix(), rect),
            .tint = tint};
}

/// What `shape.glsl` reads: half the size, the radius, and the blur or, negated, the outline.
Vec4 ShapeOf(const Rect& rect, float radius, float edge) {
    const Vec2 half = rect.Size() / 2.0f;
    // The radius stops at half the shorter side: `round` on a 200 by 50 rectangle gives 25, a
    // pill.
    return {half, std::min({radius, half.x, half.y}), edge};
}

}  // namespace

UiImage::UiImage(TexturePtr texture, Color tint) : texture(std::move(texture)) {
    color = tint;
}

void UiImage::Submit(DrawList& list, const Rect& area, float alpha) const {
    const Color tint = color.WithAlpha(color.a * alpha);
    if (tint.a <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    const Rect rect = PictureRect(area);

    if (shadow.color.a > 0) {
        const Rect cast = Moved(rect, shadow.offset);
        // The quad reaches past the edge by the whole blur, or the fade would be cut off.
        Draw draw = Quad(Owner(), Grown(cast, shadow.blur + fringe), UiResources::ShapeMaterial(),
                         shadow.color.WithAlpha(shadow.color.a * tint.a * alpha));
        draw.custom = ShapeOf(cast, cornerRadius + shadow.blur / 2, shadow.blur);
        list.Add(draw);
    }
    // Slices are drawn with `Look()`, so corners and outline have no effect on them.
    if (texture && border != Vec4(0)) return SubmitSlices(list, rect, tint);

    const bool shaped = !material && (cornerRadius > 0 || outline > 0);
    const Rect quad = shaped ? Grown(rect, fringe) : rect;
    Draw draw = Quad(Owner(), quad, shaped ? UiResources::ShapeMaterial() : Look(), tint);
    draw.texture = texture.get();
    // The quad may be larger than the picture, so its UVs grow with it: a fringe of 1 around a
    // width of 100 runs from -0.01 to 1.01, and the picture itself stays unstretched.
    draw.uv = Mapped(quad, rect, uv);
    draw.custom = ShapeOf(rect, cornerRadius, -outline);
    list.Add(draw);
}

void UiImage::SubmitSlices(DrawList& list, const Rect& area, Color tint) const {
    const Vec2 low(border.x, border.y), high(border.z, border.w), pixels = texture->Size();
    // Margins that would overlap shrink together.
    const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / glm::max(low + high, 1e-6f));
    // With margins of 20 and 30 at scale 1, a width of 100 is cut at 0, 20, 70 and 100. A width of
    // 40 shrinks the margins by 0.8, and the cuts at 0, 16, 16 and 40 leave the middle empty.
    const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvCuts[] = {uv.min, uv.min + low / pixels, uv.max - high / pixels, uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            Draw draw = Quad(Owner(), cell, Look(), tint);
            draw.texture = texture.get();
            draw.uv = {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}};
            list.Add(draw);
        }
    }
}

Rect UiImage::Extent(const Rect& area) const {
    // The offset's length is added on every side, which covers a shadow cast in any direction.
    return shadow.color.a > 0 ? Grown(area, shadow.blur + Length(shadow.offset)) : area;
}

bool UiImage::IsHit(const Rect& area, Vec2 point) const {
    if (!Grown(area, hitMargin).Contains(point)) return false;
    if (hitAlpha <= 0 || !texture || texture->Pixels().pixels.empty()) return true;

    const Rect picture = PictureRect(area);
    // The margin does not help here: outside the picture there is no texel to test. The size check
    // also keeps `Mapped` from dividing by zero.
    if (!picture.Contains(point) || picture.Size().x * picture.Size().y <= 0) return false;
    // Maps the point as a rectangle without size. A quarter of the way across a 64 pixel texture
    // is pixel 16.
    const Int2 pixel = Mapped({point, point}, picture, uv).min * Vec2(texture->Size());
    return texture->Pixels().At(pixel.x, pixel.y).ToColor().a >= hitAlpha;
}

Rect UiImage::PictureRect(const Rect& area) const {
    if (!keepsAspect || !texture) return area;
    // A mirrored `uv` has a negative size, hence the absolute value; the lower bound prevents
    // division by zero.
    const Vec2 natural = glm::max(glm::abs(uv.Size()) * Vec2(texture->Size()), 1e-6f);
    const Vec2 ratio = area.Size() / natural;
    // The smaller ratio wins: 200 by 100 pixels in a 100 by 100 area become 100 by 50, centred.
    return Rect::Around(area.Centre(), natural * std::min(ratio.x, ratio.y));
}

const Material& UiImage::Look() const {
    return material ? *material : UiResources::PlainMaterial();
}

}  // namespace Engine
