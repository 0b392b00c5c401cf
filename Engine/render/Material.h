#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/math/Color.h"
#include "Engine/render/Shader.h"
#include "Engine/render/Texture.h"

namespace Engine {

using MaterialPtr = std::shared_ptr<Material>;

/// How a surface combines with what is behind it. All but `Opaque` are drawn afterwards, back to
/// front, and write no depth. `Replace` overwrites colour and alpha, as an eraser does.
enum class Blend { Opaque, Alpha, Additive, Multiply, Lighten, Replace };

/// The names of the properties that every lit shader has. Unlit ones have the first four.
namespace Property {
inline constexpr std::string_view color = "_Color";
inline constexpr std::string_view texture = "_Texture";
/// Scale in x and y, offset in z and w.
inline constexpr std::string_view tiling = "_Tiling";
/// Where alpha is below this, nothing is drawn and no shadow cast; 0 turns the test off.
inline constexpr std::string_view cutoff = "_Cutoff";
inline constexpr std::string_view roughness = "_Roughness";
inline constexpr std::string_view metal = "_Metal";
inline constexpr std::string_view emission = "_Emission";
}  // namespace Property

/// The standard lit surface.
struct Finish {
    Color color;
    /// 0 is a mirror, 0.3 gloss paint, 0.6 silicone, 1 chalk.
    float roughness = 0.5f;
    float metal = 0;
    Color emission = Colors::black;
    TexturePtr texture;
};

/// A shader and the values of its properties. Scenes make their own materials each time they are
/// built, so no edit outlives a visit. Materials that differ only in colour still draw as one
/// batch.
class Material {
public:
    struct Value {
        std::string name;
        Vec4 vector;
        TexturePtr texture;
    };

    /// How the surface is drawn, whatever its shader.
    struct State {
        Blend blend = Blend::Opaque;
        bool twoSided = false;
        /// Off draws over everything drawn before.
        bool depthTest = true;
        /// Pulls the surface towards the eye, for a print that lies on another surface.
        bool decal = false;

        bool operator==(const State&) const = default;
    };
    State state;

    static MaterialPtr Create(ShaderPtr shader, Blend blend = Blend::Opaque);
    /// Blended if the colour is translucent.
    static MaterialPtr Lit(const Finish& finish = {}, ShaderPtr shader = Shader::Lit());
    /// Two-sided.
    static MaterialPtr Unlit(Color color = {}, TexturePtr texture = {}, Blend blend = Blend::Alpha);
    static MaterialPtr Additive(Color color = {}, TexturePtr texture = {});
    static MaterialPtr Matcap(TexturePtr sphere, Color color = {});

    explicit Material(ShaderPtr shader);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *shader; }
    bool Has(std::string_view name) const { return shader->HasProperty(name); }

    /// A property that the shader lacks is left alone. One never set is zero, or a white texture.
    Material& Set(std::string_view name, float value);
    Material& Set(std::string_view name, Vec4 value);
    Material& Set(std::string_view name, Color value) { return Set(name, value.Vector()); }
    Material& Set(std::string_view name, TexturePtr value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const { return Color::FromVector(GetVector(name)); }
    TexturePtr GetTexture(std::string_view name) const;

    Color GetColor() const { return color; }
    Material& SetColor(Color value) { return Set(Property::color, value); }

    /// For the renderer: every value but the colour, and a number that is equal for materials that
    /// can share a draw call.
    const std::vector<Value>& Values() const { return values; }
    uint64_t BatchKey() const;

private:
    const Value* Find(std::string_view name) const;
    Value* Slot(std::string_view name);

    ShaderPtr shader;
    Color color;
    std::vector<Value> values;
    mutable uint64_t valuesHash = 0;
};

}  // namespace Engine
