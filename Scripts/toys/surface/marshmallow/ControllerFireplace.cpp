/*
 * Runs one roast after another. A press sends the stick into the fire, OnFrame raises the doneness
 * while `isCooking` holds, and a release sends the stick back. Mangia judges the marshmallow when
 * that return move completes, and Resetta then makes it raw again. A press during the return
 * cancels the move and cooking goes on from the doneness already reached.
 */
#include "Scripts/toys/surface/marshmallow/ControllerFireplace.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Marshmallow {

void ControllerFireplace::OnStart() {
    // Both settings are read before Resetta switches the emitters off; later they decide whether
    // smoke and sparkles may show at all.
    emissioneFumo = particelleFumoMarshMellow->emitting;
    emissionePerfetto = particellePerfetto->emitting;
    Resetta();
    // Nothing sparkles before the first roast.
    particellePerfetto->emitting = false;
}

void ControllerFireplace::OnPress(Tocco&) {
    isCooking = true;
    Play(suonoLegnetto, 1, 0.1f, 0.35f);
    MirvoTween::Cancella(legnetto);
    MirvoTween::Muovi(legnetto, posizioneLegnettoFinale->Position(), velocitaMettereSulFuoco)
        .SetCurva(curvaAnimazioneMettere);
}

void ControllerFireplace::OnRelease(Tocco&) {
    // Release and cancel both lead here, so a second call must not start the return again.
    if (!isCooking) return;
    isCooking = false;
    Play(suonoLegnetto, 0.85f, 0.1f, 0.25f);
    MirvoTween::Cancella(legnetto);
    MirvoTween::Muovi(legnetto, posizioneLegnettoIniziale->Position(), velocitaTogliereDalFuoco)
        .SetCurva(curvaAnimazioneTogliere)
        .SetOnComplete(*this, &ControllerFireplace::Mangia);
}

void ControllerFireplace::OnFrame() {
    if (!isCooking) return;
    const float t = temperaturaMarshmallow =
        std::clamp(temperaturaMarshmallow + Time::Delta() * velocitaCottura, 0.0f, 1.0f);
    if (t < 0.5f) {
        materialeMarshmellow->SetColor(Color::FromVector(
            glm::mix(coloreMarshmallowCrudo.Vector(), coloreMarshmallowCotto.Vector(), t / 0.5f)));
    } else {
        // Burning starts where browning ends: doneness 0.75 gives (0.25 / 0.5) * 4 = 2.
        materialeMarshmellow->Set("_Bruciatura", (t - 0.5f) / 0.5f * 4);
        particelleFumoMarshMellow->emitting = emissioneFumo;
    }
    const bool perfetto = t > 0.5f - rangeCotturaPerfetta && t < 0.5f + rangeCotturaPerfetta;
    particellePerfetto->emitting = perfetto && emissionePerfetto;
    if (perfetto) VibrationManager::Instance()->VibraLight(true, 100);
}

void ControllerFireplace::Mangia() {
    const float t = temperaturaMarshmallow;
    // With a range of 0.1, below 0.4 is raw and above 0.6 is burnt; the bounds themselves earn the
    // point.
    if (t < 0.5f - rangeCotturaPerfetta) {
        Play(suonoCrudo, 1, 0, 1);
    } else if (t > 0.5f + rangeCotturaPerfetta) {
        Play(suonoBruciato, 1, 0, 1);
    } else {
        Play(suonoPerfetto, 1, 0, 0.15f);
        Play(suonoMastica, 1, 0, 1);
        ++punti;
        MirvoTween::Punch(scrittaPunti->Owner(), 1.2f, 1, 0.3f);
        scrittaPunti->text = std::to_string(punti);
    }
    // Whatever the verdict, the next press starts from raw.
    Resetta();
}

void ControllerFireplace::Resetta() {
    materialeMarshmellow->SetColor(coloreMarshmallowCrudo);
    materialeMarshmellow->Set("_Bruciatura", 0.0f);
    particelleFumoMarshMellow->emitting = false;
    // A fresh marshmallow does not sparkle, whatever the last one did.
    particellePerfetto->emitting = false;
    temperaturaMarshmallow = 0;
}

}  // namespace Toys::Marshmallow
