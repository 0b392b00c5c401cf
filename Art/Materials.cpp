/*
 * Makes lit materials of two kinds. The patterned ones go through `Patterned`, which picks a
 * shader by the pattern's name and sets its scale; the plain ones differ just in their finish.
 * Every call returns a material of its own, so a caller can adjust one without changing another.
 */
#include "Art/Materials.h"

namespace Art::Materials {
namespace {

MaterialPtr Patterned(const char* pattern, const Finish& finish, float scale) {
    MaterialPtr material =
        Material::Lit(finish, Shader::Lit(fmt::format("/Art/materials/{}.glsl", pattern)));
    material->Set("_Scale", scale);
    return material;
}

}  // namespace

MaterialPtr Wood(const WoodOptions& options) {
    MaterialPtr wood = Patterned("wood", {options.color, options.roughness}, options.scale);
    // `along` may have any length except zero, which has no direction.
    const Vec3 along = Normalized(options.along);
    const Vec3 across = Perpendicular(along);
    wood->Set("_Along", Vec4(along, 0))
        .Set("_Across", Vec4(across, 0))
        .Set("_Grain", options.grain)
        .Set("_Boards", options.boards)
        .Set("_Rings", options.rings);
    // When the first choice is nearly vertical, the other perpendicular is close to level and
    // replaces it. For `along` (1, 0, 0) and `across` (0, 1, 0) that is (0, 0, 1).
    if (std::abs(across.y) > 0.9f) wood->Set("_Across", Vec4(Cross(along, across), 0));
    return wood;
}

MaterialPtr PaintedWood(Color color, Vec3 along, float scale) {
    return Wood(
        {.color = color, .along = along, .scale = scale, .grain = 0.25f, .roughness = 0.4f});
}

MaterialPtr Paper(Color color, float scale) {
    return Patterned("paper", {color, 0.9f}, scale);
}
MaterialPtr Cloth(Color color, float scale) {
    return Patterned("cloth", {color, 1}, scale);
}
MaterialPtr Stone(Color color, float scale) {
    return Patterned("stone", {color, 0.75f}, scale);
}
MaterialPtr Leaves(Color color, float scale) {
    return Patterned("leaves", {color, 0.95f}, scale);
}
MaterialPtr Food(Color color, float scale, float roughness) {
    return Patterned("food", {color, roughness}, scale);
}

MaterialPtr Plastic(Color color) {
    return Material::Lit({color, 0.3f});
}
MaterialPtr Silicone(Color color) {
    return Material::Lit({color, 0.46f});
}
MaterialPtr Rubber(Color color) {
    return Material::Lit({color, 0.68f});
}
MaterialPtr Ceramic(Color color) {
    return Material::Lit({color, 0.16f});
}
MaterialPtr Matte(Color color) {
    return Material::Lit({color, 1});
}

MaterialPtr Metal(Color color, float roughness) {
    // The third value of the finish is what sets metals apart; the other materials here leave it
    // at its default.
    return Material::Lit({color, roughness, 1});
}
MaterialPtr Steel() {
    return Metal(Color::Hex(0xD3D7DB), 0.32f);
}
MaterialPtr Chrome() {
    return Metal(Color::Hex(0xEEF1F4), 0.1f);
}
MaterialPtr Brass() {
    return Metal(Color::Hex(0xF7D27F));
}
MaterialPtr Copper() {
    return Metal(Color::Hex(0xF0A882));
}

MaterialPtr Glass(Color color) {
    MaterialPtr glass = Patterned("glass", {color, 0.08f}, 1);
    // Without blending, the colour's alpha would not let what is behind show through.
    glass->state.blend = Blend::Alpha;
    return glass;
}

MaterialPtr Water(Color color, float scale) {
    return Patterned("water", {color, 0.15f}, scale);
}

}  // namespace Art::Materials
