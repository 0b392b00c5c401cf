/*
 * Every physics callback here passes its argument, the matching event and a label to `Annuncia`,
 * which filters, raises the event and then logs if asked. The argument's type picks the filter:
 * for colliders `Accetta` looks at the tag alone, for contacts at the impact speed too.
 */
#include "MirvoFramework/core/TriggerCollisionCallback.h"

#include "Engine/physics/Body.h"
#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Liste.h"

namespace MirvoFramework {

void TriggerCollisionCallback::OnReset() {
    // Either 2D component is enough; with neither, `dimensione` keeps its value.
    if (Owner().Get<Collider2D>() || Owner().Get<Body2D>())
        dimensione = Dimensioni::Bidimensionale2D;
}

// Asked only while `usaTag` is on; an empty list then lets nothing through.
bool TriggerCollisionCallback::AccettaTag(const Object& altro) const {
    return Contains(compareTag.listaTag, altro.tag);
}

// Overlaps are not measured for speed, so `usaSogliaImpatto` has no effect on them.
bool TriggerCollisionCallback::Accetta(const ColliderBase& altro) const {
    return !usaTag || AccettaTag(altro.Owner());
}

template <class Collisore, class Vettore>
bool TriggerCollisionCallback::Accetta(const BasicContact<Collisore, Vettore>& contatto) const {
    // The threshold itself passes: with `sogliaImpatto` at 3, a speed of 3 is accepted and 2.9 is
    // dropped.
    return (!usaTag || AccettaTag(contatto.OtherObject())) &&
           (!usaSogliaImpatto || contatto.Speed() >= sogliaImpatto);
}

// `Argomento` is deduced as `Collider` for an overlap but as `const Contact` for a collision, so
// that `Event<Argomento&>` fits both kinds of event.
template <class Argomento>
void TriggerCollisionCallback::Annuncia(const Event<Argomento&>& evento, Argomento& argomento,
                                        std::string_view nome) const {
    if (!Accetta(argomento)) return;
    // Listeners run before the log line, so whatever they log comes first.
    evento(argomento);
    if (debugLog) Log::Info("{}", nome);
}

void TriggerCollisionCallback::OnOverlapBegin(Collider& altro) {
    Annuncia(eventiTrigger3D.eventoTriggerEnter, altro, "Trigger enter 3D");
}
void TriggerCollisionCallback::OnOverlapStay(Collider& altro) {
    Annuncia(eventiTrigger3D.eventoTriggerStay, altro, "Trigger stay 3D");
}
void TriggerCollisionCallback::OnOverlapEnd(Collider& altro) {
    Annuncia(eventiTrigger3D.eventoTriggerExit, altro, "Trigger exit 3D");
}

void TriggerCollisionCallback::OnContactBegin(const Contact& contatto) {
    Annuncia(eventiCollisione3D.eventoCollisionEnter, contatto, "Collision enter 3D");
}
void TriggerCollisionCallback::OnContactStay(const Contact& contatto) {
    Annuncia(eventiCollisione3D.eventoCollisionStay, contatto, "Collision stay 3D");
}
// The speed is tested afresh at each phase, so listeners cannot count on an exit for every enter.
void TriggerCollisionCallback::OnContactEnd(const Contact& contatto) {
    Annuncia(eventiCollisione3D.eventoCollisionExit, contatto, "Collision exit 3D");
}

// The 2D callbacks have events of their own but share the tag list and the speed threshold with
// 3D, so one setting filters both worlds.
void TriggerCollisionCallback::OnOverlapBegin2D(Collider2D& altro) {
    Annuncia(eventiTrigger2D.eventoTriggerEnter2D, altro, "Trigger enter 2D");
}
void TriggerCollisionCallback::OnOverlapStay2D(Collider2D& altro) {
    Annuncia(eventiTrigger2D.eventoTriggerStay2D, altro, "Trigger stay 2D");
}
void TriggerCollisionCallback::OnOverlapEnd2D(Collider2D& altro) {
    Annuncia(eventiTrigger2D.eventoTriggerExit2D, altro, "Trigger exit 2D");
}

void TriggerCollisionCallback::OnContactBegin2D(const Contact2D& contatto) {
    Annuncia(eventiCollisione2D.eventoCollisionEnter2D, contatto, "Collision enter 2D");
}
void TriggerCollisionCallback::OnContactStay2D(const Contact2D& contatto) {
    Annuncia(eventiCollisione2D.eventoCollisionStay2D, contatto, "Collision stay 2D");
}
void TriggerCollisionCallback::OnContactEnd2D(const Contact2D& contatto) {
    Annuncia(eventiCollisione2D.eventoCollisionExit2D, contatto, "Collision exit 2D");
}

}  // namespace MirvoFramework
