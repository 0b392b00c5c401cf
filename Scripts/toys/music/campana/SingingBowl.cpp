/*
 * Turns one finger into a strike or a song, once a frame. The touch is read first, then landing,
 * holding and lifting are handled in that order, with `toccato` and `timerInputGiu` carrying the
 * press from one frame to the next. Circling only raises the target `volume`; the audible volume
 * chases it at the end of the frame.
 */
#include "Scripts/toys/music/campana/SingingBowl.h"

#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Campana {

using MirvoFramework::MirvoTween;
using MirvoFramework::VibrationManager;

void SingingBowl::LeggiInput() {
    // Only this frame's landing and lift count, so that a second finger cannot repeat the last.
    inputGiu = inputSu = false;
    const std::span<const Touch> tocchi = Input::Touches();
    if (tocchi.size() != 1) {
        inputOn = false;
        return;
    }
    const Touch& tocco = tocchi.front();
    inputGiu = tocco.phase == Touch::Phase::Began;
    inputOn = true;
    inputSu = tocco.IsOver();
    inputPosition = Vec3(tocco.position, teleCamera->Owner().Position().z);
}

std::optional<Vec3> SingingBowl::Colpisce(LayerMask maschera) const {
    const std::optional<RayHit> colpo =
        Physics::CastRay(teleCamera->ScreenRay(Vec2(inputPosition)), 100, maschera);
    if (!colpo) return std::nullopt;
    return colpo->point;
}

void SingingBowl::AggiornaAngolo() {
    // Points from the finger to the centre, flattened to the ground, so heading 0 lies on the -z
    // side. Angle gives only 0..180, so the second test unfolds it: a finger at -x of the centre
    // gives 90, while one at +x also measures 90 but becomes 270.
    const Vec3 verso =
        collisore->Position() * Vec3(1, 0, 1) - puntatore->Position() * Vec3(1, 0, 1);
    angolo = Angle(Axis::forward, verso);
    if (Angle(Axis::right, verso) > 90) angolo = 360 - angolo;
}

void SingingBowl::OnFrame() {
    const float dt = Time::Delta();
    LeggiInput();

    if (inputGiu) {
        if (const std::optional<Vec3> punto = Colpisce(layerMask)) {
            toccato = true;
            puntatore->SetPosition(*punto);
            timerInputGiu = 0;
            AggiornaAngolo();
            const Vec3 perno = pernoMazza->LocalEuler();
            pernoMazza->SetLocalEuler({perno.x, angolo - 180, perno.z});
            // Circling is measured from the landing point, not from where the last touch ended.
            oldAngolo = angolo;
            const Vec3 presa = mazza->LocalEuler();
            mazza->SetLocalEuler({-40, presa.y, presa.z});
            MirvoTween::Ruota(mazza, Vec3(-20, presa.y, presa.z), 0.1f);
        }
    }

    if (inputOn) {
        timerInputGiu += dt;
        // `toccato` keeps out a press that began off the bowl, even if it slides on later. The
        // limit is the same one as at the lift, so a press either sings or strikes, not both.
        if (timerInputGiu > sogliaTap && toccato) {
            if (const std::optional<Vec3> punto = Colpisce(layerMask2)) {
                puntatore->SetPosition(*punto);
                AggiornaAngolo();
                const Vec3 perno = pernoMazza->LocalEuler();
                pernoMazza->SetLocalEuler(
                    {perno.x, LerpAngle(perno.y, angolo - 180, dt * lerpSpeed), perno.z});
                // The shortest way round, so that crossing the seam at 0 adds no whole turn.
                volume += modificatoreVolume * std::abs(DeltaAngle(oldAngolo, angolo));
                oldAngolo = angolo;
            }
        }
    }

    if (inputSu && toccato) {
        toccato = false;
        if (timerInputGiu <= sogliaTap) {
            suonoDong->volume = 0.35f;
            suonoDong->Play(suonoDongClip);
            VibrationManager::Instance()->VibraLight(true, 0);
        }
        timerInputGiu = 0;
    }

    if (volume > 0) volume -= dt * velocitaFadeOutVolume;
    volume = Clamp(volume, 0.0f, 1.0f);
    float& udito = suono->volume;
    // The capped factor stops a long frame from overshooting the target.
    udito = Lerp(udito, volume, Clamp(dt * volumeLerpSpeed, 0.0f, 1.0f));
    // Settled, so that a bowl left alone has nothing more to do.
    if (std::abs(udito - volume) < 0.001f) udito = volume;
}

}  // namespace Toys::Campana
