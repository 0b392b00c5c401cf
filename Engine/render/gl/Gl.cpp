/*
 * Ties device objects to the life of their C++ owners, counts them, and holds small helpers that
 * the renderer shares. A Name makes the context on demand, finds its create and destroy calls by
 * its kind, and remembers whether it was counted, so that its end takes off just what its start
 * added. Once the process is exiting, Names release nothing.
 */
#include "Engine/render/gl/Gl.h"

#include "Engine/platform/Window.h"

namespace Engine::Gl {
namespace {

struct Functions {
    decltype(&glGenTextures) create;
    decltype(&glDeleteTextures) destroy;
};

// Indexed by Name::Kind, so the rows must keep the order of that enum.
constexpr Functions byKind[] = {{glGenTextures, glDeleteTextures},
                                {glGenBuffers, glDeleteBuffers},
                                {glGenVertexArrays, glDeleteVertexArrays},
                                {glGenFramebuffers, glDeleteFramebuffers},
                                {glGenRenderbuffers, glDeleteRenderbuffers}};

int ownDepth = 0;
bool exiting = false;

/// The driver tears itself down at exit, before caches older than it release their objects.
void EnsureContext() {
    // The window comes first: exit handlers run in reverse order, so `exiting` is set before
    // anything registered earlier is torn down.
    [[maybe_unused]] static const int once =
        (Window::Current(), std::atexit([] { exiting = true; }));
}

}  // namespace

Name::Name(Kind kind) : kind(kind), counted(ownDepth == 0) {
    EnsureContext();
    byKind[static_cast<int>(kind)].create(1, &id);
    Statistics().deviceObjects += counted;
}

// The swap hands the old object to `other`, which releases it when it dies.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(counted, other.counted);
    return *this;
}

Name::~Name() {
    if (id == 0 || exiting) return;
    byKind[static_cast<int>(kind)].destroy(1, &id);
    Statistics().deviceObjects -= counted;
}

OwnObjects::OwnObjects() {
    ++ownDepth;
}
OwnObjects::~OwnObjects() {
    --ownDepth;
}

bool IsSoftware() {
    static const bool software = [] {
        EnsureContext();
        return std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe") !=
               nullptr;
    }();
    return software;
}

Graphics::Statistics& Statistics() {
    static Graphics::Statistics statistics;
    return statistics;
}

// The first is 1, so 0 is never given.
uint64_t NextRevision() {
    static uint64_t last = 0;
    return ++last;
}

void SetSampling(Sampling sampling) {
    const GLint magnify = sampling.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // One level at a time: blending two doubles the cost in software and blurs pictures.
    const GLint minify = sampling.filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    const GLint wrap = sampling.tiling == Tiling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine::Gl
