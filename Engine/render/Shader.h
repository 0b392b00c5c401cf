#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/platform/Asset.h"

namespace Engine {

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// A few lines of GLSL that say what a surface is made of; the engine supplies the rest. The source
/// declares its properties as uniforms (float, vec2, vec3, vec4, sampler2D) and defines
///
///     void Shade(inout Surface s)
///
/// which finds `s` filled from the standard properties and changes what it likes. It may also have,
/// above a line "// fragment", a function `void Displace(inout Point p)` that moves vertices.
/// `shaders/common.glsl` describes both records and the helper functions.
///
/// Shaders are made once for each source and compiled on first use. They are kept until
/// `ForgetUnused` finds that nothing but the engine holds them.
class Shader : public std::enable_shared_from_this<Shader> {
public:
    enum class Kind { Lit, Unlit, Pass };

    /// Lit by the stage's light, with shadows and the studio reflection.
    static ShaderPtr Lit();
    static ShaderPtr Lit(const Asset& source);
    /// Shown exactly as `s.color` and `s.alpha` say.
    static ShaderPtr Unlit();
    static ShaderPtr Unlit(const Asset& source);
    /// Unlit, coloured by a picture of a sphere in the property "_Matcap".
    static ShaderPtr Matcap();
    /// For `RenderTexture::Apply`: the source defines `vec4 Pass(vec2 uv)` instead.
    static ShaderPtr Pass(const Asset& source);
    static ShaderPtr FromText(Kind kind, std::string source);
    /// Lets go of the shaders that no material or caller holds any more. Returns how many went.
    static int ForgetUnused();

    /// Made only by the functions above, which keep one of each.
    Shader(Kind kind, std::string label, std::string source);

    bool HasProperty(std::string_view name) const;

    const Kind kind;
    /// Names the shader in error messages.
    const std::string label;
    const std::string source;
    /// Whether it reads `uTime`, so that its picture changes by itself.
    const bool isAnimated;
    /// Whether it has a `Displace`, so that it may draw outside its mesh's bounds, as far as the
    /// renderer's `vertexReach` says.
    const bool movesVertices;
    /// Whether it may overrule the material's roughness or metal.
    const bool changesGloss;

private:
    std::vector<std::string> properties;
};

}  // namespace Engine
