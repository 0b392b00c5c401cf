#include "Art/Stage.h"

#include "Art/Shapes.h"

namespace Art {
namespace {

/// The backdrop and the far plane, in lengths of the play area.
constexpr float reach = 30;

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

void CameraFit::Fit() {
    Camera& camera = *Owner().Get<Camera>();
    fittedAspect = camera.Aspect();
    const Quat aim = Owner().LocalRotation();
    const Vec2 window = fill * Vec2(fittedAspect, 1);
    const float slope = std::tan(Radians(camera.fieldOfView) / 2);
    const float length = Length(area.Size());

    float halfHeight = 0, distance = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = Inverse(aim) * (area.Corner(i) - area.Centre());
        const float needed = std::max(std::abs(corner.x) / window.x, std::abs(corner.y) / window.y);
        halfHeight = std::max(halfHeight, needed);
        distance = std::max(distance, camera.orthographic ? 2 * length : needed / slope - corner.z);
    }
    camera.orthographicSize = halfHeight;
    camera.nearPlane = distance / 20;
    camera.farPlane = distance + reach * length;
    Owner().SetLocalPosition(area.Centre() + aim * Axis::back * distance);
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

}  // namespace Art
