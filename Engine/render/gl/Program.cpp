/*
 * Builds, keeps and binds the GL programs that draws use. A shader and its feature bits lead to
 * one cached program: on a miss its GLSL is assembled from shared sources and the shader's own,
 * compiled and linked, and its samplers get their texture units. After that `Use` binds textures
 * and sends the material's values. The caches are statics filled on first need, and a GL context
 * must be current whenever programs are made, used or released.
 */
#include "Engine/render/gl/Program.h"

#include <stb_perlin.h>

#include <algorithm>
#include <map>
#include <thread>
#include <vector>

#include "Engine/platform/Log.h"

namespace Engine::Gl {
namespace {

// The empty entry goes in first, so each name is read once. Map nodes do not move, so a returned
// reference outlasts later insertions.
const std::string& Source(const std::string& name) {
    static std::map<std::string, std::string> sources;
    const auto [entry, isNew] = sources.try_emplace(name);
    if (isNew) entry->second = Asset("/Engine/render/shaders/" + name + ".glsl").Read();
    return entry->second;
}

TexturePtr Uploaded(Image image, Sampling sampling) {
    const OwnObjects own;
    const TexturePtr texture = Texture::Create(std::move(image), sampling);
    texture->Prepare();
    return texture;
}

Texture& White() {
    static const TexturePtr white = Uploaded(Image({1, 1}, {255, 255, 255, 255}), {});
    return *white;
}

/// Four octaves of tiling noise, one in each channel. A quarter of a million samples, which the
/// first frame that reads them waits for, so they are shared among the cores.
Image NoiseImage() {
    constexpr int size = 256;
    Image image(Int2{size});
    // A worker takes every `step`-th row: of four, the second fills rows 1, 5, 9 and so on. No two
    // write the same pixel, so no lock is needed.
    const auto rows = [&image](int first, int step) {
        for (int y = first; y < size; y += step) {
            for (int x = 0; x < size; ++x) {
                const Vec2 point = Vec2(x, y) / float{size};
                Vec4 octaves;
                for (int octave = 0; octave < 4; ++octave) {
                    // 8, 16, 32 and 64 cells across the image. The same number is the wrap given
                    // to the noise, which must be a power of two, so that opposite edges meet.
                    const int cells = 8 << octave;
                    const Vec2 p = point * static_cast<float>(cells);
                    octaves[octave] = 0.5f + 0.7f * stb_perlin_noise3(p.x, p.y, 0.37f + 7.0f * octave,
                                                                      cells, cells, 0);
                }
                image.pixels[y * size + x] = Pixel::From(Color::FromVector(octaves));
            }
        }
    };
    // The core count may be reported as 0, which becomes 1: then no helper starts and the calling
    // thread fills every row.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    {
        // The helpers are joined as this block ends, so the image is whole before it is returned.
        std::vector<std::jthread> helpers;
        for (int first = 1; first < threads; ++first) helpers.emplace_back(rows, first, threads);
        rows(0, threads);
    }
    return image;
}

Texture& NoiseTexture() {
    static const TexturePtr noise = Uploaded(NoiseImage(), {Filter::Mipmapped, Tiling::Repeat});
    return *noise;
}

std::string Preamble(const Shader& shader, int features, const char* stage) {
    std::string text = fmt::format("#version 300 es\n#define {}\n", stage);
    // The names stand in the order of the bits in `Program::Feature`, and each test moves on to
    // the next bit: features of 5 define TEXTURED and SHADOWED.
    int bit = 1;
    for (const char* name :
         {"TEXTURED", "CUT_OUT", "SHADOWED", "DEPTH_ONLY", "BLENDED", "MULTIPLIED", "MATTE"}) {
        if (features & std::exchange(bit, bit << 1)) text += fmt::format("#define {}\n", name);
    }
    if (shader.kind == Shader::Kind::Lit) text += "#define LIT\n";
    // Restarts the line count, so that errors in the fragment stage are numbered from the shader's
    // own first line.
    return text + Source("common") + "\n#line 1\n";
}

/// The sources of the vertex and the fragment stage. What stands above the shader's marker line is
/// for both, so that they can share uniforms and functions.
std::pair<std::string, std::string> Assemble(const Shader& shader, int features) {
    const std::string vertex = Preamble(shader, features, "VERTEX");
    const std::string fragment = Preamble(shader, features, "FRAGMENT") + shader.source + "\n";
    if (shader.kind == Shader::Kind::Pass)
        return {vertex + Source("pass"), fragment + Source("pass")};

    // Without a marker the vertex stage gets an empty `Displace`, and the whole source goes to the
    // fragment stage alone.
    const size_t marker = shader.source.find("\n// fragment\n");
    const std::string displace = marker == std::string::npos ? "void Displace(inout Point p) {}"
                                                             : shader.source.substr(0, marker);
    return {vertex + displace + "\n" + Source("vertex"),
            fragment + Source("lighting") + Source("fragment")};
}

void Attach(GLuint program, GLenum stage, const std::string& source, std::string& errors) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // Gathered whether or not the stage compiled; the constructor logs it only if linking fails,
    // as it does after a failed compile.
    errors += log;
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

std::map<std::pair<const Shader*, int>, Program>& AllPrograms() {
    static std::map<std::pair<const Shader*, int>, Program> programs;
    return programs;
}

}  // namespace

// The reference holds until the entry is erased, here or by `ReleaseAll`. A program that failed is
// kept too, with an id of 0, so it is not compiled again at each draw.
const Program& Program::For(const Shader& shader, int features) {
    std::map<std::pair<const Shader*, int>, Program>& programs = AllPrograms();
    const std::pair key(&shader, features);
    const auto found = programs.find(key);
    if (found != programs.end()) {
        if (!found->second.owner.expired()) return found->second;
        // A shader that has gone left this to a new one at the same address.
        glDeleteProgram(found->second.id);
        programs.erase(found);
    }
    const Program& made = programs.emplace(key, Program(shader, features)).first->second;
    Statistics().programs = static_cast<int>(programs.size());
    return made;
}

void Program::ReleaseAll() {
    for (const auto& [key, program] : AllPrograms()) glDeleteProgram(program.id);
    AllPrograms().clear();
    Statistics().programs = 0;
}

// The shader must be held by a shared pointer: otherwise `owner` is empty, counts as expired, and
// `For` compiles anew at every call.
Program::Program(const Shader& shader, int features)
    : owner(shader.weak_from_this()), id(glCreateProgram()) {
    ++Statistics().shadersCompiled;
    const auto [vertex, fragment] = Assemble(shader, features);
    std::string errors;
    Attach(id, GL_VERTEX_SHADER, vertex, errors);
    Attach(id, GL_FRAGMENT_SHADER, fragment, errors);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
        return;
    }
    char log[2048] = "";
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    Log::Error("The shader {} does not compile:\n{}{}", shader.label, errors, log);
    glDeleteProgram(std::exchange(id, 0));
}

void Program::FindUniforms() {
    glUseProgram(id);
    const std::map<std::string_view, GLuint> engineUnits{
        {"uMoments", momentsUnit}, {"uContact", contactUnit}, {"uNoise", noiseUnit}};
    GLuint nextUnit = firstMaterialUnit;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, sizeof name, nullptr, &length, &type, name);
        const GLint location = glGetUniformLocation(id, name);
        // Members of uniform blocks are listed as active too, but have no location.
        if (location < 0) continue;
        // These samplers keep their fixed units and stay out of `uniforms`, so `Use` does not put
        // a material's texture in their place.
        if (const auto unit = engineUnits.find(name); unit != engineUnits.end()) {
            glUniform1i(location, static_cast<GLint>(unit->second));
            usesNoise |= unit->second == noiseUnit;
            continue;
        }
        // Only a sampler uses up a unit: the first gets 3, the next 4, however many plain values
        // lie between them.
        uniforms.push_back({name, location, type, nextUnit});
        if (type == GL_SAMPLER_2D) glUniform1i(location, static_cast<GLint>(nextUnit++));
    }
}

bool Program::Use(const Material& material, Texture* mainTexture) const {
    if (id == 0) return false;
    for (const Uniform& uniform : uniforms) {
        if (uniform.type != GL_SAMPLER_2D) continue;
        const bool replaced = mainTexture && uniform.name == Property::texture;
        Texture* texture = replaced ? mainTexture : material.GetTexture(uniform.name).get();
        // The unit is chosen before `Prepare`, so a texture bound during an upload lands on the
        // unit about to be set, not on one already filled.
        glActiveTexture(GL_TEXTURE0 + uniform.unit);
        glBindTexture(GL_TEXTURE_2D, (texture ? *texture : White()).Prepare());
    }
    if (usesNoise) {
        glActiveTexture(GL_TEXTURE0 + noiseUnit);
        glBindTexture(GL_TEXTURE_2D, NoiseTexture().Prepare());
    }

    // Made current after the last `Prepare`, so the values below reach this program whatever was
    // current before.
    glUseProgram(id);
    for (const Uniform& uniform : uniforms) {
        const Vec4 v = material.GetVector(uniform.name);
        if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, v.x);
        if (uniform.type == GL_FLOAT_VEC2) glUniform2f(uniform.location, v.x, v.y);
        if (uniform.type == GL_FLOAT_VEC3) glUniform3f(uniform.location, v.x, v.y, v.z);
        if (uniform.type == GL_FLOAT_VEC4) glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
    }
    return true;
}

}  // namespace Engine::Gl
