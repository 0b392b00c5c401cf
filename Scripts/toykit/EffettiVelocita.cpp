/*
 * Turns an object's movement between frames into volume, pitch, pulse length or particle rate. The
 * sound and vibration components take the distance from `MisuraMovimento`, which must be fed once
 * a frame, and map it onto their own ranges. The sounds then ease towards the result by a share
 * that depends on the frame time. The particle component keeps its own last position and asks a
 * physics body for its speed first.
 */
#include "Scripts/toykit/EffettiVelocita.h"

#include "Engine/physics/Body.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace ToyKit {

using namespace MirvoFramework;

// `fermo` holds the verdict on the previous call, so a movement that starts from rest is reported
// one call late, and the first still call after it still returns a distance near 0. Positions 0,
// 0, 1, 3, 3, 3 along an axis give none, none, none, 2, 0, none.
std::optional<float> MisuraMovimento::Aggiorna(Vec3 posizione) {
    const float distanza = Distance(posizione, oldPosizione.value_or(posizione));
    oldPosizione = posizione;
    if (std::exchange(fermo, distanza < 1e-5f)) return {};
    return distanza;
}

void SuonoVariaConVelocita::OnReset() {
    audioSource = Owner().GetOrAdd<SoundSource>();
    audioSource->loop = true;
    target = Owner();
}

void SuonoVariaConVelocita::OnValidate() {
    volumeMassimo = std::max(volumeMassimo, volumeMinimo);
    if (pitch) pitchMassimo = std::max(pitchMassimo, pitchMinimo);
}

void SuonoVariaConVelocita::OnCreate() {
    if (!audioSource) return;
    audioSource->volume = volumeMinimo;
    if (pitch) audioSource->pitch = pitchMinimo;
}

void SuonoVariaConVelocita::OnFrame() {
    if (!audioSource || !target) return;
    // Measured even while `attivo` is off, so that switching it on again does not see all the
    // movement since as one jump.
    const float distanza = movimento.Aggiorna(target->Position()).value_or(0);
    const float quanto = attivo ? InverseLerp(0, deltaPosizionePerVariazioneMassima, distanza) : 0;
    const float k = Time::Delta() * velocitaLerp;
    SoundSource& suono = *audioSource;
    // With the default ranges, a movement of 1 gives `quanto` 0.5 and a target volume of 0.5. At
    // 60 frames a second `k` is 1/6, so the volume covers a sixth of the remaining way in this
    // frame.
    suono.volume = Lerp(suono.volume, Mix(volumeMinimo, volumeMassimo, quanto), k);
    if (pitch) suono.pitch = Lerp(suono.pitch, Mix(pitchMinimo, pitchMassimo, quanto), k);
}

SuonoVariaConVelocita& AggiungiFruscio(Object& oggetto, const ClipPtr& loop, float deltaMassimo,
                                       float volumeMassimo) {
    // The source goes on before the component, so that the `GetOrAdd` in `OnReset` can find this
    // one rather than make a second.
    oggetto.Add<SoundSource>(SoundSource::Looping(loop));
    auto& fruscio = oggetto.Add<SuonoVariaConVelocita>();
    fruscio.deltaPosizionePerVariazioneMassima = deltaMassimo;
    fruscio.volumeMassimo = volumeMassimo;
    fruscio.pitch = true;
    return fruscio;
}

void VibrazioneVariaConVelocita::OnFrame() {
    if (!target) return;
    // Comes before the test of `attivo`, to keep the stored position current while the component
    // is off.
    const std::optional<float> distanza = movimento.Aggiorna(target->Position());
    if (!attivo || !distanza) return;
    const float piena = Mix(vibrazioneMinima, vibrazioneMassima,
                            InverseLerp(0, deltaPosizionePerVariazioneMassima, *distanza));
    // At 60 frames a second a `velocitaLerp` of 100 clamps to 1 and leaves the pulse whole, while
    // 30 halves it: 7 ms becomes 3.5, cut to 3.
    const auto durata = static_cast<int64_t>(piena * Clamp01(Time::Delta() * velocitaLerp));
    // The cast drops fractions, so a small movement that asks for 0.7 ms comes out as 0 and gives
    // no pulse.
    if (durata < 1) return;
    VibrationManager::Instance()->Vibra(durata, true, static_cast<int64_t>(millisecondiDiPausa));
}

void SuonoInBaseAVelocita::OnReset() {
    myAudioSource = Owner().Get<SoundSource>();
    if (myAudioSource) myAudioSource->loop = true;
    target = Owner();
}

void SuonoInBaseAVelocita::OnCreate() {
    myAudioSource->volume = 0;
    if (pitch) myAudioSource->pitch = pitchIniziale;
}

// Needs both handles bound and a `deltaPosizioneMassimo` other than 0, since it divides by it. At
// rest the missing distance counts as 0 and the volume fades out, but the pitch stays where it
// was.
void SuonoInBaseAVelocita::OnFrame() {
    const std::optional<float> distanza = movimento.Aggiorna(target->Position());
    const float quanto = distanza.value_or(0) / deltaPosizioneMassimo;
    const float k = Time::Delta() * velocitaLerp;
    SoundSource& suono = *myAudioSource;
    suono.volume = Lerp(suono.volume, quanto * modificatoreVolume, k);
    if (pitch && distanza) {
        // The pitch settles at `quanto * modificatorePitch + pitchIniziale / k`. At 60 frames a
        // second and the default speed `k` is 1/6, so 0.1 adds 0.6.
        suono.pitch = pitchIniziale + Lerp(suono.pitch, quanto * modificatorePitch, k);
    }
}

void EmissioneParticelleVelocita::OnReset() {
    intervalloVelocita = {0, 1};
    intervalloEmissione = {0, 10};
    particella = Owner().Get<ParticleSystem>();
    oggettoTrans = Owner();
}

void EmissioneParticelleVelocita::RegolaEmissione() {
    velocita = PrendiVelocita();
    const float ampiezza = intervalloVelocita.y - intervalloVelocita.x;
    // A speed range of no width would divide by zero; it gives the lowest rate instead.
    const float quanto = ampiezza != 0 ? (velocita - intervalloVelocita.x) / ampiezza : 0;
    const float rate = Mix(intervalloEmissione.x, intervalloEmissione.y, quanto);
    // With speeds 0 to 1 and rates 0 to 10, a speed of 0.3 gives 3 and a speed of 2 gives 20,
    // which the clamp cuts to 10.
    particella->ratePerSecond =
        clampEmissione ? Clamp(rate, intervalloEmissione.x, intervalloEmissione.y) : rate;
}

float EmissioneParticelleVelocita::PrendiVelocita() {
    if (const auto corpo = oggettoTrans->Get<Body>()) return corpo->Speed();
    const Vec3 posizione = oggettoTrans->Position();
    // The new position is stored even when the jump is then discarded, so a teleport costs one
    // frame of emission. For the same reason, a second call in one frame measures only from the
    // first.
    const float distanza = Distance(std::exchange(posizioneFramePrecedente, posizione), posizione);
    return usaDistanzaMassima && distanza >= sogliaDistanzaMassima ? 0 : distanza;
}

}  // namespace ToyKit
