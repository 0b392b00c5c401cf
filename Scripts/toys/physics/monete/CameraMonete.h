#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/Camera.h"
#include "Engine/render/LineRenderer.h"

namespace Toys::Monete {

using namespace Engine;

/// Three coins on a desk: two stand as goal posts with the line drawn between them, and the third
/// is flicked through. The coin that touches the line becomes a post, and the post it replaces is
/// the next to flick. The camera keeps all three in view.
class CameraMonete : public Component {
public:
    /// The tag of the goal line's trigger volume.
    static constexpr const char* tagTraguardo = "ColliderMonete";

    /// Entry i carries the `TriggerMonete` whose `indice` is i.
    std::array<Handle<Object>, 3> monete;
    /// Moved to frame the coins.
    Handle<Object> cam;
    /// Orthographic; its size follows the coins' spread.
    Handle<Camera> myCam;
    /// Two points, between the posts; its material repeats twice a unit along it.
    Handle<LineRenderer> linea;
    /// Carries the goal line's trigger volume, which reaches along its forward axis from 0 to 1.
    Handle<Object> trigger;
    /// Post 0 and post 1, chosen by the toy.
    std::array<Handle<Object>, 2> moneteGoal;
    /// World units between a coin's middle and the edge of the view, where a narrow window would
    /// otherwise cut a coin off; about twice a coin's radius.
    float margine = 1.2f;
    /// A goal: a chime, and a pulse.
    Clips suoniGoal;

    /// The largest distance between two coins, in the last frame.
    float distanza = 0;

    /// `monete[index]` has touched the goal line.
    void TagliaTraguardo(int index);

private:
    void OnStart() override;
    void OnLateFrame() override;

    void Inquadra();
};

/// One coin's ear for the goal line.
class TriggerMonete : public ContactListener {
public:
    int indice = 0;
    Handle<CameraMonete> scriptMonete;

private:
    void OnOverlapBegin2D(Collider2D& other) override;
};

}  // namespace Toys::Monete
