/*
 * Answers touches on a cube's gadgets by moving parts, playing sounds and vibrating. Presses start
 * a tween or flip a state, while drags turn a part by the finger's movement or aim it at the
 * finger's position. The stick, the dial and the pad share one cycle: entering raises a flag,
 * keeping sets the loop's volume while that flag is up, and letting go silences the loop and drops
 * the flag. OnStart must store the collider scales before the first release puts them back.
 */
#include "Scripts/toys/physics/fidgetcube/FidgetCube.h"

#include "Engine/animation/Ease.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"

namespace Toys::FidgetCube {
namespace {

using Shell::Controller;

/// A drag plays its clip only once the last one has finished, on the second channel.
constexpr int canaleTrascinamento = 1;

/// The loop's volume for a finger that moves this far across the screen in a frame.
float VolumeDelDito(const Tocco& tocco) {
    if (!tocco.isOnGameObject) return 0;
    // Full volume comes at a tenth of the screen in one frame: 0.03 gives 0.3, and 0.2 is capped
    // at 1.
    return std::min(10 * Length(tocco.deltaPosizioneScreen), 1.0f);
}

/// A finger that is on the part that it took, or slid onto; every other finger is passing by.
bool ETuo(const Tocco& tocco, bool toccato) {
    return toccato && tocco.oggettoPremuto;
}

}  // namespace

void FidgetCube::OnStart() {
    // The empty check also keeps the modulo below from dividing by zero. With six colours, a seed
    // of 8 picks index 2.
    if (Controller::IsCreato() && !coloriCasuali.empty()) {
        const size_t n = coloriCasuali.size();
        materialePlastica->SetColor(coloriCasuali[Controller::Instance()->seedRandom % n]);
    }
    scalaInizialeColliderJoystick = colliderJoystick->LocalScale();
    scalaInizialeColliderGirello = colliderGirello->LocalScale();
}

void FidgetCube::PremiBottone(int tasto) {
    // A press during the travel would read a half-sunk x as the rest position, and the button
    // would come back short of its place.
    if (isBottoneAnimating[tasto]) return;
    VibrationManager::Instance()->VibraHeavy();
    isBottoneAnimating[tasto] = true;

    const Handle<Object> bottone = bottoni[tasto];
    const float x = bottone->LocalPosition().x;
    // Fixed at the press from the current frame's length: 10 frames at 60 a second give about 0.17
    // seconds each way.
    const float tempo = velocitaBottoni * Time::Delta();
    MirvoTween::MuoviX(bottone, x - rientranzaBottoni, tempo)
        .SetLocalCoordinate()
        .SetCurva(EaseCurve(Ease::SineInOut))
        .SetOnComplete([this, bottone, tasto, x, tempo] {
            // Returns to the x captured before sinking, and frees the button once both legs are
            // done.
            MirvoTween::MuoviX(bottone, x, tempo).SetLocalCoordinate().SetOnComplete([this, tasto] {
                isBottoneAnimating[tasto] = false;
            });
        });
    Play(suonoBottone, 1, 0.1f, 1, 0);
}

void FidgetCube::GiraSfera(Tocco& tocco) {
    const Vec3 centro = sfera->Position();
    const float dt = Time::Delta();
    sfera->RotateAround(centro, Axis::up,
                        tocco.deltaPosizioneScreen.x * velocitaRotazioneSferaY * dt);
    // The inner part tilts about the same centre, so the two turns add up without shifting the
    // ball.
    sferaY->RotateAround(centro, Axis::right,
                         tocco.deltaPosizioneScreen.y * velocitaRotazioneSferaX * dt);
    VibrationManager::Instance()->VibraLight(true, 100);
    Play(suonoSfera, 1, 0.05f, 0.3f, canaleTrascinamento, true);
}

void FidgetCube::AzionaInterruttore() {
    // Flipped first, because the colliders and the angle below follow the new state. One of the
    // two areas is enabled at a time, and 80 and 100 lean equally to either side of 90.
    interruttoreAcceso = !interruttoreAcceso;
    boxColliderInterruttoreGiu->SetEnabled(interruttoreAcceso);
    boxColliderInterruttoreSu->SetEnabled(!interruttoreAcceso);
    Play(suonoInterrutore, 1, 0.1f, 1, 0);
    VibrationManager::Instance()->VibraHeavy();
    MirvoTween::Ruota(interruttore, Vec3(0, 0, interruttoreAcceso ? 80 : 100), velocitaInterruttore)
        .SetCurva(EaseCurve(Ease::BounceOut));
}

void FidgetCube::GiraIngranaggio(Tocco& tocco) {
    // The index comes from PrendiIngranaggio, so the press must arrive before the drag.
    Object& ingranaggio = *ingranaggi[ingranaggioAttivo];
    ingranaggio.RotateAround(ingranaggio.Position(), ingranaggio.Up(),
                             tocco.deltaPosizioneScreen.x * velocitaIngranaggio * Time::Delta());
    VibrationManager::Instance()->VibraLight(true, 100);
    Play(suonoIngranaggio, 1, 0.08f, 1, canaleTrascinamento, true);
}

void FidgetCube::EntraJoystick() {
    joystickToccato = true;
    // Ten times wider along the face, so that the finger can stray from the stick and still count
    // as on it.
    colliderJoystick->SetLocalScale({10, 1, 10});
}

void FidgetCube::KeepJoystick(Tocco& tocco) {
    if (ETuo(tocco, joystickToccato)) audioSourceJoystick->volume = VolumeDelDito(tocco);
}

void FidgetCube::GiraJoystick(Tocco& tocco) {
    if (!tocco.isOnGameObject) return;
    // LookAt takes a point, so the scaled direction serves as a world position on the far side
    // from the finger. The stick extends along its own -z and therefore leans towards the finger.
    const Vec3 d =
        Normalized(centroJoystick->Position() - tocco.posizioneWorld) * inclinazioneJoystick;
    joystick->LookAt(d, -centroJoystick->Right());
    VibrationManager::Instance()->VibraLight(true, 100);
}

void FidgetCube::LasciaJoystick() {
    // Must be done here: once the flag drops, KeepJoystick no longer writes the volume and the
    // loop would stay at its last level.
    audioSourceJoystick->volume = 0;
    colliderJoystick->SetLocalScale(scalaInizialeColliderJoystick);
    joystickToccato = false;
    RaddrizzaJoystick();
}

void FidgetCube::RaddrizzaJoystick() {
    joystick->LookAt(centroJoystick->Position(), -centroJoystick->Right());
}

void FidgetCube::EntraGirello() {
    girelloToccato = true;
    colliderGirello->SetLocalScale({10, 1, 10});
}

void FidgetCube::KeepGirello(Tocco& tocco) {
    if (ETuo(tocco, girelloToccato)) audioSourceGirello->volume = VolumeDelDito(tocco);
}

void FidgetCube::GiraGirello(Tocco& tocco) {
    if (!tocco.isOnGameObject) return;
    const Object& centro = *centroGirello;
    // Absolute, not accumulated: a finger along the centre's up gives 0 wherever the drag began,
    // so the dial's mark goes straight to the finger.
    angoloGirello =
        SignedAngle(centro.Up(), tocco.posizioneWorld - centro.Position(), centro.Forward());
    girello->SetLocalEuler({0, 0, angoloGirello});
    VibrationManager::Instance()->VibraLight(true, 100);
}

void FidgetCube::LasciaGirello() {
    audioSourceGirello->volume = 0;
    colliderGirello->SetLocalScale(scalaInizialeColliderGirello);
    girelloToccato = false;
}

void FidgetCube::Breathe(Tocco&) {
    VibrationManager::Instance()->VibraMedium();
}

void FidgetCube::KeepBreathe(Tocco& tocco) {
    if (ETuo(tocco, breatheToccato)) audioSourceBreathe->volume = VolumeDelDito(tocco);
}

void FidgetCube::LasciaBreathe() {
    audioSourceBreathe->volume = 0;
    breatheToccato = false;
}

}  // namespace Toys::FidgetCube
