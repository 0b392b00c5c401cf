/*
 * Gives a texture that can be drawn into, with its GL objects made on first use by Allocated,
 * which the drawing, sampling and reading paths go through. Readers get the front target; with
 * double buffering, Apply draws into the back one and then swaps them. CopyFrom is an Apply with
 * an averaging shader, and Read uses it to turn other formats into bytes first.
 */
#include "Engine/platform/Window.h"
#include "Engine/render/Material.h"
#include "Engine/render/Texture.h"
#include "Engine/render/gl/Gl.h"
#include "Engine/render/gl/Painter.h"

namespace Engine {
namespace {

// Indexed by the value of TextureFormat, so the order must match that enum.
constexpr GLenum internalFormats[] = {GL_RGBA8, GL_R8, GL_RGBA16F, GL_RGBA32F, GL_R32F};

}  // namespace

// Both targets share the one depth buffer; the back one is filled only with double buffering.
struct RenderTexture::Buffers {
    struct Target {
        Gl::Name texture;
        Gl::Name framebuffer;
    };
    Target front;
    Target back;
    Gl::Name depth;
};

RenderTexture::RenderTexture(Int2 size, const Options& options)
    : Texture(glm::max(size, 1), options.sampling), options(options) {
    // The storage has a single level, so there are no mipmaps to filter between.
    if (sampling.filter == Filter::Mipmapped) sampling.filter = Filter::Linear;
}

RenderTexture::~RenderTexture() = default;

RenderTexturePtr RenderTexture::Create(Int2 size, const Options& options) {
    return RenderTexturePtr(new RenderTexture(size, options));
}

RenderTexture::Buffers& RenderTexture::Allocated() {
    if (buffers) return *buffers;
    buffers = std::make_unique<Buffers>();
    Window::Current();
    if (options.depth) {
        buffers->depth = Gl::Name(Gl::Name::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    }
    const auto allocate = [&](Buffers::Target& target) {
        target = {Gl::Name(Gl::Name::Kind::Texture), Gl::Name(Gl::Name::Kind::Framebuffer)};
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, internalFormats[static_cast<int>(options.format)], size.x,
                       size.y);
        Gl::SetSampling(sampling);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture,
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  buffers->depth);
        // New storage has undefined contents until it is cleared.
        Gl::Clear(Colors::clear);
    };
    // This may happen in the middle of a pass that only wants to sample the texture.
    GLint interrupted = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &interrupted);
    const bool scissoring = glIsEnabled(GL_SCISSOR_TEST);
    // A scissor left on by the interrupted pass would confine the clears to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    allocate(buffers->front);
    if (options.doubleBuffered) allocate(buffers->back);
    if (scissoring) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, interrupted);
    return *buffers;
}

unsigned RenderTexture::Prepare() {
    return Allocated().front.texture;
}

void RenderTexture::BindAsTarget() {
    Gl::BindTarget(Allocated().front.framebuffer, size);
    // Drawing is about to change the contents, so the texture takes a new revision.
    revision = Gl::NextRevision();
}

void RenderTexture::Clear(Color color) {
    BindAsTarget();
    Gl::Clear(color);
}

void RenderTexture::Apply(const Material& material) {
    // Needed with double buffering too: it allocates the buffers that the next line uses and
    // renews the revision.
    BindAsTarget();
    // The material may sample this very texture, and GL leaves reading from the target being drawn
    // undefined. It reads the front while the back is drawn.
    if (options.doubleBuffered) Gl::BindTarget(buffers->back.framebuffer, size);
    Gl::RunPass(material);
    if (options.doubleBuffered) std::swap(buffers->front, buffers->back);
}

void RenderTexture::CopyFrom(const TexturePtr& source) {
    if (!source) return Clear();
    static const ShaderPtr average = Shader::Pass("shaders/average.glsl");
    // A filtered sample takes in two texels each way.
    const Vec2 taps = glm::ceil(Vec2(source->Size()) / Vec2(size) / 2.0f);
    Apply(Material(average).Set("_Source", source).Set("_Taps", Vec4(taps, 1.0f / Vec2(size))));
}

Image RenderTexture::Read() {
    if (options.format != TextureFormat::Rgba8) {
        const RenderTexturePtr bytes = Create(size);
        // This pointer does not own the texture, which is enough as the copy is drawn before Read
        // returns.
        bytes->CopyFrom(TexturePtr(TexturePtr(), this));
        return bytes->Read();
    }
    return Gl::ReadPixels(Allocated().front.framebuffer, size);
}

}  // namespace Engine
