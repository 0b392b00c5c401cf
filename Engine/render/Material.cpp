/*
 * Stores the values of a shader's properties by name and reduces them to a key for batching.
 * Numbers and colours all pass through the Vec4 form of Set, textures through their own. The
 * colour is kept apart from the list, so that surfaces which differ only in colour get the same
 * key. The hash of the list is cached, with 0 for out of date.
 */
#include "Engine/render/Material.h"

#include "Engine/render/gl/Gl.h"

namespace Engine {

Material::Material(ShaderPtr shader) : shader(std::move(shader)) {
    // An unset property reads as zero, which would scale the texture to nothing and make the
    // surface a mirror.
    Set(Property::tiling, Vec4(1, 1, 0, 0));
    Set(Property::roughness, Finish{}.roughness);
}

MaterialPtr Material::Create(ShaderPtr shader, Blend blend) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->state.blend = blend;
    material->state.twoSided = material->shader->kind == Shader::Kind::Unlit;
    return material;
}

MaterialPtr Material::Lit(const Finish& finish, ShaderPtr shader) {
    // The blend is chosen only here: a colour with alpha 0.5 gives Alpha, but a later SetColor to
    // that colour leaves an opaque material opaque.
    MaterialPtr material =
        Create(std::move(shader), finish.color.a < 1 ? Blend::Alpha : Blend::Opaque);
    material->SetColor(finish.color)
        .Set(Property::roughness, finish.roughness)
        .Set(Property::metal, finish.metal)
        .Set(Property::emission, finish.emission)
        .Set(Property::texture, finish.texture);
    return material;
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture, Blend blend) {
    MaterialPtr material = Create(Shader::Unlit(), blend);
    material->SetColor(color).Set(Property::texture, std::move(texture));
    return material;
}

MaterialPtr Material::Additive(Color color, TexturePtr texture) {
    return Unlit(color, std::move(texture), Blend::Additive);
}

MaterialPtr Material::Matcap(TexturePtr sphere, Color color) {
    MaterialPtr material = Create(Shader::Matcap());
    material->SetColor(color).Set("_Matcap", std::move(sphere));
    return material;
}

const Material::Value* Material::Find(std::string_view name) const {
    const auto value = std::ranges::find(values, name, &Value::name);
    return value == values.end() ? nullptr : &*value;
}

Material::Value* Material::Slot(std::string_view name) {
    // Cleared up front because the caller writes through the pointer that is returned. That
    // pointer holds only until the next new property, which may move the list.
    valuesHash = 0;
    const auto value = std::ranges::find(values, name, &Value::name);
    if (value != values.end()) return &*value;
    return Has(name) ? &values.emplace_back(Value{std::string(name)}) : nullptr;
}

Material& Material::Set(std::string_view name, float value) {
    return Set(name, Vec4(value, 0, 0, 0));
}

Material& Material::Set(std::string_view name, Vec4 value) {
    // Kept here for every kind of shader, so GetColor and GetVector need not look in the list.
    if (name == Property::color) color = Color::FromVector(value);
    // A surface gets its colour with each instance; only a pass takes it as a uniform.
    if (name == Property::color && shader->kind != Shader::Kind::Pass) return *this;
    if (Value* slot = Slot(name)) slot->vector = value;
    return *this;
}

Material& Material::Set(std::string_view name, TexturePtr value) {
    if (Value* slot = Slot(name)) slot->texture = std::move(value);
    return *this;
}

Vec4 Material::GetVector(std::string_view name) const {
    if (name == Property::color) return color.Vector();
    const Value* value = Find(name);
    return value ? value->vector : Vec4();
}

TexturePtr Material::GetTexture(std::string_view name) const {
    const Value* value = Find(name);
    return value ? value->texture : nullptr;
}

uint64_t Material::BatchKey() const {
    if (valuesHash == 0) {
        Gl::Hash hash;
        for (const Value& value : values) {
            // Textures count by address, so two with equal pixels still keep materials apart.
            hash.Add(std::hash<std::string>()(value.name), value.vector, value.texture.get());
        }
        valuesHash = hash.Add(shader.get()).Value();
    }
    // The state is a public field that can change without passing through Slot, so it is added
    // afresh on each call and never cached.
    return Gl::Hash()
        .Add(valuesHash, state.blend, state.twoSided, state.depthTest, state.decal)
        .Value();
}

}  // namespace Engine
