#include "Art/Pictures.h"

namespace Art::Pictures {
namespace {

constexpr int side = 128;

/// A square picture of `side` texels, each the pixel that `paint` gives for its column and row. It
/// is made again only once all of its users have let it go. Every lambda is a type of its own, so
/// each picture gets its own `shared`.
template <class Paint>
TexturePtr Painted(Sampling sampling, Paint paint) {
    static std::weak_ptr<Texture> shared;
    if (TexturePtr texture = shared.lock()) return texture;
    Image image{Int2(side)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.At(x, y) = paint(x, y);
    TexturePtr texture = Texture::Create(std::move(image), sampling);
    shared = texture;
    return texture;
}

/// The white picture whose opacity at each point of -1..1 is `opacity`.
template <class Opacity>
TexturePtr Shared(Opacity opacity) {
    return Painted({Filter::Mipmapped}, [opacity](int x, int y) {
        const Vec2 point = Vec2(x, y) * (2.0f / (side - 1)) - 1.0f;
        return Pixel::From(Colors::white.WithAlpha(Clamp01(opacity(point))));
    });
}

/// 1 up to `from`, easing to 0 at `to`.
float Fade(float from, float to, float distance) {
    return 1 - SmoothStep(from, to, distance);
}

}  // namespace

TexturePtr Glow() {
    return Shared(
        [](Vec2 p) { return std::exp(-4.5f * LengthSquared(p)) * Fade(0.6f, 1, Length(p)); });
}

TexturePtr Disc() {
    return Shared([](Vec2 p) { return Fade(0.955f, 0.99f, Length(p)); });
}

TexturePtr Ring() {
    return Shared([](Vec2 p) { return Fade(0.02f, 0.075f, std::abs(Length(p) - 0.9f)); });
}

TexturePtr Sparkle() {
    return Shared([](Vec2 p) {
        const float star = std::pow(std::abs(p.x), 0.6f) + std::pow(std::abs(p.y), 0.6f);
        return Fade(0.88f, 1, star) + 0.4f * Fade(0.1f, 0.75f, Length(p));
    });
}

TexturePtr Puff() {
    return Shared([](Vec2 p) {
        const float lumps =
            Noise(p.x * 2.2f + 5, p.y * 2.2f + 9) * 0.7f + Noise(p.x * 5 + 17, p.y * 5 + 11) * 0.3f;
        return Fade(0.2f, 1, Length(p) + 0.4f * (1 - lumps) * Length(p)) * Mix(0.7f, 1.0f, lumps);
    });
}

TexturePtr BlobShadow() {
    return Shared([](Vec2 p) { return Fade(0.3f, 1, Length(p)); });
}

TexturePtr SoftStroke() {
    return Shared([](Vec2 p) { return Fade(0.1f, 1, std::abs(p.y)); });
}

TexturePtr Weave() {
    constexpr int threads = 16;
    // Every thread is a little thicker or paler than its neighbours, and swells along its length.
    const auto tone = [](int thread, float along) {
        const float pick = Repeat(std::sin(thread * 12.9898f) * 43758.547f, 1);
        const float slub = std::sin(2 * pi * (along / threads * (1 + thread % 3) + pick));
        return 0.9f + 0.1f * pick + 0.04f * slub;
    };
    const auto round = [](float across) {
        const float off = 2 * across - 1;
        return std::sqrt(Clamp01(1 - off * off));
    };
    return Painted({Filter::Mipmapped, Tiling::Repeat}, [=](int x, int y) {
        const Vec2 p = (Vec2(x, y) + 0.5f) * (float(threads) / side);
        const int i = int(p.x), j = int(p.y);
        const Vec2 f = p - Vec2(i, j);
        const bool warpOnTop = (i + j) % 2 == 0;
        // Each thread dips where it passes under the other.
        const float warp = round(f.x) * (warpOnTop ? 0.8f + 0.2f * std::sin(pi * f.y) : 0.45f);
        const float weft = round(f.y) * (warpOnTop ? 0.45f : 0.8f + 0.2f * std::sin(pi * f.x));
        const float shade = warp > weft ? warp * tone(i, p.y) : weft * tone(j + threads, p.x);
        const float grey = 0.74f + 0.26f * shade;
        return Pixel::From(Color{grey, grey, grey, 1});
    });
}

std::vector<TexturePtr> Views() {
    return {Texture::Load("/Art/views/giardino.svg"), Texture::Load("/Art/views/mare.svg"),
            Texture::Load("/Art/views/tetti.svg")};
}

}  // namespace Art::Pictures
