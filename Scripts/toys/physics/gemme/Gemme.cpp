/*
 * Keeps a fixed pool of gem copies that a held finger switches on one at a time and the press
 * switches off together. OnPress primes the timer, OnKeep advances it and calls CreaGemma, and
 * each new gem raises the sparkle volume that OnFrame lets fade. Pressa holds canTap false from
 * its start to its end, so no gem appears while the press works. A gem's isAttiva flag, its
 * object's active state and numeroGemmeAttuali must change together, as they do in CreaGemma and
 * Pressa.
 */
#include "Scripts/toys/physics/gemme/Gemme.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Gemme {
namespace {

// Picking z evenly and then an angle round the axis spreads the directions evenly over the sphere.
// For z = 0.6 the circle's radius is sqrt(1 - 0.36) = 0.8, so the result has length 1 and
// potenzaVelocitaGemma alone sets the speed.
Vec3 SullaSfera() {
    const float z = Random().Range(-1.0f, 1.0f);
    const float angolo = Random().Range(0.0f, 2 * pi);
    const float r = std::sqrt(1 - z * z);
    return {r * std::cos(angolo), r * std::sin(angolo), z};
}

Quat RotazioneCasuale() {
    return Euler(Random().Range(0.0f, 360.0f), Random().Range(0.0f, 360.0f),
                 Random().Range(0.0f, 360.0f));
}

}  // namespace

void Gemme::OnStart() {
    listaGemme.assign(numeroGemmeMassime, {});
    listaGemmeObject.assign(numeroGemmeMassime, {});
    listaGemmeRigid.assign(numeroGemmeMassime, {});
    if (!particelleEsplosione->bursts.empty())
        contaEsplosione = particelleEsplosione->bursts.front().count;
    // All copies are made here and start inactive, so making a gem later only wakes one.
    for (int i = 0; i < numeroGemmeMassime; ++i) {
        Object& copia = prefabGemma->Clone({}, Quat(), containerGemme);
        copia.SetActive(false);
        listaGemmeObject[i] = copia;
        listaGemmeRigid[i] = copia.Get<Body>();
        listaGemme[i] = {false, copia, copia, listaGemmeRigid[i]};
    }
}

void Gemme::OnPress(Tocco&) {
    premuto = true;
    // The timer starts at its limit, not past it, so the first OnKeep adds a frame's time and the
    // next one makes a gem without the full wait.
    timerCreazioneGemma = tempoPerCreareGemma;
}

void Gemme::OnKeep(Tocco& tocco) {
    if (!premuto || !canTap) return;
    if (timerCreazioneGemma <= tempoPerCreareGemma) {
        timerCreazioneGemma += Time::Delta();
        return;
    }
    timerCreazioneGemma = 0;
    CreaGemma(tocco.posizioneWorld, SullaSfera() * potenzaVelocitaGemma);
}

void Gemme::OnRelease(Tocco&) {
    timerCreazioneGemma = 0;
    premuto = false;
}

void Gemme::CreaGemma(Vec3 posizione, Vec3 velocita) {
    const auto libera =
        std::ranges::find_if(listaGemme, [](const Gemma& g) { return !g.isAttiva; });
    // With every copy in use nothing happens: no particles, no vibration and no rise in volume.
    if (libera == listaGemme.end()) return;
    particellaCreazione->Owner().SetPosition(posizione + Vec3(0, 0, -2));
    particellaCreazione->Play();

    Object& gemma = libera->gameObject->SetActive(true);
    Body& corpo = *libera->rigidbody;
    // A reused copy may still carry motion from its last use, so it is stilled before it is placed
    // and given its new velocity.
    corpo.SetSpin({});
    corpo.SetVelocity({});
    gemma.SetPosition(posizione).SetRotation(RotazioneCasuale());
    corpo.SetVelocity(velocita);
    libera->isAttiva = true;

    ++numeroGemmeAttuali;
    // The eleventh gem brings the button in, and the active check keeps later gems from starting
    // its entrance again.
    if (numeroGemmeAttuali > 10 && !pulsanteEntraPressa->Owner().IsActiveSelf())
        pulsanteEntraPressa->Appari();
    VibrationManager::Instance()->VibraLight();
    volumeAttualeScintillio = std::min(volumeAttualeScintillio + incrementoVolume, 1.0f);
}

void Gemme::OnFrame() {
    if (volumeAttualeScintillio > 0)
        volumeAttualeScintillio -= Time::Delta() * decrementoVolume;
    else
        volumeAttualeScintillio = 0;
    // The cap at 1 keeps a long frame from overshooting: 0.5 seconds at a speed of 4 would give 2.
    const float passo = std::min(Time::Delta() * velocitaLerpSuonoScintillio, 1.0f);
    suonoScintillio->volume = Mix(suonoScintillio->volume, volumeAttualeScintillio, passo);
}

void Gemme::AbbassaPressa() {
    // The flag stays set until the press is up again, so a second call cannot start an overlapping
    // run.
    if (isAbbassandoPressa) return;
    Run(Pressa());
}

void Gemme::SuonaVetri() {
    Play(suonoVetriRotti);
}

Routine Gemme::Pressa() {
    canTap = false;
    isAbbassandoPressa = true;
    pulsanteEntraPressa->Scompari();
    MirvoTween::Muovi(pressaIdraulica, posizionePressaFinale->Position(), velocitaPressaGiu)
        .SetFrom(posizionePressaIniziale->Position())
        .SetCurva(curvaPressaGiu);
    MirvoTween::Alpha(ombraPressa, alfaOmbraGiu, velocitaPressaGiu);
    co_await Seconds(velocitaPressaGiu);

    MirvoTween::Shake(telecamera, 0.5f, 0.5f);
    // The count is kept here because it is reset below, while the glass sounds still depend on it.
    const int n = numeroGemmeAttuali;
    // This has to come before Play. With 25 gems of 50 and the default limits, the burst is
    // halfway from 100 to 1000, which is 550.
    if (!particelleEsplosione->bursts.empty())
        particelleEsplosione->bursts.front().count =
            static_cast<int>(Mix(burstMinima, burstMassima, float(n) / float(numeroGemmeMassime)));
    particelleEsplosione->Play();
    for (Gemma& gemma : listaGemme) {
        if (!gemma.isAttiva) continue;
        gemma.gameObject->SetActive(false);
        gemma.isAttiva = false;
    }
    numeroGemmeAttuali = 0;
    Play(suonoImpatto, 1, 0, 0.5f);
    VibrationManager::Instance()->VibraHeavy();
    co_await Seconds(0.01f);

    // One crash always sounds, and more gems add others a hundredth of a second apart: 70 gems
    // pass the marks of 20 and 60 and give three.
    SuonaVetri();
    co_await Seconds(0.01f);
    if (n > 20) SuonaVetri();
    co_await Seconds(0.01f);
    if (n > 60) SuonaVetri();
    co_await Seconds(0.01f);
    if (n > 100) SuonaVetri();
    co_await Seconds(0.01f);
    if (n > 150) SuonaVetri();
    co_await Seconds(0.5f);

    MirvoTween::Alpha(ombraPressa, alfaOmbraSu, velocitaPressaSu);
    MirvoTween::Muovi(pressaIdraulica, posizionePressaIniziale->Position(), velocitaPressaSu)
        .SetFrom(posizionePressaFinale->Position())
        .SetCurva(curvaPressaSu);
    // The extra 0.1 lets the rise finish before gems and the press are allowed again.
    co_await Seconds(velocitaPressaSu + 0.1f);
    isAbbassandoPressa = false;
    canTap = true;
}

}  // namespace Toys::Gemme
