#pragma once

#include <memory>

#include "Engine/platform/Asset.h"
#include "Engine/render/Image.h"

namespace Engine {

namespace Gl {
class Name;
}
class Material;
class Texture;
class RenderTexture;
using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

enum class Filter { Nearest, Linear, Mipmapped };
enum class Tiling { Clamp, Repeat };

struct Sampling {
    Filter filter = Filter::Linear;
    Tiling tiling = Tiling::Clamp;
};

/// A picture that materials can sample; (0, 0) is its bottom left corner. It reaches the graphics
/// device when it is first drawn and leaves with its last owner.
class Texture {
public:
    /// A PNG or an SVG drawing, shared by all who have it loaded. Its size is known at once, but it
    /// is decoded only when first drawn. A missing file is an error and gives a white texture.
    static TexturePtr Load(const Asset& asset, Sampling sampling = {Filter::Mipmapped});
    /// A texture that keeps its pixels on the processor's side, to be read and edited.
    static TexturePtr Create(Image image, Sampling sampling = {});

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    Int2 Size() const { return size; }
    /// The processor's copy of the pixels; empty for a render texture.
    const Image& Pixels();
    /// The same, to be changed before the next draw. A loaded texture is shared, and refuses.
    Image& Edit();

    /// Changes whenever the content does, and is never the same for two textures.
    uint64_t Revision() const { return revision; }
    /// For the renderer: brings the device's copy up to date and returns its name.
    virtual unsigned Prepare();

protected:
    Texture(Int2 size, Sampling sampling);

    Int2 size;
    Sampling sampling;
    uint64_t revision;

private:
    /// Set while the pixels are the file's, which need not stay in memory once uploaded.
    std::optional<Asset> file;
    Image image;
    std::unique_ptr<Gl::Name> name;
    uint64_t uploadedRevision = 0;
};

enum class TextureFormat { Rgba8, R8, RgbaHalf, RgbaFloat, RFloat };

/// A texture that cameras and passes draw into. It starts as transparent black, and what is blended
/// into it is stored with premultiplied alpha.
class RenderTexture : public Texture {
public:
    struct Options {
        TextureFormat format = TextureFormat::Rgba8;
        bool depth = false;
        /// Two buffers behind the one handle, so that a pass can read what it is replacing.
        bool doubleBuffered = false;
        Sampling sampling;
    };

    static RenderTexturePtr Create(Int2 size) { return Create(size, Options{}); }
    static RenderTexturePtr Create(Int2 size, const Options& options);
    ~RenderTexture() override;

    TextureFormat Format() const { return options.format; }
    void Clear(Color color = Colors::clear);
    /// Runs a material whose shader is a `Shader::Pass` over every pixel. The material may sample
    /// this same texture if it is double-buffered, and then sees the previous content.
    void Apply(const Material& material);
    /// Stretches `source` over this texture. Shrinking averages all the pixels that it covers.
    void CopyFrom(const TexturePtr& source);
    /// Waits for the device, so shrink first where a few pixels will do.
    Image Read();

    unsigned Prepare() override;
    /// For the renderer: makes this the target of the draws that follow.
    void BindAsTarget();

private:
    struct Buffers;

    RenderTexture(Int2 size, const Options& options);
    Buffers& Allocated();

    Options options;
    std::unique_ptr<Buffers> buffers;
};

}  // namespace Engine
