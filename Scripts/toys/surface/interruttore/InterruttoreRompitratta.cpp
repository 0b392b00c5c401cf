/*
 * Turns a finger's drag between two touch areas into flips of a wall switch, and keeps the light,
 * sound, score and lever in step with them. A press in the half where the lever stands arms a
 * flip, entering the other half spends it and arms the way back, and a release disarms both. Each
 * flip runs through Scatta, whose light tween feeds Illumina as it advances. Apart from this,
 * OnFrame rolls the camera with the device and lets the crickets swell in the dark.
 */
#include "Scripts/toys/surface/interruttore/InterruttoreRompitratta.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Interruttore {

void InterruttoreRompitratta::OnStart() {
    materiale->SetColor(coloreAcceso);
    Illumina(acceso ? 1.0f : 0.0f);
    pulsante->SetLocalEuler(acceso ? posizioneOn : posizioneOff);
    if (scrittaPunti) scrittaPunti->text = std::to_string(punti);
}

void InterruttoreRompitratta::OnPressOnPosition(Tocco&) {
    // A press in the half away from the lever arms nothing, so a drag from there has no effect.
    if (acceso) canTurnOff = true;
}

void InterruttoreRompitratta::OnPressOffPosition(Tocco&) {
    if (!acceso) canTurnOn = true;
}

void InterruttoreRompitratta::OnEnterOffPosition(Tocco&) {
    if (!canTurnOff) return;
    SpegniLuce();
    canTurnOff = false;
    // Armed for the way back at once, so that one drag can flip the switch again and again without
    // lifting.
    canTurnOn = true;
}

void InterruttoreRompitratta::OnEnterOnPosition(Tocco&) {
    if (!canTurnOn) return;
    AccendiLuce();
    canTurnOff = true;
    canTurnOn = false;
}

void InterruttoreRompitratta::OnRelease(Tocco&) {
    CancellaAzioni();
}

void InterruttoreRompitratta::CancellaAzioni() {
    canTurnOff = canTurnOn = false;
}

void InterruttoreRompitratta::SpegniLuce() {
    Scatta(0, posizioneOff, 0.9f, 0);
    acceso = false;
}

void InterruttoreRompitratta::AccendiLuce() {
    // Silenced at once instead of fading; OnFrame raises the volume again only while the light is
    // off.
    if (grilli) grilli->volume = 0;
    Scatta(1, posizioneOn, 1, 1);
    acceso = true;
}

void InterruttoreRompitratta::Scatta(float quanto, Vec3 posizione, float pitch, int canale) {
    MirvoTween::Colore(Owner(), materiale, Mix(coloreSpento, coloreAcceso, quanto),
                       tempoTransizione)
        .SetCancellaTweenSimili();
    // The rest of the room's light follows the wall's fade on a tween of its own.
    MirvoTween::Valore(Owner(), luminosita, quanto, tempoTransizione)
        .SetCancellaTweenSimili()
        .SetOnUpdate(std::function<void(float)>([this](float valore) { Illumina(valore); }));

    // A quick second flip can come while the lever still turns, and two rotations at once would
    // pull it both ways.
    MirvoTween::Cancella(pulsante);
    MirvoTween::Ruota(pulsante, posizione, velocitaPulsante)
        .SetLocalCoordinate()
        .SetCurva(curvaPulsante);

    Play(suoni, pitch, 0, 1, canale, false, true);
    scrittaPunti->text = std::to_string(++punti);
    VibrationManager::Instance()->VibraMedium(true, 0);
}

void InterruttoreRompitratta::Illumina(float quanto) {
    // Kept up to date so that a flip in mid-fade starts from here: turned back at 0.4, the light
    // runs from 0.4 to 1 without a jump.
    luminosita = quanto;
    if (luce) {
        luce->key = Mix(chiaveSpenta, chiaveAccesa, quanto);
        luce->ambientAbove = Mix(ambienteSpento, ambienteAcceso, quanto);
        luce->ambientBelow = Mix(ambienteSpento, ambienteAcceso, quanto) * 0.8f;
    }
    if (paralume) paralume->Set(Property::emission, bagliore * quanto);
    // A glow at nothing is not drawn at all: each covers a good part of the screen.
    if (alone) {
        alone->color = aloneAcceso.WithAlpha(aloneAcceso.a * quanto);
        alone->SetEnabled(quanto > 0);
    }
    if (luna) {
        // The moon runs against the lamp: at 0.25 the lamp's glow has a quarter of its alpha and
        // the moon three quarters of its own.
        luna->color = lunaSpenta.WithAlpha(lunaSpenta.a * (1 - quanto));
        luna->SetEnabled(quanto < 1);
    }
}

void InterruttoreRompitratta::OnFrame() {
    const float dt = Time::Delta();
    const Vec3 meta = Input::Acceleration();
    // The clamp stops a long frame from overshooting: a `dt` of 0.2 would give 1.6, and is held at
    // 1.
    smoothAcceleration = Mix(smoothAcceleration, meta, Clamp01(dt * 8));
    // Settled: the view stays as it is drawn, so that a still device costs nothing.
    if (Distance(smoothAcceleration, meta) < 1e-4f) smoothAcceleration = meta;
    const float roll = smoothAcceleration.x * angolo;
    // `rollo` changes only when the pivot does, so slow changes too small to apply add up until
    // they pass the threshold.
    if (std::abs(roll - rollo) > 1e-4f) {
        const Vec3 euler = pernoCamera->LocalEuler();
        pernoCamera->SetLocalEuler({euler.x, euler.y, rollo = roll});
    }

    // At 0.05 a second the volume takes about 2 s to climb from 0 to 0.1, where it stops.
    if (!acceso && grilli->volume < 0.1f) grilli->volume += dt * 0.05f;
}

}  // namespace Toys::Interruttore
