#pragma once

#include <string>
#include <vector>

#include "Engine/render/Material.h"
#include "Engine/render/gl/Gl.h"

namespace Engine::Gl {

/// What is the same for every draw of one picture. It mirrors the block in `shaders/common.glsl`.
struct FrameUniforms {
    Mat4 viewProjection{1};
    Mat4 view{1};
    /// From the world to the shadow map's 0..1 cube.
    Mat4 shadowMatrix{1};
    /// The eye's position with w = 1, or the direction to it with w = 0.
    Vec4 eye{0, 0, -1, 0};
    Vec4 toLight, lightRight, lightUp, up;
    Vec4 key, ambientBelow, ambientAbove;
    /// Strength, normal offset, contact shade, and depth range over the contact radius.
    Vec4 shadow;
    /// One over the size in pixels, vignette, dither.
    Vec4 screen;
    Vec4 time;
};

/// The textures that the engine binds for a whole picture, by their unit.
enum Unit : GLuint { momentsUnit, contactUnit, noiseUnit, firstMaterialUnit };

/// A shader compiled for one way of using it. Features that a draw does not need are compiled out,
/// which a software renderer repays on every pixel.
class Program {
public:
    enum Feature {
        textured = 1,
        cutOut = 2,
        shadowed = 4,
        depthOnly = 8,
        blended = 16,
        multiplied = 32,
        matte = 64
    };

    /// Compiled on first use, and kept until the shader goes or `ReleaseAll`. A shader with a
    /// mistake logs an error once and draws nothing.
    static const Program& For(const Shader& shader, int features);
    /// Deletes every program; what is drawn next is compiled again, from the driver's cache of
    /// shaders. The driver keeps variants of each program for the states that it is drawn in, so
    /// one that every toy uses would otherwise gather those of all of them.
    static void ReleaseAll();

    /// Makes it current with the material's values. False if it did not compile.
    bool Use(const Material& material, Texture* mainTexture) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        GLuint unit;
    };

    Program(const Shader& shader, int features);
    void FindUniforms();

    /// A program found for a shader that has gone belongs to none.
    std::weak_ptr<const Shader> owner;
    GLuint id = 0;
    bool usesNoise = false;
    std::vector<Uniform> uniforms;
};

}  // namespace Engine::Gl
