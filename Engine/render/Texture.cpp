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
    std::vector<uint8_t> reach(image.pixels.size());
    for (size_t i = 0; i < reach.size(); ++i) reach[i] = image.pixels[i].a > 0 ? 255 : 0;
    const auto take = [&](ptrdiff_t to, ptrdiff_t from) {
        if (from < 0 || from >= std::ssize(reach) || reach[from] <= reach[to] + 1) return;
        reach[to] = reach[from] - 1;
        image.pixels[to] = image.pixels[from];
        image.pixels[to].a = 0;
    };
    const ptrdiff_t row = image.size.x;
    for (ptrdiff_t i = 0; i < std::ssize(reach); ++i) take(i, i - 1), take(i, i - row);
    for (ptrdiff_t i = std::ssize(reach) - 1; i >= 0; --i) take(i, i + 1), take(i, i + row);
}

}  // namespace

Texture::Texture(Int2 size, Sampling sampling)
    : size(size), sampling(sampling), revision(Gl::NextRevision()) {}

Texture::~Texture() = default;

TexturePtr Texture::Load(const Asset& asset, Sampling sampling) {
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
    revision = Gl::NextRevision();
    return image;
}

unsigned Texture::Prepare() {
    if (uploadedRevision == revision) return *name;
    uploadedRevision = revision;
    if (!name) name = std::make_unique<Gl::Name>(Gl::Name::Kind::Texture);
    const bool onlyToUpload = image.pixels.empty();
    size = Pixels().size;
    glBindTexture(GL_TEXTURE_2D, *name);
    const auto upload = [](int level, const Image& picture) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture.pixels.data());
    };
    upload(0, image);
    Gl::SetSampling(sampling);
    // Made here rather than by the driver, which in software builds a way of drawing for it that
    // costs more than making the levels.
    if (sampling.filter == Filter::Mipmapped) {
        Image level = image;
        for (int index = 1; level.size != Int2(1); ++index) upload(index, level = level.Halved());
    }
    if (onlyToUpload) image = {};
    return *name;
}

}  // namespace Engine
