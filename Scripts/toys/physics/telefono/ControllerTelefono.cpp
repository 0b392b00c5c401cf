/*
 * Winds a telephone dial after a finger and lets it run home, while watching the handset. The
 * touch handlers set a target angle; the frame step eases the disc towards it, runs the target
 * back once the finger is gone and sets the loops' volumes from the movement since the last frame.
 * Handset changes, too, are found by comparing with the last frame.
 */
#include "Scripts/toys/physics/telefono/ControllerTelefono.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Telefono {

void ControllerTelefono::OnStart() {
    boxDraggable.Aggiorna();
    // Must come before the test below, which measures from it.
    posizioneCornettaIniziale = cornetta->Position();
    // The handset starts on its cradle, and that is no hanging up.
    oldCornettaAbbassata = IsCornettaAbbassata();
}

float ControllerTelefono::AngoloDito(Vec3 punto) const {
    // The axes come from the frame, not the disc, so the reading does not shift as the disc turns.
    const Object& frame = *containerDial;
    return Angle360(-frame.Up(), Normalized(punto - dial->Position()), frame.Forward());
}

void ControllerTelefono::OnPress(Tocco& tocco) {
    if (isReturning) return;
    const float angolo = AngoloDito(tocco.posizioneWorld);
    if (angolo <= angoloMinimo || angolo >= angoloMassimo) return;
    dialPreso = true;
    angoloVecchio = angoloPreso = angolo;
}

void ControllerTelefono::OnKeep(Tocco& tocco) {
    // Only the finger that took the dial turns it.
    if (!dialPreso || !tocco.oggettoPremuto) return;
    const float angolo = AngoloDito(tocco.posizioneWorld);
    // From 350 to 5 reads as 345 and is dropped; `angoloVecchio` stays, so the next reading is
    // judged against the last accepted one.
    if (std::abs(angoloVecchio - angolo) >= deltaAngoloMassimo) return;
    // A hole caught at 33 is at the stop once the dial has turned 267.
    if (angoloPreso + angoloAttuale >= angoloMassimo) return;
    if (std::abs(angoloVecchio - angolo) > 2) VibrationManager::Instance()->VibraMedium(true, 200);
    // No further than this hole's finger reaches the stop, however fast the finger pushes on.
    angoloVoluto = Clamp(angolo - angoloPreso, angoloMinimo, angoloMassimo - angoloPreso);
    angoloVecchio = angolo;
}

void ControllerTelefono::OnRelease(Tocco&) {
    if (!dialPreso) return;
    audioSourceRitorno->pitch = Remap(angoloAttuale, 0, angoloMassimo, 0.96f, 1.04f);
    dialPreso = false;
}

void ControllerTelefono::OnFrame() {
    angoloAttuale = dial->LocalEuler().z;
    const float movimento = std::abs(oldAngolo - angoloAttuale);
    const bool abbassata = IsCornettaAbbassata();

    if (dialPreso) {
        audioSourceRitorno->volume = 0;
        audioSourceAndata->volume = Remap(movimento, 0, 10, 0, 1);
        audioSourceAndata->pitch = 1 + Remap(movimento, 0, 10, 0, 0.05f);
    } else {
        audioSourceAndata->volume = 0;
        // The run back ends on exactly zero because SetAngoloVoluto clamps at `angoloMinimo`, 0 by
        // default.
        if (angoloVoluto != 0) {
            audioSourceRitorno->volume = movimento;
            isReturning = true;
            SetAngoloVoluto(angoloVoluto - Time::Delta() * velocitaRitorno);
        } else {
            // The disc trails its target, so it can still be beyond 10 degrees here; one turned
            // less comes home silently.
            if (angoloAttuale > 10) Play(suonoPirulino, 1, 0, 1, 0, true);
            isReturning = false;
            audioSourceRitorno->volume = 0;
        }
    }

    if (abbassata != oldCornettaAbbassata) {
        if (abbassata) audioSourceTuTuu->Stop();
        Play(suonoCornettaUp, 1, 0, 1, 0);
        if (!abbassata) audioSourceTuTuu->Play();
    }

    // At 60 frames a second this covers a sixth of the gap: from 60 towards 120 it reaches 70.
    dial->SetLocalEuler(
        {0, 0, Lerp(angoloAttuale, angoloVoluto, Time::Delta() * velocitaLerpAngoloVoluto)});
    oldCornettaAbbassata = abbassata;
    oldAngolo = angoloAttuale;
}

void ControllerTelefono::OnLateFrame() {
    if (draggable->listaVincoli.empty()) return;
    Draggable::Vincolo& vincolo = draggable->listaVincoli.front();
    // Bounds the point that pulls the handset, not the handset itself.
    vincolo.SetPosizione(ClampBox(vincolo.posizione, boxDraggable));
}

bool ControllerTelefono::IsCornettaAbbassata() const {
    // 0.98 allows about 11 degrees of tilt; a handset laid end for end gives -1 and fails.
    return Distance(cornetta->Position(), posizioneCornettaIniziale) <= 1 &&
           Dot(Axis::right, cornetta->Right()) >= 0.98f;
}

void ControllerTelefono::Accelera(Vec3 accelerazione) {
    inclinazione = -accelerazione.y;
    // 0 gives the rotation of `inclinazioneMassima`, 1 that of `inclinazioneMinima`.
    pernoCamera->SetRotation(Mix(inclinazioneMassima->Rotation(), inclinazioneMinima->Rotation(),
                                 Clamp01(inclinazione)));
}

}  // namespace Toys::Telefono
