/*
 * Holds materials shared by all callers, each made at its first request and again at the first one
 * after `Reset`. Do not keep a returned reference across `Reset`, which gives up this owner's hold
 * on the material.
 */
#include "Engine/ui/UiResources.h"

namespace Engine::UiResources {
namespace {

MaterialPtr plain, shape, text;

MaterialPtr Blended(const Asset& shader) {
    const MaterialPtr material = Material::Create(Shader::Unlit(shader), Blend::Alpha);
    material->state.twoSided = true;
    return material;
}

}  // namespace

const Material& PlainMaterial() {
    if (!plain) plain = Material::Unlit();
    return *plain;
}

const Material& ShapeMaterial() {
    if (!shape) shape = Blended("shape.glsl");
    return *shape;
}

const Material& TextMaterial() {
    if (!text) text = Blended("text.glsl");
    return *text;
}

Mat4 QuadOver(const Mat4& matrix, const Rect& rect) {
    const Vec2 size = rect.Size();
    // For a rectangle of 0..100 by 0..40, the x and y columns grow by 100 and 40, and the origin
    // moves to (50, 20).
    return {matrix[0] * size.x, matrix[1] * size.y, matrix[2], matrix * Vec4(rect.Centre(), 0, 1)};
}

void Reset() {
    plain = shape = text = nullptr;
}

}  // namespace Engine::UiResources
