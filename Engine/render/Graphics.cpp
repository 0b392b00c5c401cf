#include "Engine/render/Graphics.h"

#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <unordered_map>

#include "Engine/input/Input.h"
#include "Engine/platform/Log.h"
#include "Engine/platform/Screen.h"
#include "Engine/platform/Window.h"
#include "Engine/render/Camera.h"
#include "Engine/render/RendererRegistry.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/gl/Damage.h"
#include "Engine/render/gl/Program.h"
#include "Engine/render/gl/ShadowMaps.h"
#include "Engine/scene/Time.h"

namespace Engine::Graphics {
namespace {

/// Colour, depth and stencil to draw the screen in.
struct ScreenBuffer {
    Gl::Name framebuffer{Gl::Name::Kind::Framebuffer};
    Gl::Name color{Gl::Name::Kind::Renderbuffer};
    Gl::Name depth{Gl::Name::Kind::Renderbuffer};
    Int2 size;

    void Bind(int samples) {
        Gl::BindTarget(framebuffer, Screen::Size());
        if (std::exchange(size, Screen::Size()) == Screen::Size()) return;
        const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8);
        attach(GL_DEPTH_STENCIL_ATTACHMENT, depth, GL_DEPTH24_STENCIL8);
    }

    void CopyTo(GLuint target, Int2 targetSize) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, targetSize.x, targetSize.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    /// Only the pixels of `region`, into a target of the same size. A software driver resolves all
    /// of the samples of a copy, whatever the scissor leaves out.
    void CopyTo(GLuint target, const Rect& region) const {
        const Int2 from = glm::floor(region.min), to = glm::ceil(region.max);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
};

/// How the cameras' edges are smoothed: not at all, as there are none; by a filter, over a
/// picture drawn smaller, either while the finger moves much or in a toy left alone; by sampling.
enum class Quality { Flat, Draft, CalmDraft, Fine };

bool IsDraft(Quality quality) {
    return quality == Quality::Draft || quality == Quality::CalmDraft;
}

/// Sampling doubles a software renderer's work. There, while much of the screen is moving, or
/// anything moves in a toy left alone, it is drawn as a draft, and drawn finely again as soon as it
/// has calmed down.
class Drafting {
public:
    /// Chooses for a frame that has to draw `region`, and widens that if drafts are due to go.
    Quality Choose(std::optional<Rect>& region, bool leftAlone) {
        const Vec2 share = region ? region->Size() / Vec2(Screen::Size()) : Vec2(0);
        if (region && (share.x * share.y > largeShare || leftAlone) && Gl::IsSoftware()) {
            drafted = Gl::Union(drafted.value_or(*region), *region);
            calmFrames = 0;
            return leftAlone ? Quality::CalmDraft : Quality::Draft;
        }
        if (drafted && ++calmFrames > patience) {
            const Rect band = NextBand();
            region = Gl::Union(region.value_or(band), band);
        }
        if (!drafted) hurried = false;
        return Quality::Fine;
    }

    /// Has the next calm frame replace all the drafts.
    void Hurry() {
        calmFrames = patience;
        hurried = true;
    }

private:
    static constexpr float largeShare = 0.08f;
    /// In frames; longer than the pause between two strokes.
    static constexpr int patience = 20;
    /// Of the screen, the most that one frame refines, from the top down, so that no frame of it
    /// takes long enough to hold up a finger that comes back: in software a fifth of the fur
    /// field, drawn finely, takes 12 ms.
    static constexpr float refinedShare = 0.12f;

    Rect NextBand() {
        Rect band = *drafted;
        const float rows = refinedShare * Vec2(Screen::Size()).y;
        if (std::exchange(hurried, false) || band.Size().y <= rows * 1.5f) {
            drafted.reset();
        } else {
            band.min.y = band.max.y - rows;
            drafted->max.y = band.min.y;
        }
        return band;
    }

    std::optional<Rect> drafted;
    int calmFrames = 0;
    bool hurried = false;
};

/// What changes only gently, as a slow drift or a flicker or a hover that a shader makes, is drawn
/// every other frame. At rest that is all that moves, and half of the frames are not missed. So is
/// all that moves by itself once the toy has been left alone for a while: a fish that swims or a
/// wheel that turns while nobody looks on needs no more, and what changes only gently there, every
/// third frame. A finger brings back every frame at once.
class Pacing {
public:
    std::optional<Rect> Choose(std::optional<Rect> region, bool gentle) {
        const int frameGaps = (gentle ? 1 : 0) + (LeftAlone() ? 1 : 0);
        if (region && skipped < frameGaps) {
            ++skipped;
            owed = Gl::Union(owed.value_or(*region), *region);
            return std::nullopt;
        }
        skipped = 0;
        if (owed) region = Gl::Union(region.value_or(*owed), *owed);
        owed.reset();
        return region;
    }

    bool IsLeftAlone() const { return idleFrames > patience; }

private:
    /// In frames without a finger, a button, a key or a tilt.
    static constexpr int patience = 120;

    bool LeftAlone() {
        const auto held = [](MouseButton button) { return Input::Mouse(button).held; };
        const Vec3 tilt = Input::Acceleration();
        const bool touched = !Input::Touches().empty() || held(MouseButton::Left) ||
                             held(MouseButton::Right) || Input::MouseWheel() != 0 ||
                             !Input::TypedText().empty() || Distance(tilt, lastTilt) > 0.02f;
        if (touched) lastTilt = tilt;
        idleFrames = touched ? 0 : idleFrames + 1;
        return IsLeftAlone();
    }

    std::optional<Rect> owed;
    /// Frames not drawn since the last one drawn.
    int skipped = 0;
    int idleFrames = 0;
    Vec3 lastTilt{0};
};

/// Cameras draw with several samples a pixel. The overlay smooths its own edges, so it goes on top
/// of the resolved picture at a quarter of the cost.
struct ScreenBuffers {
    static constexpr int samples = 4;
    ScreenBuffer multisampled;
    ScreenBuffer resolved;
    /// Of each draft quality.
    std::array<RenderTexturePtr, 2> drafts;

    void Bind(Quality quality) {
        if (quality == Quality::Flat) return resolved.Bind(0);
        if (quality == Quality::Fine) return multisampled.Bind(samples);
        const Gl::OwnObjects own;
        RenderTexturePtr& draft = DraftOf(quality);
        if (!draft || draft->Size() != DraftSize(quality))
            draft = RenderTexture::Create(DraftSize(quality), {.depth = true});
        draft->BindAsTarget();
    }

    /// Brings the cameras' picture into `resolved`, and leaves that bound.
    void Resolve(Quality quality, const Rect& region) {
        resolved.Bind(0);
        if (quality == Quality::Fine) multisampled.CopyTo(resolved.framebuffer, region);
        resolved.Bind(0);
        if (IsDraft(quality)) Smooth(quality);
    }

    /// A software driver builds its way of resolving the first time that it is asked to, which
    /// takes several frames' time. This asks it to resolve one pixel that nobody sees.
    void Rehearse(Quality quality) {
        const Gl::OwnObjects own;
        Bind(quality);
        if (!scratch) scratch = RenderTexture::Create({1, 1}, {});
        scratch->BindAsTarget();
        Gl::LimitTo({});
        if (quality == Quality::Fine) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.framebuffer);
            glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        if (IsDraft(quality)) Smooth(quality);
    }

    /// A draft is drawn smaller, and brought up to size as its edges are smoothed. It is smallest
    /// while much of the screen moves under a finger, so that the frames keep up with it; what
    /// moves by itself in a toy left alone is drawn only every other frame, and looked at calmly.
    static Int2 DraftSize(Quality quality) {
        const float scale = quality == Quality::CalmDraft ? 0.7f : 0.6f;
        return glm::max(Int2(glm::ceil(Vec2(Screen::Size()) * scale)), 1);
    }

private:
    RenderTexturePtr scratch;

    RenderTexturePtr& DraftOf(Quality quality) {
        return drafts[quality == Quality::CalmDraft ? 1 : 0];
    }

    void Smooth(Quality quality) {
        static const ShaderPtr smooth = Shader::Pass("shaders/smooth.glsl");
        const RenderTexturePtr& draft = DraftOf(quality);
        Gl::RunPass(Material(smooth)
                        .Set("_Source", draft)
                        .Set("_Pixel", Vec4(1.0f / Vec2(draft->Size()), 0, 0)));
    }
};

ScreenBuffers& Buffers() {
    const Gl::OwnObjects own;
    static ScreenBuffers buffers;
    return buffers;
}

/// One camera's picture, gathered and ready to be drawn.
struct Shot {
    const Camera* camera;
    DrawList list;
    /// How each draw looks, if the damage has been found.
    Gl::Damage::Looks looks;
    /// Whether each draw is in view, before those that a frame does not reach are hidden.
    std::vector<bool> inView;
};

Gl::Damage damage;
Pacing pacing;
/// What has been drawn since the window was last shown a frame.
std::optional<Rect> unshown;
/// Whether the window holds the last frame that it was shown, outside what has changed since.
bool keptInWindow = false;
Drafting drafting;
/// One for each texture camera: what it saw in the last frame, and the state it left its target in.
std::vector<uint64_t> textureHashes;
/// The trees to prepare at each quality, and in which frame.
struct Preparation {
    Handle<Object> root;
    Quality quality;
    int frame;
};
std::vector<Preparation> preparations;
int drawnFrames = 0;

class Frustum {
public:
    explicit Frustum(const Camera& camera) {
        const Mat4 rows = glm::transpose(camera.ProjectionMatrix() * camera.ViewMatrix());
        for (int i = 0; i < 6; ++i)
            planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    }

    bool Sees(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        const Vec3 centre = bounds.Centre(), half = bounds.Size() / 2.0f;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return Dot(Vec3(plane), centre) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

bool IsFor(const Renderer& renderer, const Camera& camera) {
    return (camera.layers & LayerBit(renderer.Owner().Layer())) && !renderer.IsOverlay();
}

std::vector<const Camera*> CamerasInOrder(bool toTextures) {
    std::vector<const Camera*> cameras;
    for (const Handle<Camera>& camera : Camera::All()) {
        if ((camera->target != nullptr) == toTextures) cameras.push_back(camera.Get());
    }
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

void Submit(Renderer& renderer, DrawList& list) {
    list.placement.layer = static_cast<int>(renderer.sortingLayer);
    list.placement.order = renderer.sortingOrder;
    list.placement.receivesShadow = renderer.receivesShadow;
    list.placement.vertexReach = renderer.vertexReach;
    list.currentClip = -1;
    constexpr int deepestMask = 16;
    Handle<Mask> mask = renderer.mask;
    for (int depth = 0; mask && depth < deepestMask; mask = mask->within, ++depth) {
        if (!mask->IsLive()) continue;
        const Sprite& shape = mask->sprite;
        list.PushClip({mask->Owner().Matrix() * shape.Matrix(), shape.texture.get(), shape.uv,
                       mask->inverted});
    }

    const size_t first = list.entries.size();
    Log::Guard("a renderer", [&] { renderer.Submit(list); });
    for (DrawList::Entry& entry : std::span(list.entries).subspan(first)) {
        const bool opaque = entry.draw.material->state.blend == Blend::Opaque;
        entry.placement.castsShadow =
            renderer.castsShadow && (opaque || renderer.castsShadowWhenBlended);
    }
}

DrawList::View ViewOf(const Camera& camera) {
    return {camera.Owner().Position(), camera.Owner().Rotation(), camera.orthographic,
            camera.PixelSize(), camera.ProjectionMatrix() * camera.ViewMatrix()};
}

Shot Gather(const Camera& camera) {
    Shot shot{&camera};
    DrawList& list = shot.list;
    list.view = ViewOf(camera);
    const Frustum frustum(camera);
    const Vec3 ahead = camera.Owner().Forward();
    for (Renderer* renderer : RendererRegistry::Live()) {
        if (!IsFor(*renderer, camera)) continue;
        const Bounds bounds = renderer->WorldBounds();
        list.placement.visible = !renderer->onlyCastsShadow && frustum.Sees(bounds);
        if (!list.placement.visible && (!renderer->castsShadow || bounds.IsEmpty())) continue;
        list.placement.distance = Dot(bounds.Centre() - list.view.position, ahead);
        list.placement.radius = Length(bounds.Size()) / 2;
        Submit(*renderer, list);
    }
    return shot;
}

DrawList GatherOverlay() {
    DrawList list;
    const Vec2 size = Screen::Size();
    constexpr float depth = 1e4f;
    list.view = {.pixelSize = size,
                 .matrix = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -depth, depth)};
    for (Renderer* renderer : RendererRegistry::Live()) {
        if (renderer->IsOverlay()) Submit(*renderer, list);
    }
    return list;
}

/// Without a light, things are lit as if by a standard one over the viewer's left shoulder.
Gl::FrameUniforms UniformsFor(const DrawList::View& view) {
    static const Light standard;
    const Handle<Light> current = Light::Current();
    const Light& light = current ? *current : standard;
    const Quat aim = current ? current->Owner().Rotation() : view.rotation * Euler(35, 30, 0);
    const Quat undo = Inverse(view.rotation);
    return {.viewProjection = view.matrix,
            .view = Compose(undo * -view.position, undo),
            .eye = view.orthographic ? Vec4(view.rotation * Axis::back, 0) : Vec4(view.position, 1),
            .toLight = {aim * Axis::back, 0},
            .lightRight = {aim * Axis::right, 0},
            .lightUp = {aim * Axis::up, 0},
            .up = {Normalized(light.up), 0},
            .key = {light.key, 0},
            .ambientBelow = {light.ambientBelow, 0},
            .ambientAbove = {light.ambientAbove, 0},
            .screen = {1.0f / Vec2(view.pixelSize), 0, 0},
            .time = {Time::Now(), Time::Delta(), 0, 0}};
}

/// The light whose shadows the shot shows, or null. Only the screen has shadows.
const Light* ShadowsOf(const Shot& shot) {
    const Light* light = Light::Current().Get();
    const bool anyLit = std::ranges::any_of(shot.list.entries, [](const DrawList::Entry& entry) {
        return entry.draw.material->GetShader().kind == Shader::Kind::Lit;
    });
    const bool shadowed = anyLit && !shot.camera->target && light && !light->shadowBounds.IsEmpty();
    return shadowed && Gl::ShadowMaps::IsSupported() ? light : nullptr;
}

/// Clears the bound target as the shot's camera asks, and draws the shot into it.
void ClearAndPaint(const Shot& shot, const Gl::FrameUniforms& frame, Gl::Purpose purpose) {
    const Camera& camera = *shot.camera;
    if (camera.clearing == Camera::Clearing::Color) Gl::Clear(camera.background);
    if (camera.clearing == Camera::Clearing::DepthOnly) Gl::Clear(std::nullopt);
    Gl::Paint(shot.list, frame, purpose);
}

using Painting = std::function<void(const Shot&, const Gl::FrameUniforms&, Gl::Purpose)>;

/// `bindTarget` comes late because the shadow maps are drawn first.
void DrawShot(const Shot& shot, const std::function<void()>& bindTarget,
              const Painting& paint = ClearAndPaint) {
    const Camera& camera = *shot.camera;
    Gl::FrameUniforms frame = UniformsFor(shot.list.view);
    frame.screen.z = camera.vignette;
    frame.screen.w = camera.target ? 0 : 1 / 255.0f;

    const Light* shadowed = ShadowsOf(shot);
    if (shadowed) {
        static Gl::ShadowMaps maps;
        Gl::LimitTo({});
        maps.Update(shot.list, *shadowed, frame, shot.looks.toLight);
    }

    bindTarget();
    paint(shot, frame, shadowed ? Gl::Purpose::ShadowedScene : Gl::Purpose::Scene);
}

/// In a toy left alone, most of what a frame draws again stands still, around what moves by
/// itself: the logs around a flame, the snowman behind the falling snow. So the calm drafts keep a
/// picture of the solid draws that stand still, with its depths; a frame copies it in and draws
/// over it only what moves and what is blended, which is the same picture. A frame whose still
/// draws differ from the kept ones, or that is seen otherwise, or whose shadows have changed,
/// keeps them anew, unless that has lately been in vain.
class StillPixels {
public:
    /// Draws the one shot of a calm draft into the target that is bound, where `area` limits it.
    /// `setting` is all but the draws that affects every pixel.
    void Draw(const Shot& shot, const Gl::FrameUniforms& frame, Gl::Purpose purpose,
              const Rect& area, uint64_t setting) {
        GLint target = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        const Int2 size = shot.list.view.pixelSize;
        const uint64_t state = StateOf(shot, setting);
        std::vector<uint64_t> still;
        for (size_t i = 0; i < shot.list.entries.size(); ++i)
            if (IsSolid(shot.list.entries[i])) still.push_back(shot.looks.onScreen[i]);
        std::ranges::sort(still);
        // How many calm drafts in a row each look has been in.
        std::unordered_map<uint64_t, int> ages;
        for (const uint64_t look : still) {
            const auto before = lastAges.find(look);
            ages[look] = before == lastAges.end() ? 1 : before->second + 1;
        }
        lastAges = ages;

        const bool holds = kept && !keptLooks.empty() && state == keptState && size == kept->size &&
                           std::ranges::includes(still, keptLooks);
        if (!holds && !keptLooks.empty()) {
            // Kept for a few frames only: the next time waits, longer each time.
            pause = uses < usefulUses ? std::clamp(pause * 2, shortestPause, longestPause) : 0;
            waiting = pause;
            keptLooks.clear();
        }
        if (holds) {
            ++uses;
            Copy(kept->framebuffer, target, area);
            Gl::LimitTo(area);
            return Gl::Paint(Without(shot, keptLooks), frame, purpose);
        }
        // What trembles now and then would soon have the kept picture made again.
        std::vector<uint64_t> standing;
        std::ranges::copy_if(still, std::back_inserter(standing),
                             [&](uint64_t look) { return ages[look] > standingFrames; });
        if (waiting > 0 || standing.empty()) {
            waiting = std::max(waiting - 1, 0);
            return ClearAndPaint(shot, frame, purpose);
        }

        // The still draws over all of the target, then the rest where it is limited.
        Keep(size);
        Gl::LimitTo({});
        Gl::Clear(shot.camera->background);
        Gl::Paint(Only(shot, standing), frame, purpose);
        Copy(target, kept->framebuffer, {{}, Vec2(size)});
        Gl::LimitTo(area);
        Gl::Paint(Without(shot, standing), frame, purpose);
        keptLooks = std::move(standing);
        keptState = state;
        uses = 0;
    }

    /// Lets go of the kept picture.
    void Forget() {
        kept.reset();
        keptLooks.clear();
        lastAges.clear();
        pause = waiting = 0;
    }

private:
    /// A picture kept for fewer frames than this was not worth keeping.
    static constexpr int usefulUses = 8;
    /// In calm drafts: a draw is kept once it has stood still for longer.
    static constexpr int standingFrames = 8;
    /// In calm frames.
    static constexpr int shortestPause = 16, longestPause = 1024;

    struct Buffer {
        Gl::Name framebuffer{Gl::Name::Kind::Framebuffer};
        Gl::Name color{Gl::Name::Kind::Renderbuffer};
        Gl::Name depth{Gl::Name::Kind::Renderbuffer};
        Int2 size{0};
    };

    /// Only solid draws can be kept, whose order is that of their depths; not those of a shader
    /// that the clock changes, nor prints that lie on another surface, which could be on
    /// something that moves.
    static bool IsSolid(const DrawList::Entry& entry) {
        const Material& material = *entry.draw.material;
        return material.state.blend == Blend::Opaque && material.state.depthTest &&
               !material.state.decal && !material.GetShader().isAnimated && entry.clip < 0;
    }

    /// The view, and the shadows, which fall on still draws too.
    static uint64_t StateOf(const Shot& shot, uint64_t setting) {
        std::vector<uint64_t> castings = shot.looks.toLight;
        std::ranges::sort(castings);
        Gl::Hash hash;
        hash.Add(setting, shot.list.view.position, shot.list.view.rotation, shot.list.view.matrix,
                 shot.list.view.pixelSize);
        for (const uint64_t casting : castings) hash.Add(casting);
        return hash.Value();
    }

    /// The shot with only those of its solid draws whose looks are among `looks`, wherever they
    /// are on screen.
    static DrawList Only(const Shot& shot, const std::vector<uint64_t>& looks) {
        DrawList list = shot.list;
        std::unordered_map<uint64_t, int> left;
        for (const uint64_t look : looks) ++left[look];
        for (size_t i = 0; i < list.entries.size(); ++i) {
            const bool taken = IsSolid(list.entries[i]) && left[shot.looks.onScreen[i]]-- > 0;
            list.entries[i].placement.visible = taken && shot.inView[i];
        }
        return list;
    }

    /// The shot without them, where it is limited.
    static DrawList Without(const Shot& shot, const std::vector<uint64_t>& looks) {
        DrawList list = shot.list;
        std::unordered_map<uint64_t, int> left;
        for (const uint64_t look : looks) ++left[look];
        for (size_t i = 0; i < list.entries.size(); ++i) {
            DrawList::Placement& placement = list.entries[i].placement;
            if (IsSolid(list.entries[i]) && left[shot.looks.onScreen[i]]-- > 0)
                placement.visible = false;
        }
        return list;
    }

    void Keep(Int2 size) {
        if (kept && kept->size == size) return;
        const Gl::OwnObjects own;
        kept = std::make_unique<Buffer>();
        kept->size = size;
        const auto allocate = [&](GLenum attachment, GLuint buffer, GLenum format) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        GLint target = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept->framebuffer);
        allocate(GL_COLOR_ATTACHMENT0, kept->color, GL_RGBA8);
        allocate(GL_DEPTH_STENCIL_ATTACHMENT, kept->depth, GL_DEPTH24_STENCIL8);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    }

    /// Colour, depth and stencil, then leaves the target that was bound, bound, and no limit. A
    /// scissor would have a software driver draw the copy rather than copy it.
    static void Copy(GLuint from, GLuint to, const Rect& area) {
        const Int2 min = glm::floor(area.min), max = glm::ceil(area.max);
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        Gl::LimitTo({});
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, bound);
    }

    std::unique_ptr<Buffer> kept;
    std::vector<uint64_t> keptLooks;
    uint64_t keptState = 0;
    /// For each look of a solid draw in the last calm draft, how many in a row it has been in.
    std::unordered_map<uint64_t, int> lastAges;
    int uses = 0;
    int pause = 0;
    int waiting = 0;
};

StillPixels stillPixels;

/// All that affects every pixel of the shots, but for where they are seen from: that moves each
/// draw, which the damage sees.
uint64_t SettingOf(std::span<const Shot> shots) {
    Gl::Hash hash;
    for (const Shot& shot : shots) {
        const Camera& camera = *shot.camera;
        hash.Add(shot.list.view.pixelSize, shot.list.entries.empty(), camera.clearing,
                 camera.background, camera.vignette);
    }
    if (const Handle<Light> light = Light::Current()) {
        hash.Add(light->Owner().Rotation(), light->key, light->ambientBelow, light->ambientAbove,
                 light->up, light->shadowBounds, light->shadowSoftness, light->shadowStrength,
                 light->contactShade);
    }
    return hash.Value();
}

/// Leaves the target alone, and so its revision, if it already holds this very picture.
void DrawTexture(const Camera& camera, const std::vector<uint64_t>& drawnBefore) {
    const Shot shot = Gather(camera);
    Gl::Hash seen;
    seen.Add(SettingOf({&shot, 1}), shot.list.view.matrix);
    for (const DrawList::Entry& entry : shot.list.entries) Gl::AddToHash(seen, entry, shot.list);
    const auto state = [&] {
        return Gl::Hash().Add(seen.Value(), camera.target->Revision()).Value();
    };
    if (camera.clearing != Camera::Clearing::Color || !std::ranges::count(drawnBefore, state())) {
        DrawShot(shot, [&] { camera.target->BindAsTarget(); });
    }
    textureHashes.push_back(state());
    Log::Guard("a camera's listener", camera.onTargetReady);
}

/// The renderers of the tree that `camera` draws, scaled to nothing.
Shot InvisibleShot(const Camera& camera, const Object& root) {
    Shot shot{&camera};
    shot.list.view = ViewOf(camera);
    for (const Handle<Renderer>& renderer : root.GetAllInChildren<Renderer>(Search::All)) {
        if (renderer->IsOverlay()) continue;
        if (camera.target && !IsFor(*renderer, camera)) continue;
        const size_t before = shot.list.entries.size();
        Submit(*renderer, shot.list);
        if (shot.list.entries.size() > before) continue;
        shot.list.Add(
            {.mesh = Mesh::UnitQuad().get(), .material = renderer->SharedMaterial().get()});
    }
    for (DrawList::Entry& entry : shot.list.entries) entry.draw.matrix = Mat4(0);
    return shot;
}

/// Draws everything in the tree scaled to nothing: a driver finishes a shader only when it is used,
/// and for the kind of target that it is used on. So the brushes are drawn into the targets of the
/// paint surfaces' cameras as well, which they leave as they were; else the first stroke of play
/// would wait for them.
void DrawInvisibly(const Object& root, Quality quality) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    DrawShot(InvisibleShot(*camera, root), [quality] { Buffers().Bind(quality); });
    for (const Camera* drawing : CamerasInOrder(true)) {
        if (!(drawing->layers & LayerBit(Layers::brush))) continue;
        const Shot shot = InvisibleShot(*drawing, root);
        if (shot.list.entries.empty()) continue;
        Gl::FrameUniforms frame = UniformsFor(shot.list.view);
        frame.screen.z = drawing->vignette;
        frame.screen.w = 0;
        drawing->target->BindAsTarget();
        Gl::Paint(shot.list, frame, Gl::Purpose::Scene);
    }
}

}  // namespace

Statistics CurrentStatistics() {
    return Gl::Statistics();
}

void Prepare(Object& root) {
    std::erase_if(preparations, [](const Preparation& waiting) { return !waiting.root; });
    // The first picture does not wait for both qualities.
    constexpr int framesApart = 3;
    preparations.push_back({root, Quality::Draft, Time::Frame()});
    preparations.push_back({root, Quality::Fine, Time::Frame() + framesApart});
}

Image CaptureScreen() {
    Loop::DrawScreen(true);
    drafting.Hurry();
    Loop::DrawScreen(true);
    return ShownScreen();
}

Image ShownScreen() {
    Image image = Gl::ReadPixels(Buffers().resolved.framebuffer, Screen::Size());
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

void ReleasePrograms() {
    Gl::Program::ReleaseAll();
}

void ReleaseUnused() {
    Shader::ForgetUnused();
}

void Finish() {
    Window::Current();
    glFinish();
}

void Present() {
    Window& window = Window::Current();
    const Int2 size = window.PixelSize();
    const ScreenBuffer& picture = Buffers().resolved;
    const std::optional<Rect> changed = std::exchange(unshown, std::nullopt);
    if (!window.CanShowPart() || size != Screen::Size()) {
        keptInWindow = false;
        picture.CopyTo(0, size);
        return window.Swap();
    }
    // The window keeps what it was shown, so that only what has changed since is sent.
    const Rect whole{{}, Vec2(size)};
    const Rect part = std::exchange(keptInWindow, true) && changed ? *changed : whole;
    picture.CopyTo(0, part);
    window.ShowPart(glm::floor(part.min), glm::ceil(part.max));
}

void Loop::DrawTextures() {
    Gl::Statistics().drawCalls = Gl::Statistics().triangles = 0;
    Gl::Statistics().screenDrawn = 0;
    const std::vector<uint64_t> drawnBefore = std::exchange(textureHashes, {});
    for (const Camera* camera : CamerasInOrder(true)) DrawTexture(*camera, drawnBefore);
    for (const Handle<Camera>& camera : Camera::All()) {
        const Frustum frustum(*camera);
        for (Renderer* renderer : RendererRegistry::Live()) {
            if (IsFor(*renderer, *camera) && frustum.Sees(renderer->WorldBounds())) {
                RendererRegistry::MarkSeen(*renderer);
            }
        }
    }
    RendererRegistry::PublishVisibility();
}

bool Loop::DrawScreen(bool onlyIfChanged) {
    std::vector<Shot> shots;
    for (const Camera* camera : CamerasInOrder(false)) shots.push_back(Gather(*camera));
    DrawList overlay = GatherOverlay();
    // Before the shots ask what the device supports.
    ScreenBuffers& buffers = Buffers();
    // Not in the first frame, which is to be shown as soon as it can.
    if (drawnFrames++ == 1) {
        if (Gl::IsSoftware()) buffers.Rehearse(Quality::Draft);
        buffers.Rehearse(Quality::Fine);
    }

    for (Shot& shot : shots) shot.looks = damage.Add(shot.list, ShadowsOf(shot));
    damage.Add(overlay, nullptr);
    const uint64_t setting = Gl::Hash().Add(SettingOf(shots), Screen::Size()).Value();
    std::optional<Rect> region = damage.Finish(setting, Screen::Size());
    if (onlyIfChanged) region = pacing.Choose(region, damage.IsGentle());
    const bool flat =
        std::ranges::all_of(shots, [](const Shot& shot) { return shot.list.entries.empty(); });
    const Quality quality = flat            ? Quality::Flat
                            : onlyIfChanged ? drafting.Choose(region, pacing.IsLeftAlone())
                                            : Quality::Fine;
    if (!region && onlyIfChanged) return false;

    // The smoothing filter looks a little beyond the pixels that it writes.
    const Vec2 scale =
        IsDraft(quality) ? Vec2(ScreenBuffers::DraftSize(quality)) / Vec2(Screen::Size()) : Vec2(1);
    const float margin = 3 / std::min(scale.x, scale.y);
    const Rect screen{{}, Screen::Size()};
    const Rect shown = onlyIfChanged ? *region : screen;
    const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
    Gl::Statistics().screenDrawn = area(shown) / area(screen);
    const Rect drawn{glm::max(shown.min - margin, screen.min),
                     glm::min(shown.max + margin, screen.max)};
    for (Shot& shot : shots) {
        shot.inView.reserve(shot.list.entries.size());
        for (const DrawList::Entry& entry : shot.list.entries)
            shot.inView.push_back(entry.placement.visible);
        Gl::Damage::Cull(shot.list, drawn);
        shot.list.view.pixelSize = glm::round(Vec2(shot.list.view.pixelSize) * scale);
    }
    Gl::Damage::Cull(overlay, shown);
    const Rect drawnInTarget{glm::floor(drawn.min * scale), glm::ceil(drawn.max * scale)};

    std::erase_if(preparations, [](const Preparation& next) {
        if (next.frame > Time::Frame()) return false;
        if (next.root && (next.quality == Quality::Fine || Gl::IsSoftware()))
            DrawInvisibly(*next.root, next.quality);
        return true;
    });
    const auto bindScene = [&] {
        buffers.Bind(quality);
        Gl::LimitTo(flat ? shown : drawnInTarget);
    };
    if (shots.empty() || shots.front().camera->clearing != Camera::Clearing::Color) {
        bindScene();
        Gl::Clear(Colors::black);
    }
    const bool keepsStill = quality == Quality::CalmDraft && shots.size() == 1 &&
                            shots.front().camera->clearing == Camera::Clearing::Color;
    const Painting overStill = [&](const Shot& shot, const Gl::FrameUniforms& frame,
                                   Gl::Purpose purpose) {
        stillPixels.Draw(shot, frame, purpose, drawnInTarget, setting);
    };
    for (const Shot& shot : shots)
        DrawShot(shot, bindScene, keepsStill ? overStill : ClearAndPaint);

    Gl::LimitTo(shown);
    buffers.Resolve(quality, shown);
    Gl::FrameUniforms frame = UniformsFor(overlay.view);
    frame.screen.w = 1 / 255.0f;
    Gl::Paint(overlay, frame, Gl::Purpose::Overlay);
    Gl::LimitTo({});
    unshown = Gl::Union(unshown.value_or(shown), shown);
    return true;
}

void Loop::Reset() {
    damage = {};
    pacing = {};
    drafting = {};
    textureHashes.clear();
    preparations.clear();
    stillPixels.Forget();
    drawnFrames = 0;
}

}  // namespace Engine::Graphics
