/*
 * Runs two kinds of soft pocket. The ring is driven by `ControllerVesciche`: `OnKeep` raises each
 * bladder's swell by its distance from the finger, and `OnFrame` refreshes the face points, lowers
 * the swell once no finger is left, and passes it on to colour and blend shape. The middle pocket,
 * `Vescica`, looks after itself and changes its own scale.
 */
#include "Scripts/toys/physics/vesciche/ControllerVesciche.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Vesciche {

void VescicheCalmora::CalcolaPosizioneFaccia() {
    // The mesh is centred on (0.3, -1, 0) in its own space, so these factors must match the model.
    // Only the owner's turn is counted, which holds while it sits at the world origin.
    posizioneFaccia = 0.3f * Owner().Right() - Owner().Up();
}

void VescicheCalmora::CambiaColore(Color colore) {
    // Set only on a change, so that a toy at rest draws nothing new.
    if (colore == coloreMostrato) return;
    coloreMostrato = colore;
    mesh->OwnMaterial().SetColor(colore);
}

void Vescica::OnStart() {
    scala = Owner().LocalScale().y;
}

void Vescica::OnEnter(Tocco&) {
    // `exchange` hands back the old state, so the sound plays on the change to growing and not
    // again for a second finger.
    if (!std::exchange(isGonfiando, true)) Play(suono, 1, 0.1f, 0.8f);
}

void Vescica::OnExit(Tocco&) {
    isGonfiando = false;
}

void Vescica::OnRelease(Tocco&) {
    isGonfiando = false;
}

void Vescica::OnFrame() {
    const float prima = scala;
    if (isGonfiando) {
        // The limit is tested before the step, so the scale may pass it by up to one frame's
        // growth and then stands still; shrinking ends just below the minimum in the same way.
        if (scala <= scalaMassima) scala += Time::Delta() * velocitaGonfio;
    } else if (scala >= scalaMinima) {
        scala -= Time::Delta() * velocitaSgonfio;
    }
    if (scala != prima) Owner().SetLocalScale(scala);
}

void ControllerVesciche::OnPress(Tocco&) {
    toccato = true;
    Play(suoni, 1, 0.1f);
    VibrationManager::Instance()->VibraMedium(true, 0);
}

void ControllerVesciche::OnKeep(Tocco& tocco) {
    // Every finger is kept, on the toy or not; one elsewhere has no world point of its own.
    if (!toccato || !tocco.isOnGameObject) return;
    // At 60 frames a second this is 0.1, a tenth of the remaining gap each frame. The clamp keeps
    // a very long frame from overshooting the target.
    const float passo = std::clamp(potenzaGonfio * Time::Delta(), 0.0f, 1.0f);
    for (const Handle<VescicheCalmora>& vescica : vesciche) {
        const float d =
            std::clamp(Distance(vescica->posizioneFaccia, tocco.posizioneWorld), 0.0f, 5.0f);
        // At 0.6 units the curve is read at 0.12, where the scene's curve gives 0.35, for a target
        // of 28. Where it gives 0, a swollen bladder sinks back even during a hold.
        const float obiettivo = curvaGonfio.Evaluate(d / 5) * 80;
        vescica->deformazione =
            std::clamp(Mix(vescica->deformazione, obiettivo, passo), 0.0f, 100.0f);
    }
}

void ControllerVesciche::OnExit(Tocco&) {
    toccato = false;
}

void ControllerVesciche::OnRelease(Tocco&) {
    // One flag serves all fingers: the first lift stops the swelling until the next press, while
    // `OnFrame` holds the level as long as another finger remains.
    toccato = false;
}

void ControllerVesciche::OnFrame() {
    const bool libero = touchable->NumeroTocchi() == 0;
    for (const Handle<VescicheCalmora>& vescica : vesciche) {
        vescica->CalcolaPosizioneFaccia();
        if (libero) vescica->deformazione -= Time::Delta() * potenzaSgonfio;
        vescica->deformazione = std::clamp(vescica->deformazione, 0.0f, 100.0f);
        // Full colour comes at a swell of about 67, before the 80 that a hold can reach.
        vescica->CambiaColore(Lerp(coloreSgonfio, coloreGonfio,
                                   std::clamp(0.015f * vescica->deformazione, 0.0f, 1.0f)));
        if (vescica->deformazione != 0 && vescica->mesh->BlendWeight(0) != vescica->deformazione)
            vescica->mesh->SetBlendWeight(0, vescica->deformazione);
    }
}

void ControllerVesciche::CambiaColore() {
    // Wraps from the last pair to the first, and needs at least one pair, since a remainder by
    // zero is undefined.
    colore = (colore + 1) % static_cast<int>(coppieColori.size());
    coloreSgonfio = coppieColori[colore].coloreUno;
    coloreGonfio = coppieColori[colore].coloreDue;
    Play(suonoBottone, 1, 0.05f, 0.6f);
}

void ControllerVesciche::ToggleRotazione() {
    scriptRotazione->SetIsPlaying(!scriptRotazione->isPlaying);
    Play(suonoBottone, 0.85f, 0.05f, 0.6f);
}

}  // namespace Toys::Vesciche
