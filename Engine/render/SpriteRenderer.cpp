/*
 * Builds the matrices that put a unit quad where a sprite belongs: size and pivot first, then the
 * flips, then the pose of the object or the camera.
 */
#include "Engine/render/SpriteRenderer.h"

namespace Engine {

Sprite Sprite::Of(TexturePtr texture, float width) {
    const Vec2 pixels = texture ? Vec2(texture->Size()) : Vec2(1);
    // Both axes get the same factor: 200 by 100 pixels at width 2 become 2 by 1 units.
    return {std::move(texture), pixels * (width / std::max(pixels.x, 1.0f))};
}

Mat4 Sprite::Matrix() const {
    return Compose({(0.5f - pivot) * size, 0}, {}, {size, 1});
}

SpriteRenderer::SpriteRenderer(Sprite sprite, Color color, MaterialPtr material)
    : sprite(std::move(sprite)), color(color) {
    materials = {std::move(material)};
}

Mat4 SpriteRenderer::QuadMatrix() const {
    // Flipping comes after the pivot's shift, so the sprite mirrors about its pivot and not its
    // middle.
    return Compose({}, {}, {flipX ? -1 : 1, flipY ? -1 : 1, 1}) * sprite.Matrix();
}

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds flat =
        Mesh::UnitQuad()->LocalBounds().Transformed(Owner().Matrix() * QuadMatrix());
    if (!facesCamera) return flat;
    const Vec3 centre = Owner().Position();
    // The camera's rotation is not known here, so the box is built from lengths that hold for any:
    // the quad's diagonal plus twice its centre's distance from the object.
    return Bounds::Around(centre, Vec3(Length(flat.Size()) + 2 * Distance(flat.Centre(), centre)));
}

void SpriteRenderer::Submit(DrawList& list) {
    const Mat4 pose = facesCamera
                          ? Compose(Owner().Position(), list.view.rotation, Owner().WorldScale())
                          : Owner().Matrix();
    list.Add({.mesh = Mesh::UnitQuad().get(),
              .material = SharedMaterial().get(),
              .matrix = pose * QuadMatrix(),
              .tint = color,
              .texture = sprite.texture.get(),
              .uv = sprite.uv,
              .custom = custom});
}

}  // namespace Engine
