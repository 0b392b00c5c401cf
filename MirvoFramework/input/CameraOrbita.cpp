/*
 * Turns finger movement into camera rotation in two independent components. The first adds to a
 * pivot's local rotation and on release replays the last movement through a tween that fades to
 * zero; a new press cancels it. The second swings two objects about the world's origin.
 */
#include "MirvoFramework/input/CameraOrbita.h"

#include "Engine/platform/Screen.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace MirvoFramework {

void CameraOrbita::OnPress(const Tocco&) {
    if (intercettabileDagliOggetti) colliderTouchableToccato = true;
    MirvoTween::Cancella(*tweenInerzia);
}

void CameraOrbita::OnDrag(const Tocco& tocco) {
    if (intercettabileDagliOggetti && !colliderTouchableToccato) return;
    Ruota(Vec2(tocco.deltaPosizioneScreen));
}

void CameraOrbita::OnRelease(const Tocco& tocco) {
    // Clears the mark of the press while reading it, so the next drag needs a new press.
    if (intercettabileDagliOggetti && !std::exchange(colliderTouchableToccato, false)) return;
    if (!inerzia) return;
    *tweenInerzia =
        MirvoTween::Valore(Owner(), Vec2(tocco.deltaPosizioneScreen), Vec2(0), durataInerzia)
            .SetCurva(curvaInerzia)
            .SetOnUpdate([self = Handle(*this)](Vec2 valore) {
                // The tween may outlive the component, so the handle is tested on each update.
                if (self) self->Ruota(valore);
            });
}

void CameraOrbita::Ruota(Vec2 valore) {
    constexpr float guadagno = 10000;
    if (invertito) valore = -valore;
    if (limitaVelocita) valore = glm::clamp(valore, -velocitaMassima, velocitaMassima);
    // At speed 1, a movement of 0.01 in a frame of 1/60 second turns about 1.67 degrees.
    valore *= velocitaRotazione * guadagno * (timeIndipendent ? Time::RealDelta() : Time::Delta());
    pernoCamera->RotateLocal(Euler(-valore.y, valore.x, 0));
}

void CameraOrbit::Gira(const Tocco& tocco) {
    const Vec3 mosso = tocco.deltaPosizioneScreen * Time::Delta();
    asseX->RotateAround({}, Axis::up, mosso.x * ratio * velocitaRotazioneY);
    asseY->RotateAround({}, Axis::right, mosso.y * velocitaRotazioneX);
}

void CameraOrbit::OnStart() {
    // An aspect of 2 gives 0.5, which halves the horizontal turn.
    ratio = 1 / Screen::Aspect();
}

}  // namespace MirvoFramework
