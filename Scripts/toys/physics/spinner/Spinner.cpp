/*
 * Turns the body under a single finger and lets it coast after a flick. Each frame Spinner reads
 * the touch, then handles press, drag, release and coasting in that order, so a release can use
 * the sweep measured by the drag. The speed left over, angoloInerzia, is in degrees per frame; it
 * also sets the sound's volume and is what CentroSpinner reads to decide whether a finger on the
 * cap feels the spin.
 */
#include "Scripts/toys/physics/spinner/Spinner.h"

#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Spinner {
namespace {

constexpr float portataRaggio = 100;

std::optional<RayHit> Colpo(const Camera& telecamera, Vec3 pixel, LayerMask maschera) {
    return Physics::CastRay(telecamera.ScreenRay(Vec2(pixel)), portataRaggio, maschera);
}

}  // namespace

// Degrees clockwise from straight up, in the xy plane: right gives 90, down 180. Angle alone
// cannot tell left from right, so a point on the left, more than 90 from the right axis, takes 360
// - a: straight left gives 270.
float AngoloDito(Vec3 punto, Vec3 centro) {
    const Vec3 d = Vec3(Vec2(punto - centro), 0);
    const float a = Angle(Axis::up, d);
    const float b = Angle(Axis::right, d);
    return b > 90 ? 360 - a : a;
}

void Spinner::LeggiTocco() {
    const std::span<const Touch> tocchi = Input::Touches();
    if (tocchi.size() == 1) {
        const Touch& tocco = tocchi.front();
        inputGiu = tocco.phase == Touch::Phase::Began;
        inputSu = tocco.IsOver();
        inputOn = true;
        inputPosition = Vec3(tocco.position, 0);
    } else {
        inputOn = false;
    }
}

void Spinner::OnFrame() {
    LeggiTocco();
    const Vec3 centro = spinner->Position();

    if (inputGiu) {
        if (const std::optional<RayHit> colpo = Colpo(*teleCamera, inputPosition, layerMask)) {
            // A fast body is not caught at once: the finger must first stay for sogliaToccato
            // seconds. A slow or still one is gripped and stopped straight away.
            if (std::abs(angoloInerzia) > 10) {
                toccato = true;
            } else {
                premuto = true;
                angoloInerzia = 0;
            }
            posToccoStart = Vec3(Vec2(colpo->point), 0);
            // Starting both angles at the finger keeps the body from jumping to it on the first
            // drag.
            angoloIniziale = angoloLastFrame = AngoloDito(posToccoStart, centro);
            angoloCorrente = angoloLastFrame;
            deltaAngolo = 0;
        }
    }

    if (inputOn) {
        if (toccato) {
            timerToccato += Time::Delta();
            if (timerToccato > sogliaToccato) {
                timerToccato = 0;
                premuto = true;
                toccato = false;
                angoloInerzia = 0;
            }
        }
        // A lifting finger stands where it last was: its sweep is the one of the frame before.
        if (premuto && !inputSu) {
            // The drag meets a plane through the centre, not the colliders, so the finger can
            // leave the body and go on turning it.
            posizioneDragger = teleCamera->ScreenRay(Vec2(inputPosition))
                                   .HitPlane(centro, Axis::back)
                                   .value_or(centro);
            posizioneDragger.z = 0;
            angoloCorrente = AngoloDito(posizioneDragger, centro);
            // Across the top the angle jumps by a whole turn, which is no sweep at all.
            deltaAngolo = DeltaAngle(angoloLastFrame, angoloCorrente);
            // The finger's angle grows clockwise while a positive turn goes the other way, hence
            // the minus.
            Gira(-deltaAngolo);
        }
    }

    if (inputSu) {
        if (premuto) {
            premuto = false;
            // With a limit of 40, a last sweep of 55 degrees leaves 40 and one of -5 stays -5.
            angoloInerzia = Clamp(deltaAngolo * modificatoreInerzia, -clampInerzia, clampInerzia);
        }
        // A finger that lifts before its hold is over leaves the spin alone.
        toccato = false;
        timerToccato = 0;
    }

    if (angoloInerzia != 0) {
        Gira(-angoloInerzia);
        if (std::abs(angoloInerzia) > 0.1f) {
            const float frenata = Time::Delta() * coefficenteFrenata;
            // Stopping at zero keeps the brake from pushing the body backwards.
            angoloInerzia = angoloInerzia > 0 ? std::max(0.0f, angoloInerzia - frenata)
                                              : std::min(0.0f, angoloInerzia + frenata);
        } else {
            angoloInerzia = 0;
        }
    }

    // Kept until the end of the frame, as the drag above needs the old angle.
    angoloLastFrame = angoloCorrente;
    // The limit on the speed keeps this between 0 and 1, so clampInerzia must not be zero.
    myAudio->volume = std::abs(angoloInerzia) / clampInerzia;
}

void Spinner::Gira(float gradi) const {
    spinner->RotateLocal(AngleAxis(gradi, Axis::forward));
}

void CentroSpinner::OnFrame() {
    const std::span<const Touch> tocchi = Input::Touches();
    inputOn = tocchi.size() == 1;
    if (inputOn) inputPosition = Vec3(tocchi.front().position, 0);

    velocita = spinner->angoloInerzia;
    if (std::abs(velocita) <= 5 || !inputOn) return;
    if (Colpo(*teleCamera, inputPosition, layerMask)) {
        // Time gathers only while the finger is on the cap of a fast body. At 60 frames a second a
        // threshold of 0.12 is passed on the eighth frame, and the count starts over.
        timer += Time::Delta();
        if (timer > sogliaTimer) {
            MirvoFramework::VibrationManager::Instance()->VibraMedium(true, 0);
            timer = 0;
        }
    }
}

}  // namespace Toys::Spinner
