#include "Engine/render/gl/ShadowMaps.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/render/gl/Damage.h"

namespace Engine::Gl {
namespace {

constexpr int depthSize = 512;
constexpr int momentsSize = depthSize / 2;
constexpr int contactSize = depthSize / 8;

Mat4 ViewFrom(const Light& light) {
    return Compose({}, Inverse(light.Owner().Rotation()));
}

/// The box that the light sees, in its own axes: square, so that blurs are round, and with room for
/// casters above the bounds and for the floor below them.
Bounds LightBox(const Light& light) {
    const Bounds box = light.shadowBounds.Transformed(ViewFrom(light));
    const float side = std::max({box.Size().x, box.Size().y, 0.01f}) * 1.06f;
    return Bounds::Around(box.Centre(), {side, side, box.Size().z + side});
}

/// One axis of the blur, from `source` into `target`; `spread` is in texels.
void Blur(const RenderTexturePtr& source, const RenderTexturePtr& target, Vec2 spread) {
    static const ShaderPtr blur = Shader::Pass("/Engine/render/shaders/blur.glsl");
    target->Apply(Material(blur)
                      .Set("_Source", source)
                      .Set("_Step", Vec4(spread / Vec2(source->Size()), 0, 0)));
}

/// How many texels a blur of `spread` reaches to either side.
float ReachOf(float spread) {
    // The farther pair of taps, and one texel more that their filtering takes in.
    return 2.33f * spread + 1;
}

RenderTexturePtr FloatMap(int size, TextureFormat format) {
    const RenderTexturePtr map = RenderTexture::Create(Int2(size), {.format = format});
    map->Prepare();
    return map;
}

/// Where a caster lies on the light's maps, from 0 to 1.
Rect OnMaps(const DrawList::Entry& entry, const Mat4& fromLight) {
    const std::optional<Bounds> reach = entry.Reach();
    if (!reach) return {{}, Vec2(1)};
    const Bounds box = reach->Transformed(entry.draw.matrix);
    if (box.IsEmpty()) return nowhere;
    Rect rect = nowhere;
    for (int i = 0; i < 8; ++i) {
        const Vec2 point = (Vec2(fromLight * Vec4(box.Corner(i), 1)) + 1.0f) / 2.0f;
        rect = Union(rect, {point, point});
    }
    return rect;
}

Rect Grown(const Rect& rect, Vec2 by, float size) {
    return {glm::max(glm::floor(rect.min * size - by), 0.0f),
            glm::min(glm::ceil(rect.max * size + by), size)};
}

}  // namespace

/// A target that has depth and no colour.
class DepthTexture : public Texture {
public:
    DepthTexture() : Texture(Int2(depthSize), {Filter::Nearest}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size.x, size.y);
        SetSampling(sampling);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    }

    unsigned Prepare() override { return texture; }
    void BindAsTarget() { BindTarget(framebuffer, size); }

private:
    Name texture{Name::Kind::Texture};
    Name framebuffer{Name::Kind::Framebuffer};
};

ShadowMaps::ShadowMaps() {
    const OwnObjects own;
    settledDepth = std::make_shared<DepthTexture>();
    movingDepth = std::make_shared<DepthTexture>();
    for (RenderTexturePtr* map : {&unblurred, &across, &moments})
        *map = FloatMap(momentsSize, TextureFormat::RgbaFloat);
    for (RenderTexturePtr* map : {&contactUnblurred, &contactAcross, &contact})
        *map = FloatMap(contactSize, TextureFormat::RFloat);
}

bool ShadowMaps::IsSupported() {
    static const bool supported = [] {
        const std::string_view all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return all.find("GL_EXT_color_buffer_float") != all.npos &&
               all.find("GL_OES_texture_float_linear") != all.npos;
    }();
    return supported;
}

// The contact map's blur is the wider: three texels, and one and a half from the filtering.
float ShadowMaps::BlurRadius(const Light& light) {
    return LightBox(light).Size().x * 4.5f / contactSize;
}

float ShadowMaps::TexelSize(const Light& light) {
    return LightBox(light).Size().x / depthSize;
}

void ShadowMaps::Update(const DrawList& list, const Light& light, FrameUniforms& frame,
                        const std::vector<uint64_t>& given) {
    const Bounds box = LightBox(light);
    FrameUniforms fromLight = frame;
    fromLight.viewProjection =
        glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) *
        ViewFrom(light);

    // A caster counts as settled once its look has held for this many frames.
    constexpr int settlingFrames = 10;
    std::unordered_map<uint64_t, int> seen;
    std::vector<bool> settled(list.entries.size()), moving(list.entries.size());
    std::vector<uint64_t> looks(list.entries.size()), settledNow;
    Hash all;
    all.Add(fromLight.viewProjection, light.shadowSoftness);
    std::vector<Rect> places(list.entries.size(), nowhere);
    Rect moved = nowhere;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        const DrawList::Entry& entry = list.entries[i];
        if (!entry.placement.castsShadow) continue;
        if (given.empty()) {
            Hash look;
            AddToHash(look, entry, list);
            looks[i] = look.Value();
        } else {
            looks[i] = given[i];
        }
        const auto before = standing.find(looks[i]);
        const int frames = seen[looks[i]] = before == standing.end() ? 0 : before->second + 1;
        settled[i] = frames >= settlingFrames;
        moving[i] = !settled[i];
        if (settled[i]) settledNow.push_back(looks[i]);
        all.Add(static_cast<bool>(settled[i]), looks[i]);
        places[i] = OnMaps(entry, fromLight.viewProjection);
        if (moving[i]) moved = Union(moved, places[i]);
    }
    standing = std::move(seen);
    std::ranges::sort(settledNow);

    // Casters that come to rest are added to the settled map. Where one has left it, that part is
    // cleared and the settled casters that reach into it are drawn again. A new view has the whole
    // map drawn again.
    const uint64_t view = Hash().Add(fromLight.viewProjection, light.shadowSoftness).Value();
    // Where the maps have changed: where what moves is now and was before, unless all is new.
    const Rect everything{{}, Vec2(1)};
    Rect changed = Union(lastMoved, moved), gone = nowhere;
    lastMoved = moved;
    for (const auto& [look, place] : settledPlaces)
        if (!std::ranges::binary_search(settledNow, look)) gone = Union(gone, place);
    const bool anyGone = !IsEmpty(gone), newView = view != settledView;
    if (newView || anyGone) {
        std::vector<bool> reaching(list.entries.size());
        for (size_t i = 0; i < list.entries.size(); ++i)
            reaching[i] = settled[i] && (newView || !IsEmpty(Intersection(places[i], gone)));
        if (!newView) LimitTo(Grown(gone, Vec2(1), depthSize));
        DrawDepth(*settledDepth, list, reaching, fromLight, true);
        LimitTo({});
        changed = newView ? everything : Union(changed, gone);
    }
    if (!newView) {
        std::vector<bool> added(list.entries.size());
        for (size_t i = 0; i < list.entries.size(); ++i)
            added[i] = settled[i] && !std::ranges::binary_search(settledLooks, looks[i]);
        if (std::ranges::find(added, true) != added.end())
            DrawDepth(*settledDepth, list, added, fromLight, false);
    }
    settledView = view;
    settledLooks = std::move(settledNow);
    settledPlaces.clear();
    for (size_t i = 0; i < list.entries.size(); ++i)
        if (settled[i]) settledPlaces[looks[i]] = places[i];
    if (std::exchange(drawnHash, all.Value()) != all.Value()) {
        DrawDepth(*movingDepth, list, moving, fromLight, true);
        // What changed and cannot be placed is anywhere.
        Redraw(light.shadowSoftness, IsEmpty(changed) ? everything : changed);
    }

    const float texel = box.Size().x / momentsSize;
    frame.shadowMatrix = Compose(Vec3(0.5f), {}, Vec3(0.5f)) * fromLight.viewProjection;
    frame.shadow = {light.shadowStrength, texel * 0.8f, light.contactShade,
                    box.Size().z / (texel * 4.5f)};
    for (const auto& [unit, map] :
         {std::pair(momentsUnit, moments), std::pair(contactUnit, contact)}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, map->Prepare());
    }
    // Whatever is uploaded next must not take the place of a map.
    glActiveTexture(GL_TEXTURE0 + firstMaterialUnit);
}

void ShadowMaps::DrawDepth(DepthTexture& target, const DrawList& list,
                           const std::vector<bool>& chosen, const FrameUniforms& fromLight,
                           bool clear) {
    DrawList some = list;
    for (size_t i = 0; i < some.entries.size(); ++i)
        some.entries[i].placement.castsShadow &= chosen[i];
    target.BindAsTarget();
    if (clear) Clear(std::nullopt);
    Paint(some, fromLight, Purpose::ShadowMap);
}

void ShadowMaps::Redraw(float softness, const Rect& changed) {
    static const ShaderPtr toMoments = Shader::Pass("/Engine/render/shaders/moments.glsl");
    static const ShaderPtr toContact = Shader::Pass("/Engine/render/shaders/contact.glsl");
    // Each pass redraws only as far as the change reaches through the passes before it.
    const auto blurBothWays = [&](const RenderTexturePtr& from, const RenderTexturePtr& across,
                                  const RenderTexturePtr& to, float spread) {
        const float size = static_cast<float>(to->Size().x), reach = ReachOf(spread) + 1;
        LimitTo(Grown(changed, {reach, 1}, size));
        Blur(from, across, {spread, 0});
        LimitTo(Grown(changed, Vec2(reach), size));
        Blur(across, to, {0, spread});
    };
    LimitTo(Grown(changed, Vec2(1), momentsSize));
    unblurred->Apply(Material(toMoments).Set("_Depth", movingDepth).Set("_Settled", settledDepth));
    blurBothWays(unblurred, across, moments, softness * 0.85f);

    LimitTo(Grown(changed, Vec2(1), contactSize));
    contactUnblurred->Apply(Material(toContact)
                                .Set("_Moments", unblurred)
                                .Set("_Texel", Vec4(Vec2(1.0f / momentsSize), 0, 0)));
    blurBothWays(contactUnblurred, contactAcross, contact, 1);
    LimitTo({});
}

}  // namespace Engine::Gl
