/*
 * Turns the device's tilt into forces or gravity, and its shakes into impulses, for 2D and 3D
 * balls. The templates hold the shared logic: `LeggiInclinazione` refreshes `inclinazione` and
 * wakes the sleepers, and its callers apply that field when it returns true.
 */
#include "Scripts/toys/physics/common/ForzeInclinazione.h"

#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys {

template <class Lista>
bool ForzeInclinazione::Scuoti(Lista palle) {
    if (!RilevaShake()) return false;
    for (const auto& palla : palle) {
        if (palla) palla->ApplyForce(Vec3(DirezioneScossa() * potenzaShake, 0), ForceKind::Impulse);
    }
    VibrationManager::Instance()->VibraMedium();
    return true;
}

template <class Lista>
bool ForzeInclinazione::LeggiInclinazione(Lista daSvegliare) {
    const std::optional<Vec2> verso = InclinazioneDi(Input::Acceleration());
    if (!verso) return false;
    inclinazione = Vec3(*verso * potenzaInclinazione, 0);
    // With the threshold at 0.01, a change of 0.006 is still applied but wakes nothing. The
    // reference stays where it was, so a slow turn adds up until it does.
    if (versoRisveglio && Distance(*verso, *versoRisveglio) < sogliaRisveglio) return true;
    versoRisveglio = *verso;
    for (const auto& palla : daSvegliare) {
        if (palla && palla->IsAsleep()) palla->Wake();
    }
    return true;
}

bool ForzeInclinazione::ScuotiSeAgitato(Palle palle) {
    return Scuoti(palle);
}

bool ForzeInclinazione::ScuotiSeAgitato(Palle2D palle) {
    return Scuoti(palle);
}

void ForzeInclinazione::InclinaConForza(Palle2D palle) {
    if (!LeggiInclinazione(palle)) return;
    for (const Handle<Body2D>& palla : palle) {
        // A push would wake it.
        if (palla && !palla->IsAsleep()) palla->ApplyForce(Vec2(inclinazione));
    }
}

void ForzeInclinazione::InclinaConGravita(Palle palle, float modificatoreGravita) {
    if (LeggiInclinazione(palle)) Physics::SetGravity(inclinazione * modificatoreGravita);
}

}  // namespace Toys
