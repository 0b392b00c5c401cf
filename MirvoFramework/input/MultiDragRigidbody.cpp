/*
 * Ties each finger to the body it touches through a spring on a hidden child object. OnStart
 * builds one dragger for each allowed finger, and OnFrame matches finger ids to draggers by
 * position in the list, grabs on a new touch and moves the dragger along the finger's ray. The
 * subclasses supply the joint, its settings and the search for a body. Several fingers may hold
 * one body, so its resting drags are passed between draggers and restored by the last to let go.
 */
#include "MirvoFramework/input/MultiDragRigidbody.h"

#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"

namespace MirvoFramework {

void MultiDragRigidbody::OnStart() {
    teleCamera = Camera::Main();
    while (std::ssize(draggers) < maxTouch) {
        Object& dragger = Owner().AddChild("Dragger" + std::to_string(draggers.size() + 1));
        draggers.push_back({AggiungiMolla(dragger)});
        draggers.back().molla->SetEnabled(false);
        // A kinematic dragger is not moved by its own spring, so the pull acts on the grabbed body
        // alone.
        dragger.Get<BodyBase>()->SetKinematic(true);
    }
}

void MultiDragRigidbody::OnFrame() {
    for (int id = 0; Dragger & dragger : draggers) {
        const std::optional<Touch> dito = Input::FindTouch(id++);
        // A touch that has just begun also ends the old hold, in case the finger lifted and
        // pressed again between two frames.
        if (!dito || dito->phase == Touch::Phase::Began) Lascia(dragger);
        if (!dito) continue;
        const Ray raggio = teleCamera->ScreenRay(dito->position);
        if (dito->phase == Touch::Phase::Began) Prendi(dragger, raggio);
        if (dragger.corpo) dragger.molla->Owner().SetPosition(raggio.At(dragger.length));
    }
}

void MultiDragRigidbody::OnDisable() {
    for (Dragger& dragger : draggers) Lascia(dragger);
}

void MultiDragRigidbody::Prendi(Dragger& dragger, const Ray& raggio) {
    const auto [corpo, punto] = Cerca(raggio);
    if (!corpo || corpo->IsKinematic()) return;
    const Object& oggetto = corpo->Owner();
    // Has to be looked up before this dragger takes the body, or it could find itself. If the
    // first finger saw a drag of 0 and set 1, the second copies the saved 0 instead of reading 1
    // as the resting value.
    const Dragger* primo = ChiTiene(corpo);
    dragger.daRipristinare = primo ? primo->daRipristinare : DragARiposo(*corpo);
    dragger.corpo = corpo;
    dragger.length = Distance(oggetto.Position(), teleCamera->Owner().Position());

    Joint& molla = *dragger.molla;
    // The point is kept in the object's space, so it turns with the body.
    molla.Connect(corpo, oggetto.PointToLocal(centerOfMass ? corpo->WorldCentreOfMass() : punto));
    RegolaMolla(molla);
    molla.SetEnabled(true);
    corpo->drag = linearDrag;
    corpo->angularDrag = angularDrag;
}

void MultiDragRigidbody::Lascia(Dragger& dragger) {
    if (dragger.molla) dragger.molla->SetEnabled(false);
    // Cleared before ChiTiene is asked, so that only other fingers count as holders. Calling this
    // on a dragger that holds nothing restores nothing.
    const Handle<BodyBase> corpo = std::exchange(dragger.corpo, nullptr);
    if (corpo && !ChiTiene(corpo)) dragger.daRipristinare.Applica(*corpo);
}

const MultiDragRigidbody::Dragger* MultiDragRigidbody::ChiTiene(Handle<BodyBase> corpo) const {
    const auto trovato = std::ranges::find(draggers, corpo, &Dragger::corpo);
    return trovato == draggers.end() ? nullptr : &*trovato;
}

Draggable::OpzioniRigidbody MultiDragRigidbody::DragARiposo(const BodyBase& corpo) const {
    return Draggable::OpzioniRigidbody(corpo);
}

Joint& MultiDragRigidbody3D::AggiungiMolla(Object& dragger) const {
    // The body goes on together with the joint because OnStart then fetches it to make it
    // kinematic.
    dragger.Add<Body>();
    return dragger.Add<SpringJoint>();
}

void MultiDragRigidbody3D::RegolaMolla(Joint& molla) const {
    auto& spring = static_cast<SpringJoint&>(molla);
    // Equal limits leave the spring no slack range: it works towards exactly this length.
    spring.minLength = spring.maxLength = distance;
    spring.damping = dampingRatio;
    spring.stiffness = frequency;
}

MultiDragRigidbody::Colpo MultiDragRigidbody3D::Cerca(const Ray& raggio) const {
    constexpr float portata = 20;
    const auto colpo = Physics::CastRay(raggio, portata, layerMask);
    // A miss gives an empty body, which makes Prendi return without a grab.
    return colpo ? Colpo{colpo->collider->AttachedBody(), colpo->point} : Colpo{};
}

Joint& MultiDragRigidbodyPiatto::AggiungiMolla(Object& dragger) const {
    dragger.Add<Body2D>();
    return dragger.Add<SpringJoint2D>();
}

void MultiDragRigidbodyPiatto::RegolaMolla(Joint& molla) const {
    auto& spring = static_cast<SpringJoint2D&>(molla);
    spring.length = distance;
    spring.dampingRatio = dampingRatio;
    spring.frequency = frequency;
}

Draggable::OpzioniRigidbody MultiDragRigidbodyPiatto::DragARiposo(const BodyBase& corpo) const {
    // These replace whatever drags the body had before the grab.
    if (forzaValoriDrag) return {dragNormale, angularDragNormale};
    return Draggable::OpzioniRigidbody(corpo);
}

MultiDragRigidbody::Colpo MultiDragRigidbodyPiatto::CercaSu(const Ray& raggio, float lunghezza,
                                                            LayerMask layers) {
    const auto colpo = Physics2D::Pierce(raggio, lunghezza, layers);
    return colpo ? Colpo{colpo->collider->AttachedBody(), colpo->point} : Colpo{};
}

}  // namespace MirvoFramework
