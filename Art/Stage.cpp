#include "Art/Stage.h"

#include "Art/Controls.h"
#include "Art/Shapes.h"

namespace Art {
namespace {

/// The backdrop and the far plane, in lengths of the play area.
constexpr float reach = 30;

/// The height of the screen in units of the controls' canvas, which always holds 540 by 960.
float ControlsCanvasHeight(float aspect) {
    constexpr Vec2 reference{540, 960};
    return reference.y * std::max(1.0f, reference.x / reference.y / aspect);
}

Light& AddDaylight(Object& root, const StageOptions& options) {
    // Over a table seen from above, the upper left is behind the toy; seen from the front, that
    // would leave its face in shade.
    const float behind = Mix(-0.42f, 0.38f, SmoothStep(35, 70, options.pitch));
    const bool upright = options.backdrop == Backdrop::Wall || options.pitch < 5;
    const Vec3 toLight = upright ? Vec3(-0.42f, 0.48f, -0.77f) : Vec3(-0.48f, 0.78f, behind);
    const Quat yaw = Euler(0, options.yaw, 0);

    Light& light =
        root.AddChild("Light").SetLocalRotation(yaw * LookRotation(-toLight)).Add<Light>();
    light.up = upright ? yaw * Vec3(0, 0.6f, -0.8f) : Axis::up;
    const Vec3 size = options.area.Size();
    light.shadowBounds = Bounds::Around(options.area.Centre(), size + 0.12f * Length(size));
    return light;
}

Handle<MeshRenderer> AddBackdrop(Object& root, const StageOptions& options) {
    if (options.backdrop == Backdrop::None) return {};
    const Bounds& area = options.area;
    const Vec2 size(reach * Length(area.Size()));
    const bool table = options.backdrop == Backdrop::Table;
    Vec3 position = area.Centre();
    (table ? position.y : position.z) = table ? area.min.y : area.max.z;
    return AddPart(root, "Backdrop", table ? Shapes::Plane(size) : MeshData::Quad(size),
                   Material::Lit({.color = options.color.Darker(0.025f), .roughness = 1}), position)
        .Get<MeshRenderer>();
}

}  // namespace

void CameraFit::OnFrame() {
    if (Owner().Get<Camera>()->Aspect() != fittedAspect) Fit();
}

namespace {

/// Where a camera must stand for an area to fit a shape of screen.
struct Framing {
    /// From the area's centre, back along the camera's view; for an orthographic camera, the
    /// view's half height.
    float distance = 0;
    /// Of the camera above the area's centre, across its view.
    float rise = 0;
    /// The lowest and highest that the area shows, -1 at the bottom of the screen to 1 at the top.
    float bottom = 0, top = 0;
};

/// The nearest framing that shows every corner (in the camera's space, about the area's centre)
/// within `width` of the middle across and between `lowest` and `highest` up the screen, as near
/// to the middle as those let it be. `slope` is the tangent of half the field of view, 0 for an
/// orthographic camera.
Framing Frame(const std::array<Vec3, 8>& corners, float slope, float width, float lowest,
              float highest) {
    // The half height of the view at a corner's depth.
    const auto halfView = [&](const Vec3& corner, float distance) {
        return slope > 0 ? (distance + corner.z) * slope : distance;
    };
    // The camera's heights that keep every corner within the allowed heights; empty when none.
    const auto heights = [&](float distance) {
        float low = -infinity, high = infinity;
        for (const Vec3& corner : corners) {
            low = std::max(low, corner.y - highest * halfView(corner, distance));
            high = std::min(high, corner.y - lowest * halfView(corner, distance));
        }
        return std::pair(low, high);
    };
    const auto fits = [&](float distance) {
        const auto [low, high] = heights(distance);
        return low <= high;
    };

    // The nearest distance at which the width fits, then further until the height does too.
    float nearest = 0;
    for (const Vec3& corner : corners) {
        nearest = std::max(
            nearest, slope > 0 ? std::max(std::abs(corner.x) / width / slope, 1e-3f) - corner.z
                               : std::abs(corner.x) / width);
    }
    Framing framing{.distance = nearest};
    if (!fits(nearest)) {
        float far = std::max(nearest, 1e-3f);
        for (int i = 0; i < 60 && !fits(far); ++i) far *= 2;
        for (int i = 0; i < 40; ++i) {
            const float middle = (nearest + far) / 2;
            (fits(middle) ? far : nearest) = middle;
        }
        framing.distance = far;
    }
    const auto [low, high] = heights(framing.distance);
    framing.rise = low <= high ? Clamp(0.0f, low, high) : (low + high) / 2;
    framing.bottom = infinity;
    framing.top = -infinity;
    for (const Vec3& corner : corners) {
        const float seen = (corner.y - framing.rise) / halfView(corner, framing.distance);
        framing.bottom = std::min(framing.bottom, seen);
        framing.top = std::max(framing.top, seen);
    }
    return framing;
}

}  // namespace

void CameraFit::Fit() {
    Camera& camera = *Owner().Get<Camera>();
    fittedAspect = camera.Aspect();
    const Quat aim = Owner().LocalRotation();
    const float slope = camera.orthographic ? 0 : std::tan(Radians(camera.fieldOfView) / 2);
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = Inverse(aim) * (area.Corner(i) - area.Centre());

    Framing framing = Frame(corners, slope, fill.x * fittedAspect, -fill.y, fill.y);
    if (toy) {
        // What of the area lies under the bands at the shape the toy is drawn for is margin that
        // its author allowed; at any other shape the area reaches no further into them.
        const ControlBands bands = BandsOf(*toy);
        const auto edges = [&](float aspect) {
            const float units = 2 / ControlsCanvasHeight(aspect);
            return std::pair(bands.bottom * units - 1, 1 - bands.top * units);
        };
        const auto [drawnBottom, drawnTop] = edges(drawnFor);
        const Framing drawn = Frame(corners, slope, fill.x * drawnFor, -fill.y, fill.y);
        const auto [bottom, top] = edges(fittedAspect);
        const float lowest = bottom - std::max(drawnBottom - drawn.bottom, 0.0f);
        const float highest = top + std::max(drawn.top - drawnTop, 0.0f);
        if (framing.bottom < lowest || framing.top > highest) {
            framing = Frame(corners, slope, fill.x * fittedAspect, std::max(lowest, -fill.y),
                            std::min(highest, fill.y));
        }
    }

    const float length = Length(area.Size());
    const float away = camera.orthographic ? 2 * length : framing.distance;
    if (camera.orthographic) camera.orthographicSize = framing.distance;
    camera.nearPlane = away / 20;
    camera.farPlane = away + reach * length;
    Owner().SetLocalPosition(area.Centre() + aim * (Axis::back * away + Axis::up * framing.rise));
}

Stage AddStage(Object& root, const StageOptions& options) {
    Object& eye =
        root.AddChild("Rig").AddChild("Camera").SetLocalEuler({options.pitch, options.yaw, 0});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = options.fieldOfView <= 0;
    if (!camera.orthographic) camera.fieldOfView = options.fieldOfView;
    camera.background = options.color;
    camera.vignette = 0.09f;

    CameraFit& fit = eye.Add<CameraFit>();
    fit.area = options.area;
    fit.fill = options.fill;
    fit.toy = root;
    fit.Fit();
    return {camera, AddDaylight(root, options), AddBackdrop(root, options)};
}

Object& AddPart(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                Vec3 position) {
    Object& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

Object& AddPart(Object& parent, std::string name, MeshData mesh, MaterialPtr material,
                Vec3 position) {
    return AddPart(parent, std::move(name), Mesh::Create(std::move(mesh)), std::move(material),
                   position);
}

Object& NoShadow(Object& part) {
    part.Get<Renderer>()->castsShadow = false;
    return part;
}

}  // namespace Art
