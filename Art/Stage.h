// The camera, the light and the backdrop of a toy, and the shortest way to put things before them.
#pragma once

#include "Art/Palette.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Light.h"
#include "Engine/render/MeshRenderer.h"

namespace Art {

/// What stands behind the toy: a table under the play area, a wall behind it, or only a colour.
enum class Backdrop { Table, Wall, None };

struct StageOptions {
    /// What must be in view at any window shape. Shadows are finest when it is tight.
    Bounds area;
    /// How far the camera looks down, in degrees: 90 from above with +z up the screen, 0 along +z.
    float pitch = 75;
    float yaw = 0;
    /// In degrees; 0 is an orthographic camera.
    float fieldOfView = 24;
    /// The most of the screen's width and height that the area may take.
    Vec2 fill{0.86f, 0.8f};
    Backdrop backdrop = Backdrop::Table;
    Color color = Palette::linen;
};

/// Stands its camera as near as it can while the whole area stays in view, and out of the bands
/// along the top and bottom that the toy's controls take, so that no control lies on the toy. It
/// moves the camera only when the window changes shape, so to shake or steer the view, move the
/// camera's parent.
class CameraFit : public Component {
public:
    /// In the space of the camera's parent.
    Bounds area;
    Vec2 fill{1};
    /// Whose controls (`ControlsOf`) the area keeps clear of; none keeps it only within `fill`.
    Handle<Object> toy;
    /// The shape, width over height, at which whatever of the area lies under a control is taken
    /// to be margin: at other shapes it reaches no further under them.
    float drawnFor = 540.0f / 960;

    void Fit();

private:
    void OnEnable() override { Fit(); }
    void OnFrame() override;

    float fittedAspect = 0;
};

struct Stage {
    Camera& camera;
    Light& light;
    /// Give it another material for a wooden table or a cloth; none with `Backdrop::None`.
    Handle<MeshRenderer> backdrop;
};

/// Soft daylight from the upper left on a backdrop that reaches every edge.
Stage AddStage(Object& root, const StageOptions& options);

/// A child that shows a mesh. Parts given the same `MeshPtr` and alike materials are one draw.
Object& AddPart(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                Vec3 position = {});
Object& AddPart(Object& parent, std::string name, MeshData mesh, MaterialPtr material,
                Vec3 position = {});
/// Keeps a part out of the light's maps, for one that nothing stands in front of, such as a wall
/// or a floor, or that would only cast its shadow onto itself.
Object& NoShadow(Object& part);

}  // namespace Art
