#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/math/Color.h"

namespace Engine {

/// Pixels in ordinary memory, row by row from the bottom left.
struct Image {
    Int2 size;
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(Int2 size, Pixel fill = {});

    /// From the bytes of a PNG or JPEG file; none when they are neither.
    static std::optional<Image> Decode(std::string_view bytes);
    /// Without an alpha channel if every pixel is opaque.
    std::string EncodePng() const;
    /// False when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

    /// Coordinates outside the image give the nearest pixel. The image must not be empty.
    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }
    Image Cropped(Int2 corner, Int2 newSize) const;
    Image Resized(Int2 newSize) const;
    /// Half as wide and as high, but never less than a pixel: each pixel is the mean of the two by
    /// two that it replaces. The next level of a mipmap.
    Image Halved() const;

    bool operator==(const Image&) const = default;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(Clamp(y, 0, size.y - 1)) * size.x + Clamp(x, 0, size.x - 1);
    }
};

}  // namespace Engine
