/*
 * Converts images between file bytes and memory, and crops and scales them. Files begin at the top
 * row and memory at the bottom one, so Decode and EncodePng each turn the rows over. Cropped and
 * Halved read through At, whose clamping spares them edge cases but needs at least one pixel in
 * the source.
 */
#include "Engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <fstream>
#include <memory>

namespace Engine {

// A negative side becomes 0, which leaves no pixels. The product is taken in size_t, since two
// large ints could overflow.
Image::Image(Int2 size, Pixel fill)
    : size(glm::max(size, 0)), pixels(static_cast<size_t>(this->size.x) * this->size.y, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    Int2 size;
    // The 4 asks for RGBA whatever the file holds, so the rows can be read as Pixel.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, 4),
        stbi_image_free);
    if (!decoded) return std::nullopt;
    Image image(size);
    const auto* row = reinterpret_cast<const Pixel*>(decoded.get());
    for (int y = size.y - 1; y >= 0; --y, row += size.x) std::copy_n(row, size.x, &image.At(0, y));
    return image;
}

std::string Image::EncodePng() const {
    std::string bytes;
    if (pixels.empty()) return bytes;
    const auto append = [](void* to, void* data, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), count);
    };
    const bool opaque = std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
    const int channels = opaque ? 3 : 4;
    std::vector<uint8_t> rows;
    rows.reserve(pixels.size() * channels);
    // From the last row backwards, since a PNG begins at the top.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel pixel = At(x, y);
            rows.insert(rows.end(), {pixel.r, pixel.g, pixel.b});
            if (!opaque) rows.push_back(pixel.a);
        }
    }
    stbi_write_png_to_func(append, &bytes, size.x, size.y, channels, rows.data(), 0);
    return bytes;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so that good() also sees a failure at the very end.
    file.close();
    return !bytes.empty() && file.good();
}

Image Image::Cropped(Int2 corner, Int2 newSize) const {
    Image part(newSize);
    for (int y = 0; y < newSize.y; ++y) {
        for (int x = 0; x < newSize.x; ++x) part.At(x, y) = At(corner.x + x, corner.y + y);
    }
    return part;
}

Image Image::Resized(Int2 newSize) const {
    Image resized(newSize);
    if (pixels.empty() || resized.pixels.empty()) return resized;
    // Channel 3 is named as alpha, so colours are weighted by it and clear pixels do not bleed
    // into the edges.
    stbir_resize_uint8_srgb(&pixels[0].r, size.x, size.y, 0, &resized.pixels[0].r, newSize.x,
                            newSize.y, 0, 4, 3, 0);
    return resized;
}

Image Image::Halved() const {
    Image half(glm::max(size / 2, Int2(1)));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const Pixel quad[] = {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1),
                                  At(2 * x + 1, 2 * y + 1)};
            const auto mean = [&](uint8_t Pixel::*channel) {
                // Starting from 2 rounds to nearest: 10, 10, 11, 11 give 44 / 4 = 11, where the
                // bare sum would give 10. The largest sum, 1022, still gives 255.
                int sum = 2;
                for (const Pixel& pixel : quad) sum += pixel.*channel;
                return static_cast<uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace Engine
