/*
 * Shares textures loaded from files and copies pixels to the graphics device only when they have
 * changed. Load finds out the size, Pixels decodes on demand, and Prepare uploads whenever
 * `revision` differs from `uploadedRevision`. Edit takes a new revision to bring about the next
 * upload.
 */
#include "Engine/render/Texture.h"

#include <stb_image.h>

#include <map>

#include "Engine/platform/Log.h"
#include "Engine/render/gl/Gl.h"

namespace Engine {
namespace {

constexpr Pixel whitePixel{255, 255, 255, 255};

/// Gives each invisible pixel the colour of a visible one near it. Filtering mixes the two, and
/// would otherwise draw a dark fringe around every shape.
void BleedColour(Image& image) {
    // Visible pixels start at 255 and each step away loses one, so a colour travels at most 254
    // steps.
    std::vector<uint8_t> reach(image.pixels.size());
    for (size_t i = 0; i < reach.size(); ++i) reach[i] = image.pixels[i].a > 0 ? 255 : 0;
    const auto take = [&](ptrdiff_t to, ptrdiff_t from) {
        // Copies only where that raises the reach, so a nearer colour wins and a visible pixel,
        // already at 255, is never overwritten.
        if (from < 0 || from >= std::ssize(reach) || reach[from] <= reach[to] + 1) return;
        reach[to] = reach[from] - 1;
        image.pixels[to] = image.pixels[from];
        image.pixels[to].a = 0;
    };
    const ptrdiff_t row = image.size.x;
    // The first sweep carries colour towards higher indices and the second back towards lower
    // ones, so that two passes serve all four directions.
    for (ptrdiff_t i = 0; i < std::ssize(reach); ++i) take(i, i - 1), take(i, i - row);
    for (ptrdiff_t i = std::ssize(reach) - 1; i >= 0; --i) take(i, i + 1), take(i, i + row);
}

/// Half the size, each pixel the mean of four. Made here and not by the driver, which in software
/// first compiles shaders for it that hold up the frame by a tenth of a second.
Image Halved(const Image& image) {
    Image half(glm::max(image.size / 2, Int2(1)));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const Pixel four[] = {image.At(2 * x, 2 * y), image.At(2 * x + 1, 2 * y),
                                  image.At(2 * x, 2 * y + 1), image.At(2 * x + 1, 2 * y + 1)};
            const auto mean = [&](uint8_t Pixel::*channel) {
                // Starting at 2 rounds to the nearest value: 1, 1, 1 and 0 give 5 / 4 = 1, where a
                // plain sum would give 0.
                int sum = 2;
                for (const Pixel& pixel : four) sum += pixel.*channel;
                return static_cast<uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace

Texture::Texture(Int2 size, Sampling sampling)
    : size(size), sampling(sampling), revision(Gl::NextRevision()) {}

Texture::~Texture() = default;

TexturePtr Texture::Load(const Asset& asset, Sampling sampling) {
    // Weak pointers let a texture go with its last user. Filter and tiling are part of the key,
    // since each texture has one sampling for life.
    static std::map<std::tuple<std::string, Filter, Tiling>, std::weak_ptr<Texture>> loaded;
    const std::string path = asset.Path();
    std::weak_ptr<Texture>& shared = loaded[{path, sampling.filter, sampling.tiling}];
    if (TexturePtr texture = shared.lock()) return texture;

    Int2 size;
    if (!stbi_info(path.c_str(), &size.x, &size.y, nullptr)) {
        Log::Error("Cannot read the picture {}", path);
        return Create(Image({1, 1}, whitePixel));
    }
    const TexturePtr texture(new Texture(size, sampling));
    texture->file = asset;
    shared = texture;
    return texture;
}

TexturePtr Texture::Create(Image image, Sampling sampling) {
    const TexturePtr texture(new Texture(image.size, sampling));
    texture->image = std::move(image);
    return texture;
}

const Image& Texture::Pixels() {
    if (file && image.pixels.empty()) {
        image = Image::Decode(file->Read()).value_or(Image({1, 1}, whitePixel));
        BleedColour(image);
    }
    return image;
}

Image& Texture::Edit() {
    if (file) throw std::logic_error("a loaded texture is shared: edit a copy of its pixels");
    // The revision changes when the reference is handed out, not when pixels are written. Writes
    // made through an old reference after a Prepare are not noticed, so call Edit again for each
    // round of changes.
    revision = Gl::NextRevision();
    return image;
}

unsigned Texture::Prepare() {
    if (uploadedRevision == revision) return *name;
    uploadedRevision = revision;
    if (!name) name = std::make_unique<Gl::Name>(Gl::Name::Kind::Texture);
    // Must be noted before Pixels() fills the image. It decides whether the decoded copy is
    // dropped after the upload; pixels that were already in memory stay.
    const bool onlyToUpload = image.pixels.empty();
    size = Pixels().size;
    glBindTexture(GL_TEXTURE_2D, *name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    Gl::SetSampling(sampling);
    if (sampling.filter == Filter::Mipmapped) {
        Image level = image;
        // Mipmapped sampling needs every level down to 1 by 1: a picture of 8 by 2 adds 4 by 1, 2
        // by 1 and 1 by 1.
        for (int i = 1; level.size != Int2(1); ++i) {
            level = Halved(level);
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.pixels.data());
        }
    }
    if (onlyToUpload) image = {};
    return *name;
}

}  // namespace Engine
