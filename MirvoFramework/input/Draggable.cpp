/*
 * Turns touches on an object into forces on its physics body. A press adds a hold to listaVincoli,
 * later updates of that touch move the hold's target, and the physics step pulls the anchor
 * towards the target, so nothing here sets the body's position directly. OnStart has to find the
 * body and the camera first, since presses are ignored without them. The first press puts the held
 * drags on the body, and the last release puts back those read at start.
 */
#include "MirvoFramework/input/Draggable.h"

#include "Engine/platform/Log.h"
#include "Engine/render/Camera.h"

namespace MirvoFramework {

void Draggable::OpzioniRigidbody::Applica(BodyBase& corpo) const {
    corpo.drag = drag;
    corpo.angularDrag = angularDrag;
}

// Members initialise in the order the class declares them, so posizione must stay ahead of the two
// that read it. The plane is not set here; OnPress fills it in.
Draggable::Vincolo::Vincolo(Draggable& owner, Tocco& tocco, Object& transform)
    : owner(owner),
      posizione(tocco.posizioneWorld),
      posizioneIniziale(transform.PointToLocal(posizione)),
      anchor(posizione),
      tocco(tocco.Ptr()),
      fingerIdTocco(tocco.fingerId),
      transform(transform) {}

void Draggable::Vincolo::SetPosizione(Vec3 nuova) {
    posizione = nuova;
    if (!owner->limitaDistanzaMassimaVincolo) return;
    const auto [massima, suUnPiano, asse] = owner->opzioniDistanzaMassima;
    const int escluso = static_cast<int>(asse);
    Vec3 distanza = nuova - anchor;
    // The excluded axis does not count towards the limit. With Y excluded, a limit of 10, the
    // anchor at the origin and a finger at (30, 5, 0), the offset is (30, 0, 0) and the target
    // becomes (10, 0, 0); in TriggerCollider mode its Y then goes back to 5.
    if (suUnPiano) distanza[escluso] = 0;
    if (Length(distanza) > massima) posizione = anchor + Normalized(distanza) * massima;
    if (suUnPiano && owner->modalita == Modalita::TriggerCollider) {
        posizione[escluso] = nuova[escluso];
    }
}

void Draggable::OnStart() {
    if (!telecamera) telecamera = Camera::Main();
    corpo = Owner().Get<Body2D>();
    if (!corpo) corpo = Owner().Get<Body>();
    if (!corpo) return Log::Error("DRAGGABLE: il gameobject non ha Rigidbody!");
    dimensione = corpo.As<Body2D>() ? Dimensioni::Dimensione2D : Dimensioni::Dimensione3D;
    // Read once, so a drag given to the body later is overwritten by this one at the next restore.
    opzioniRigidbodyIniziali = OpzioniRigidbody(*corpo);
    if (telecamera) posaTelecameraPrecedente = telecamera->Owner().Matrix();
}

void Draggable::OnPress(Tocco& tocco) {
    if (!corpo || !telecamera) return;
    // Cancelled holds go first, or they would still use up places and hide that this press is the
    // first.
    ScartaVincoliCancellati();
    if (NumeroVincoli() >= vincoliMassimiSuOggetto) return;
    if (ignoraKinematic && corpo->IsKinematic()) return;
    if (listaVincoli.empty()) {
        opzioniRigidbodyPreso.Applica(*corpo);
        eventoOnBeginDrag(tocco);
    }
    CreaVincolo(tocco).pianoOrthographic = {tocco.posizioneWorld, -telecamera->Owner().Forward()};
    distanzaDallOggetto = DistanzaDallOggettoAllaCamera(tocco);
}

void Draggable::OnKeep(Tocco& tocco) {
    // A finger that OnPress turned away, or that Lascia let go, has no hold and is ignored.
    const auto vincolo = std::ranges::find(listaVincoli, tocco.Ptr(), &Vincolo::tocco);
    if (vincolo == listaVincoli.end()) return;
    Ray raggio = telecamera->ViewportRay(Vec2(tocco.posizioneScreen));
    if (usaPianoOrthographic) {
        const auto [punto, normale] = vincolo->pianoOrthographic;
        const Vec3 sulPiano = raggio.HitPlane(punto, normale).value_or(raggio.origin);
        // The new ray starts on the near plane and runs straight ahead, so a fixed distance along
        // it means a fixed depth.
        raggio = {PuntoProiettatoSulPianoDellaCamera(sulPiano), telecamera->Owner().Forward()};
    }
    // SetPosizione measures its limit from the anchor, which has to catch up with the body first.
    vincolo->anchor = Ancora(*vincolo);
    if (const auto bersaglio = Bersaglio(raggio)) vincolo->SetPosizione(*bersaglio);
}

void Draggable::OnRelease(Tocco& tocco) {
    // Noted before the removal: if nothing was held, as after Lascia, this release must neither
    // scale the velocity nor raise the end event.
    const bool tenuto = !listaVincoli.empty();
    DistruggiVincolo(tocco);
    if (!tenuto || !listaVincoli.empty() || !corpo) return;
    opzioniRigidbodyIniziali.Applica(*corpo);
    if (const auto piatto = corpo.As<Body2D>()) {
        piatto->SetVelocity(piatto->Velocity() * modificatorePotenzaThrow);
    } else if (const auto solido = corpo.As<Body>()) {
        solido->SetVelocity(solido->Velocity() * modificatorePotenzaThrow);
    }
    eventoOnEndDrag(tocco);
}

void Draggable::OnPhysicsStep() {
    if (!corpo || !telecamera) return;
    ScartaVincoliCancellati();
    if (listaVincoli.empty()) return;
    const Object& occhio = telecamera->Owner();
    const bool telecameraMossa =
        std::exchange(posaTelecameraPrecedente, occhio.Matrix()) != occhio.Matrix();

    for (Vincolo& vincolo : listaVincoli) {
        // The frame saw the smoothed pose; a pull from there would come late and set it swinging.
        vincolo.anchor = Ancora(vincolo);
        // With potenza 50 and a cap of 100, a gap of 1 unit pulls with 50, and from 2 units on the
        // pull stays at 100.
        const Vec3 forza =
            ClampLength((vincolo.posizione - vincolo.anchor) * potenza, forzaMassimaPerVincolo);
        const Vec3 punto = centerOfMass && usaOffset ? corpo->WorldCentreOfMass() : vincolo.anchor;
        if (Is2D()) {
            corpo.As<Body2D>()->ApplyForceAt(Vec2(forza), Vec2(punto), tipoForza2D);
        } else {
            // Once the camera has moved, the plane from the press no longer faces it, so a new one
            // is laid through the present anchor.
            if (telecameraMossa) vincolo.pianoOrthographic = {vincolo.anchor, -occhio.Forward()};
            corpo.As<Body>()->ApplyForceAt(forza, punto, tipoForza);
        }
    }
}

Draggable::Vincolo& Draggable::CreaVincolo(Tocco& tocco) {
    return listaVincoli.emplace_back(*this, tocco, Owner());
}

void Draggable::DistruggiVincolo(Tocco& tocco) {
    std::erase_if(listaVincoli, [&](const Vincolo& vincolo) { return vincolo.tocco == tocco; });
}

void Draggable::Lascia() {
    if (listaVincoli.empty()) return;
    listaVincoli.clear();
    opzioniRigidbodyIniziali.Applica(*corpo);
}

// No release follows a cancelled touch.
void Draggable::ScartaVincoliCancellati() {
    const auto finito = [](const Vincolo& vincolo) { return vincolo.tocco->IsFinito(); };
    // Drags come back only if this call removed the last hold; the velocity is left as it is.
    if (std::erase_if(listaVincoli, finito) > 0 && listaVincoli.empty()) {
        opzioniRigidbodyIniziali.Applica(*corpo);
    }
}

Vec3 Draggable::PuntoProiettatoSulPianoDellaCamera(Vec3 punto) const {
    const Object& occhio = telecamera->Owner();
    // Keeps the sideways offset and replaces the depth: from a camera at the origin facing (0, 0,
    // 1) with its near plane at 0.3, (2, 1, 10) becomes (2, 1, 0.3).
    return occhio.Position() + ProjectOnPlane(punto - occhio.Position(), occhio.Forward()) +
           occhio.Forward() * telecamera->nearPlane;
}

float Draggable::DistanzaDallOggettoAllaCamera(const Tocco& tocco) const {
    const Vec3 origine = usaPianoOrthographic
                             ? PuntoProiettatoSulPianoDellaCamera(tocco.posizioneWorld)
                             : telecamera->ViewportRay(Vec2(tocco.posizioneScreen)).origin;
    return Distance(origine, TiraIlPerno() ? Owner().Position() : tocco.posizioneWorld);
}

Vec3 Draggable::Ancora(const Vincolo& vincolo) const {
    return TiraIlPerno() ? Owner().Position() : Owner().PointToWorld(vincolo.posizioneIniziale);
}

std::optional<Vec3> Draggable::Bersaglio(const Ray& raggio) const {
    if (modalita == Modalita::CameraPlane) return raggio.At(distanzaDallOggetto);
    const auto colpisci = [&](LayerMask layers) -> std::optional<Vec3> {
        if (Is2D()) {
            const auto colpo = Physics2D::Pierce(raggio, distanzaRaycast, layers);
            return colpo ? std::optional(Vec3(Vec2(colpo->point), 0)) : std::nullopt;
        }
        const auto colpo = Physics::CastRay(raggio, distanzaRaycast, layers);
        return colpo ? std::optional(colpo->point) : std::nullopt;
    };
    // An empty result makes OnKeep leave the previous target in place.
    if (bloccaRaycastSuCertiLayerMask && colpisci(layerMaskBloccaRaycast)) return {};
    return colpisci(layerMaskCollider);
}

Draggable& RendiTrascinabile(Object& oggetto) {
    Draggable& draggable = oggetto.Add<Draggable>();
    draggable.touchable = oggetto.Get<Touchable>();
    if (!draggable.touchable) draggable.touchable = RendiToccabile(oggetto);
    EventiTocco& eventi = draggable.touchable->eventiTocco;
    eventi.onPress.Bind(draggable, &Draggable::OnPress);
    eventi.onKeep.Bind(draggable, &Draggable::OnKeep);
    eventi.onRelease.Bind(draggable, &Draggable::OnRelease);
    return draggable;
}

}  // namespace MirvoFramework
