/*
 * Cuts a carrot slice by slice and replaces it when the leafy end is left. A tap runs Taglia,
 * which frees the next slice, and the last cut also starts NuovaCarota alongside it. The two share
 * the count of cuts and the view, and isSlicing and then canSlice keep taps out while they work.
 */
#include "Scripts/toys/surface/carota/Carota.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Carota {

void ColpoColtello::OnStart() {
    yRiposo = Owner().LocalPosition().y;
}

void ColpoColtello::OnFrame() {
    // The time starts huge, so the knife rests until Riproduci sets it to zero. The test precedes
    // the step, so one frame runs past 0.36 s and leaves the knife fully raised.
    if (tempo > discesa + fermo + risalita) return;
    tempo += Time::Delta();
    // Down at once, as a chop is; up again more slowly, easing in to rest.
    const float giu = tempo < discesa ? 1 - Clamp01(tempo / discesa)
                                      : SmoothStep(0, risalita, tempo - discesa - fermo);
    Vec3 posto = Owner().LocalPosition();
    // At 0.03 s giu is 0.5 and the knife is halfway down; from 0.06 to 0.12 s it is 0, on the
    // board.
    posto.y = yRiposo - altezza * (1 - giu);
    Owner().SetLocalPosition(posto);
}

void Carota::OnStart() {
    posizioneIniziale = telecamera->Position();
    AvviaRilevatoreShake();
}

void Carota::OnFrame() {
    // Once for each shake, not in every frame of it.
    if (!std::exchange(scosso, RilevaShake()) && scosso) Shake();
}

void Carota::Affetta(Tocco&) {
    if (canSlice && !isSlicing) Run(Taglia());
}

void Carota::Shake() {
    for (const Handle<Body>& fetta : scriptCarota->pezziCarota) {
        // Uncut slices are still kinematic and stay in place.
        if (!fetta->IsKinematic())
            fetta->SetVelocity({Random().Range(-8.0f, 8.0f), Random().Range(-8.0f, 8.0f),
                                Random().Range(-8.0f, 8.0f)});
    }
}

Routine Carota::Taglia() {
    isSlicing = true;
    VibrationManager::Instance()->VibraMedium(true, 0);
    Play(suonoTaglio, 1, 0.03f);
    animazione->Riproduci();

    Body& fetta = *scriptCarota->pezziCarota[tagli];
    fetta.SetKinematic(false);
    fetta.SetVelocity({Random().Range(-4.0f, 4.0f), Random().Range(0.0f, 4.0f), 0});

    // With ten pieces, the ninth cut makes 9 >= 9 and the end piece stays whole.
    const bool ultimo = ++tagli >= std::ssize(scriptCarota->pezziCarota) - 1;
    if (ultimo) Run(NuovaCarota());

    co_await RealSeconds(0.1f);
    // After the last cut the view goes back instead; a step now could start after the way back
    // and leave the view a slice short of its start.
    if (!ultimo) MirvoTween::MuoviZ(telecamera, telecamera->Position().z + passo, 0.1f);
    isSlicing = false;
}

Routine Carota::NuovaCarota() {
    co_await RealSeconds(0.1f);

    tagli = 0;
    canSlice = false;
    scrittaPunti->text = std::to_string(++punti);
    Play(suonoCambio);
    // A step still under way would pull against the move back.
    MirvoTween::Cancella(telecamera);
    MirvoTween::MuoviZ(telecamera, posizioneIniziale.z, 0.5f);
    MirvoTween::Muovi(carota, posizioneCarotaEsce->Position(), 0.5f);
    MirvoTween::Scala(carota, 0, 0.5f);
    for (const Handle<Body>& fetta : scriptCarota->pezziCarota) {
        // Loose slices stop tumbling and colliding while the carrot leaves.
        fetta->SetKinematic(true);
        fetta->Owner().Get<Collider>()->SetEnabled(false);
    }
    co_await RealSeconds(0.5f);

    carota->Destroy();
    carota = prefabCarota->Clone(posizioneCarotaEntra->Position(), Euler(0, 180, 0), Owner());
    // The old pieces went with the old carrot, and both Taglia and Shake reach the slices through
    // this handle.
    scriptCarota = carota->Get<CarotaPezzi>();
    carota->SetActive(true);
    MirvoTween::Muovi(carota, posizioneCarotaSeduta->Position(), 0.3f);
    co_await RealSeconds(0.3f);

    canSlice = true;
}

}  // namespace Toys::Carota
