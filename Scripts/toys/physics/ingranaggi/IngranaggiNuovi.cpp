/*
 * Turns a train of gears from a knob that a finger drags in circles. The touch handlers turn the
 * finger's movement into deltaAngolo, and OnFrame applies that to the knob and the gears, clicks
 * for each tooth and lets the motion die away after release. A separate handler tilts the view
 * with the accelerometer.
 */
#include "Scripts/toys/physics/ingranaggi/IngranaggiNuovi.h"

#include <cmath>

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Ingranaggi {

void Ingranaggio::Gira(float rotazione) {
    if (!mesh) return;
    // Multiplied on the left, so the gear turns about the world's z axis however its mesh is
    // tilted.
    mesh->SetRotation(Euler(0, 0, modificatoreRotazione * rotazione) * mesh->Rotation());
    if (ombra) ombra->SetRotation(mesh->Rotation());
}

void IngranaggiNuovi::OnStart() {
    // Kept because a press widens the collider and the release has to restore it.
    if (colliderManopola) dimensioneColliderIniziale = colliderManopola->Radius();
}

Vec3 IngranaggiNuovi::DalCentro(const Tocco& tocco) const {
    Vec3 v = tocco.posizioneWorld - manopola->Position();
    v.z = 0;
    return v;
}

void IngranaggiNuovi::OnPress(Tocco& tocco) {
    if (dito) return;
    // Has to come before deltaAngolo is cleared below: OnPressBlocco does nothing when the gears
    // are already still.
    if (Length(DalCentro(tocco)) > raggioPomello) OnPressBlocco(tocco);
    dito = tocco.Ptr();
    // Wide, so that a finger that strays off the knob as it circles keeps turning it.
    colliderManopola->SetRadius(10);
    preso = true;
    deltaAngolo = 0;
    // Both start at the press point, so the first movement is measured from there and the knob
    // does not jump.
    vettoreAngolo = oldVettoreAngolo = DalCentro(tocco);
}

void IngranaggiNuovi::OnKeep(Tocco& tocco) {
    if (!preso || dito != tocco || !tocco.oggettoPremuto) return;
    vettoreAngolo = DalCentro(tocco);
    // The angle from the old direction to the new one. Movement cut off by the limit is dropped,
    // not carried over, because the old direction still moves on to the finger.
    deltaAngolo = Clamp(-SignedAngle(vettoreAngolo, oldVettoreAngolo, Axis::forward),
                        -valoreAngoloMassimoFrame, valoreAngoloMassimoFrame);
    oldVettoreAngolo = vettoreAngolo;
}

void IngranaggiNuovi::OnRelease(Tocco& tocco) {
    if (dito != tocco) return;
    dito.reset();
    colliderManopola->SetRadius(dimensioneColliderIniziale);
    // deltaAngolo is left as it was, and this is what the gears coast on.
    preso = false;
}

void IngranaggiNuovi::OnPressBlocco(Tocco& tocco) {
    if (deltaAngolo == 0) return;
    if (particelleBlocco) particelleBlocco->PlayAt(tocco.posizioneWorld);
    Play(suoniClang, 1, 0.1f, 0.5f, 0, false, true);
    deltaAngolo = 0;
    VibrationManager::Instance()->VibraHeavy(true, 0);
}

void IngranaggiNuovi::AccelerometroMosso(Vec3 a) {
    if (!tutorialTolto) return;
    const float passo = Clamp01(Time::Delta() * velocitaLerpRotazioneCamera);
    const auto verso = [&](Object& perno, const Object& da, const Object& a2, float t) {
        // Maps a reading from -0.25 to 0.25 onto the whole range between the two rotations: 0
        // gives the middle, and larger tilts stay at an end. The pivot then moves part of the way
        // there, which smooths a jittery sensor.
        const Quat meta = glm::slerp(da.Rotation(), a2.Rotation(), Clamp01(t));
        perno.SetRotation(glm::slerp(perno.Rotation(), meta, passo));
    };
    verso(*roll, *rotazioneMinimaRoll, *rotazioneMassimaRoll, (a.y + 0.25f) * 2);
    verso(*yaw, *rotazioneMinimaYaw, *rotazioneMassimaYaw, (a.x + 0.25f) * 2);
}

void IngranaggiNuovi::OnFrame() {
    if (!tutorialTolto && !Input::Touches().empty()) {
        for (const Handle<Transizione>& suggerimento : {istruzioni, istruzioniManopola})
            if (suggerimento) suggerimento->Scompari();
        tutorialTolto = true;
    }
    if (deltaAngolo == 0) return;

    timerDente += std::abs(deltaAngolo);
    if (timerDente >= angoloDente) {
        // Keeps the remainder so that teeth stay evenly spaced. If a tooth were 10 degrees, a sum
        // of 23 would click once and leave 3.
        timerDente = std::fmod(timerDente, angoloDente);
        Play(suonoDente, 1, 0, 1, 5, true, true);
        VibrationManager::Instance()->VibraMedium(true, 200);
    }

    manopola->RotateLocal(Euler(0, 0, deltaAngolo));
    for (const Handle<Ingranaggio>& ingranaggio : listaIngranaggi)
        ingranaggio->Gira(modificatoreVelocitaManovella * deltaAngolo);

    // While the knob is held, OnKeep sets the speed; the slowing belongs to the time after
    // release.
    if (!preso) {
        deltaAngolo = Lerp(deltaAngolo, 0.0f, Time::Delta() * modificatoreInerzia);
        // The coasting would only ever shrink: stop it once it can no longer be seen, or still
        // gears would clang and spark under a finger.
        if (std::abs(deltaAngolo) < sogliaFermo) deltaAngolo = 0;
    }
}

}  // namespace Toys::Ingranaggi
