/*
 * Turns touches into the movement of objects and physics bodies. Some components read the touch
 * list on each frame, and others react to drag callbacks. `DragRigidbody3D` has the strictest
 * order: a press takes a body and sets its gravity aside, and every release goes through
 * `Cancella`, which gives the gravity back and throws the body.
 */
#include "Scripts/toykit/ComportamentiTocco.h"

#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/render/TrailRenderer.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace ToyKit {
namespace {

/// World units from the camera.
constexpr float portata = 100;

// Only x and y of the converted point are kept; `z` puts it on the plane that the caller works in.
Vec3 SottoIlDito(const Touch& dito, float z) {
    return Vec3(Vec2(Camera::Main()->ScreenToWorld(Vec3(dito.position, 0))), z);
}

}  // namespace

void TrascinaOggetto::OnFrame() {
    if (Input::Touches().empty()) return;
    const Touch& dito = Input::Touches().front();
    if (dito.phase == Touch::Phase::Moved) {
        if (vibrazione > 0) VibrationManager::Instance()->Vibra(static_cast<int64_t>(vibrazione));
        if (audioclip) Play(audioclip, 1, 0.2f, 1, 1, true);
    }
    // A resting finger also sets the position, whereas the vibration and the sound need it to
    // move.
    oggetto->SetPosition(SottoIlDito(dito, z));
}

void DragRigidbody3D::OnFrame() {
    const auto dita = Input::Touches();
    if (dita.empty()) Cancella();
    // A second finger leaves the held body and `posizioneDragger` as they are.
    if (dita.size() != 1) return;

    const Touch& dito = dita.front();
    const Ray raggio = Camera::Main()->ScreenRay(dito.position);
    // Tested before the press, so over a cancel layer a held body is let go and no new one can be
    // taken.
    const bool annullato = canCancel && Physics::CastRay(raggio, portata, layerMaskCancel);
    if (annullato) return Cancella();
    if (dito.phase == Touch::Phase::Began) Prendi(raggio);
    // Updated before the release below, because `Cancella` works out the throw from it.
    posizioneDragger = SottoIlDito(dito, 0);
    if (dito.IsOver()) Cancella();
}

void DragRigidbody3D::Prendi(const Ray& raggio) {
    // Any earlier body is let go first; otherwise its stored gravity would be overwritten and
    // lost.
    Cancella();
    if (const auto colpo = Physics::CastRay(raggio, portata, layerMask)) {
        myRigid = colpo->collider->AttachedBody();
    }
    if (myRigid) gravitaPropria = std::exchange(myRigid->gravityScale, 0);
}

void DragRigidbody3D::Segui(Vec3 punto) {
    // Each call asks for a fraction of the distance left: with a `velocitaLerp` of 0.25 and 8
    // units to go, 2 and then 1.5.
    if (myRigid) myRigid->MoveTo(Lerp(myRigid->Owner().Position(), punto, velocitaLerp));
}

void DragRigidbody3D::Cancella() {
    // Emptying `myRigid` first makes repeated calls harmless, and `OnFrame` makes one on every
    // frame without a touch.
    const Handle<Body> corpo = std::exchange(myRigid, nullptr);
    if (!corpo) return;
    const Vec3 ritardo = posizioneDragger - corpo->Owner().Position();
    // The further the body trails the finger, the faster the throw, up to the limit. With a power
    // of 10 and a limit of 20, a lag of 1.5 gives 15 and a lag of 3 gives 20.
    const float velocita = Clamp(Length(ritardo) * potenzaThrow, -maxThrowSpeed, maxThrowSpeed);
    corpo->SetVelocity(Normalized(ritardo) * velocita);
    corpo->gravityScale = gravitaPropria;
    corpo->Wake();
}

void LimitaDraggableCoordinata::OnPhysicsStep() {
    const bool permesso = target->Position().y <= coordinataMassima;
    // The two components are switched only when the answer changes, not on every physics step.
    if (draggable->IsEnabled() != permesso) {
        draggable->SetEnabled(permesso);
        touchable->SetEnabled(permesso);
    }
    for (Draggable::Vincolo& vincolo : draggable->listaVincoli) {
        const Vec3 punto = vincolo.posizione;
        // Only the height is limited: 2 becomes 0 and -7 becomes -5.
        vincolo.SetPosizione({punto.x, Clamp(punto.y, -5, 0), punto.z});
    }
}

void RelativeCameraOrbit::OnDrag(Tocco& tocco) {
    if (!hasPressed) return;
    const Object& occhio = telecamera ? *telecamera : Camera::Main()->Owner();
    const Vec3 gradi = tocco.deltaPosizioneWorld * velocita * Time::Delta();
    // The axes are the camera's, not the object's: sideways movement turns it about the reversed
    // up axis, and vertical movement about the right axis.
    oggetto->Rotate(AngleAxis(gradi.x, -occhio.Up())).Rotate(AngleAxis(gradi.y, occhio.Right()));
}

void SeguiDito::OnBeginDrag(Tocco&) {
    if (trail) trail->emitting = true;
}

void SeguiDito::OnDrag(Tocco& tocco) {
    // The object keeps its own z, so it follows the finger within its plane.
    Owner().SetPosition(Vec3(Vec2(tocco.posizioneWorld), Owner().Position().z));
}

void SeguiDito::OnRelease(Tocco&) {
    if (trail) trail->emitting = false;
}

std::optional<Vec3> SimpleOnKeep::GetPointerScreenPosition() {
    if (Input::Touches().empty()) return {};
    return Vec3(Input::Touches().front().position, 0);
}

void SimpleOnKeep::OnFrame() {
    const std::optional<Vec3> pixel = GetPointerScreenPosition();
    if (!pixel || !onKeep.HasBindings()) return;
    const auto colpo =
        Physics::CastRay(Camera::Main()->ScreenRay(Vec2(*pixel)), portata, layerMask);
    // The hit has to belong to this very object; another one on `layerMask` that takes the ray
    // does not count.
    if (colpo && &colpo->BodyObject() == &Owner()) onKeep();
}

void TouchVisualizer::OnStart() {
    prefabTocco->SetActive(false);
    for (Handle<Object>& segno : tocchiObj) segno = prefabTocco->Clone(Vec3(), Quat());
}

void TouchVisualizer::OnFrame() {
    const auto dita = Input::Touches();
    const Camera& telecamera = *Camera::Main();
    // Just past the near plane: a camera at -10 with a near plane of 0.3 puts the marks at -9.6.
    const float z = telecamera.Owner().Position().z + telecamera.nearPlane + 0.1f;
    for (size_t i = 0; i < tocchiObj.size(); ++i) {
        // Marks go by position in the touch list, so fingers beyond the number of marks get none,
        // and spare marks are hidden.
        if (i < dita.size()) tocchiObj[i]->SetPosition(SottoIlDito(dita[i], z));
        tocchiObj[i]->SetActive(i < dita.size());
    }
}

void TouchVisualizer::OnDestroy() {
    for (const Handle<Object>& segno : tocchiObj) {
        // A handle can be empty here, for instance if `OnStart` has not run.
        if (segno) segno->Destroy();
    }
}

}  // namespace ToyKit
