// What all users of OpenGL share. Everything in this folder is private to the renderer.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "Engine/render/Graphics.h"
#include "Engine/render/Texture.h"

namespace Engine::Gl {

/// Owns one object on the device, making the context first if there is none.
class Name {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };

    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept;
    ~Name();

    operator GLuint() const { return id; }

private:
    Kind kind = Kind::Texture;
    GLuint id = 0;
    bool counted = false;
};

/// While one lives, new objects are the renderer's own and stay out of the statistics.
class OwnObjects {
public:
    OwnObjects();
    ~OwnObjects();
};

/// Whether the processor does the drawing.
bool IsSoftware();
Graphics::Statistics& Statistics();
/// A number that has not been given before.
uint64_t NextRevision();
/// Applies to the texture that is bound.
void SetSampling(Sampling sampling);

/// Folds the bytes of plain values into 64 bits.
class Hash {
public:
    template <class... T>
    Hash& Add(const T&... values) {
        (AddBytes(&values, sizeof values), ...);
        return *this;
    }
    uint64_t Value() const { return state; }

private:
    void AddBytes(const void* data, size_t size) {
        for (size_t at = 0; at < size; at += 8) {
            uint64_t word = 0;
            std::memcpy(&word, static_cast<const char*>(data) + at, std::min<size_t>(8, size - at));
            state = (state ^ word) * 0x9e3779b97f4a7c15;
            state ^= state >> 29;
        }
    }

    uint64_t state = 0x2545f4914f6cdd1d;
};

}  // namespace Engine::Gl
