#include "Engine/render/gl/ShadowMaps.h"

#include <glm/ext/matrix_clip_space.hpp>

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

void Blur(const RenderTexturePtr& map, float spread) {
    static const ShaderPtr blur = Shader::Pass("/Engine/render/shaders/blur.glsl");
    Material material(blur);
    material.Set("_Source", map);
    const float step = spread / static_cast<float>(map->Size().x);
    map->Apply(material.Set("_Step", Vec4(step, 0, 0, 0)));
    map->Apply(material.Set("_Step", Vec4(0, step, 0, 0)));
}

RenderTexturePtr FloatMap(int size, TextureFormat format) {
    const RenderTexturePtr map =
        RenderTexture::Create(Int2(size), {.format = format, .doubleBuffered = true});
    map->Prepare();
    return map;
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
    moments = FloatMap(momentsSize, TextureFormat::RgFloat);
    contact = FloatMap(contactSize, TextureFormat::RFloat);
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

void ShadowMaps::Update(const DrawList& list, const Light& light, FrameUniforms& frame) {
    const Bounds box = LightBox(light);
    FrameUniforms fromLight = frame;
    fromLight.viewProjection =
        glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) *
        ViewFrom(light);

    // A caster counts as settled once its look has held for this many frames.
    constexpr int settlingFrames = 10;
    std::unordered_map<uint64_t, int> seen;
    std::vector<bool> settled(list.entries.size()), moving(list.entries.size());
    Hash still, all;
    still.Add(fromLight.viewProjection);
    all.Add(fromLight.viewProjection, light.shadowSoftness);
    for (size_t i = 0; i < list.entries.size(); ++i) {
        const DrawList::Entry& entry = list.entries[i];
        if (!entry.placement.castsShadow) continue;
        Hash look;
        AddToHash(look, entry, list);
        const auto before = standing.find(look.Value());
        const int frames = seen[look.Value()] = before == standing.end() ? 0 : before->second + 1;
        settled[i] = frames >= settlingFrames;
        moving[i] = !settled[i];
        (settled[i] ? still : all).Add(look.Value());
    }
    standing = std::move(seen);
    all.Add(still.Value());

    if (std::exchange(settledHash, still.Value()) != still.Value())
        DrawDepth(*settledDepth, list, settled, fromLight);
    if (std::exchange(drawnHash, all.Value()) != all.Value()) {
        DrawDepth(*movingDepth, list, moving, fromLight);
        Redraw(light.shadowSoftness);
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
                           const std::vector<bool>& chosen, const FrameUniforms& fromLight) {
    DrawList some = list;
    for (size_t i = 0; i < some.entries.size(); ++i)
        some.entries[i].placement.castsShadow &= chosen[i];
    target.BindAsTarget();
    Clear(std::nullopt);
    Paint(some, fromLight, Purpose::ShadowMap);
}

void ShadowMaps::Redraw(float softness) {
    static const ShaderPtr toMoments = Shader::Pass("/Engine/render/shaders/moments.glsl");
    static const ShaderPtr toContact = Shader::Pass("/Engine/render/shaders/contact.glsl");
    moments->Apply(
        Material(toMoments).Set("_Depth", movingDepth).Set("_Settled", settledDepth));
    Blur(moments, softness * 0.85f);
    contact->Apply(
        Material(toContact).Set("_Depth", movingDepth).Set("_Settled", settledDepth));
    Blur(contact, 1);
}

}  // namespace Engine::Gl
