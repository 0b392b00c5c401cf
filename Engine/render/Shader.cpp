/*
 * Keeps one shader object for each pair of kind and label, and searches its source text once, at
 * construction, to learn what it declares and uses. The factories all end in Kept, which labels a
 * file's shader by its path and a text shader by the text itself. The map holds a reference of its
 * own, so an entry outlives its users until ForgetUnused removes it.
 */
#include "Engine/render/Shader.h"

#include <map>
#include <sstream>

#include "Engine/render/Material.h"

namespace Engine {
namespace {

/// The names in the lines that read "uniform type a, b;".
std::vector<std::string> DeclaredUniforms(const std::string& source) {
    std::vector<std::string> names;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        // Without a semicolon, find gives npos and the min turns that into the line's length, so
        // nothing is cut. "uniform vec2 a, b; // x" ends as the words uniform, vec2, a and b, and
        // yields a and b.
        line.erase(std::min(line.find(';'), line.size()));
        std::ranges::replace(line, ',', ' ');
        std::istringstream words(line);
        std::string keyword, type;
        if (!(words >> keyword >> type) || keyword != "uniform") continue;
        for (std::string name; words >> name;) names.push_back(name);
    }
    return names;
}

std::map<std::pair<Shader::Kind, std::string>, ShaderPtr>& AllKept() {
    static std::map<std::pair<Shader::Kind, std::string>, ShaderPtr> shaders;
    return shaders;
}

ShaderPtr Kept(Shader::Kind kind, const std::string& label,
               const std::function<std::string()>& read) {
    // A new key gets an empty pointer here, and only then is `read` called, so a file is not read
    // again while its shader is kept.
    ShaderPtr& shader = AllKept()[{kind, label}];
    if (!shader) shader = std::make_shared<Shader>(kind, label, read());
    return shader;
}

ShaderPtr FromFile(Shader::Kind kind, const Asset& file) {
    return Kept(kind, file.Path(), [&] { return file.Read(); });
}

constexpr const char* plainSurface = "void Shade(inout Surface s) {}";

}  // namespace

// The flags are plain text searches, so a word inside a GLSL comment counts too. They read
// `this->source`, which is declared before them and so already filled, because the parameter has
// been moved from.
Shader::Shader(Kind kind, std::string label, std::string source)
    : kind(kind),
      label(std::move(label)),
      source(std::move(source)),
      isAnimated(this->source.find("uTime") != std::string::npos),
      movesVertices(this->source.find("Displace(") != std::string::npos),
      changesGloss(this->source.find(".roughness") != std::string::npos ||
                   this->source.find(".metal") != std::string::npos),
      properties(DeclaredUniforms(this->source)) {
    using namespace Property;
    const auto add = [this](std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) properties.emplace_back(name);
    };
    if (kind != Kind::Pass) add({color, texture, tiling, cutoff});
    if (kind == Kind::Lit) add({roughness, metal, emission});
}

ShaderPtr Shader::Lit() {
    // This second reference keeps the count above 1, so ForgetUnused leaves the plain shader
    // alone.
    static const ShaderPtr shader = FromText(Kind::Lit, plainSurface);
    return shader;
}

ShaderPtr Shader::Unlit() {
    static const ShaderPtr shader = FromText(Kind::Unlit, plainSurface);
    return shader;
}

ShaderPtr Shader::Lit(const Asset& source) {
    return FromFile(Kind::Lit, source);
}
ShaderPtr Shader::Unlit(const Asset& source) {
    return FromFile(Kind::Unlit, source);
}
ShaderPtr Shader::Pass(const Asset& source) {
    return FromFile(Kind::Pass, source);
}
ShaderPtr Shader::Matcap() {
    return Unlit("shaders/matcap.glsl");
}

ShaderPtr Shader::FromText(Kind kind, std::string source) {
    return Kept(kind, source, [&] { return source; });
}

int Shader::ForgetUnused() {
    // A count of 1 means that only the map holds the shader.
    return static_cast<int>(
        std::erase_if(AllKept(), [](const auto& entry) { return entry.second.use_count() == 1; }));
}

bool Shader::HasProperty(std::string_view name) const {
    return std::ranges::find(properties, name) != properties.end();
}

}  // namespace Engine
