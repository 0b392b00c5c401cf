/*
 * Turns touches on the bag into spin or torque, and gives each punch its sound, puff, count and
 * moment of frozen time. The handlers push the body first and then end in ColpoSfx, which closes
 * the canHit gate and starts Hit. OnFrame opens the gate again once timerColpi has run through
 * tempoTraColpi.
 */
#include "Scripts/toys/physics/saccoboxe/SaccoBoxe.h"

#include <string>

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::SaccoBoxe {

void SaccoBoxe::OnFrame() {
    if (timerColpi < tempoTraColpi) timerColpi += Time::Delta();
    else canHit = true;
}

void SaccoBoxe::OnDestroy() {
    OnDisable();
}

void SaccoBoxe::OnDisable() {
    // A punch's freeze must not outlive the toy: every scaled wait of the app would stop with it.
    if (isHit) Time::SetScale(1);
    // Cleared too because ColpoSfx starts a new freeze only while this is false.
    isHit = false;
}

// Clamps the length of the sum, not its parts, so the direction stays. With potenzaPugno 100 and a
// touch 0.25 off centre, a bag at rest gets (50000000, 0, 250000), cut to about (30, 0, 0.15).
void SaccoBoxe::Gira(Body& corpo, Vec3 cambio) {
    corpo.SetSpin(ClampLength(corpo.Spin() + cambio, velocitaAngolareMassima));
}

void SaccoBoxe::Torce(Body& corpo, Vec3 coppia) {
    corpo.ApplyTorque(coppia);
}

void SaccoBoxe::Colpito(Tocco& tocco) {
    if (!canHit) return;
    const float lato = tocco.posizioneWorld.x - centroSacco->Position().x;
    Gira(*astaNuova, {potenzaPugno * 500000, 0, lato * 1000000});
    ColpoSfx(tocco);
    MirvoTween::Shake(telecamera, 0.1f, 0.07f, Vec3(0));
}

void SaccoBoxe::ColpitoSwipe(Tocco& tocco) {
    if ((tocco.hasDragged || !tocco.isOnGameObject) && canHit &&
        tocco.posizioneScreen != previousToccoPosition)
        Colpito(tocco);
}

// With potenzaPugno 100 the z torque falls between 75 and 125; ColpitoSinistra mirrors it, from
// -125 to -75.
void SaccoBoxe::ColpitoDestra(Tocco& tocco) {
    const float r = Random().Range(-0.25f * potenzaPugno, 0.25f * potenzaPugno);
    Torce(*asta, {potenzaPugno * 0.5f, 0, potenzaPugno + r});
    ColpoSfx(tocco);
}

void SaccoBoxe::ColpitoDestraSwipe(Tocco& tocco) {
    if (canHit && tocco.posizioneScreen != previousToccoPosition) ColpitoDestra(tocco);
}

void SaccoBoxe::ColpitoSinistra(Tocco& tocco) {
    const float r = Random().Range(-0.25f * potenzaPugno, 0.25f * potenzaPugno);
    Torce(*asta, {potenzaPugno * 0.5f, 0, r - potenzaPugno});
    ColpoSfx(tocco);
}

void SaccoBoxe::ColpitoSinistraSwipe(Tocco& tocco) {
    if (canHit && tocco.posizioneScreen != previousToccoPosition) ColpitoSinistra(tocco);
}

void SaccoBoxe::ColpitoCentro(Tocco& tocco) {
    Torce(*astaX, {potenzaPugno, 0, 0});
    Torce(*asta, {0, 0, Random().Range(-50.0f, 50.0f)});
    ColpoSfx(tocco);
}

void SaccoBoxe::ColpoSfx(const Tocco& tocco) {
    canHit = false;
    timerColpi = 0;
    previousToccoPosition = tocco.posizioneScreen;
    particellaTransform->SetPosition(tocco.posizioneWorld);
    Play(suonoPugno, 1, 0.2f, volume, 0, false, true);
    particellaTransformSystem->Play();
    ++numPugni;
    scrittaPugni->text = std::to_string(numPugni);
    VibrationManager::Instance()->VibraHeavy(true);
    if (!isHit) Run(Hit());
}

Routine SaccoBoxe::Hit() {
    isHit = true;
    Time::SetScale(0);
    // Counted in real time, since the scale is 0 here and a scaled wait would not end.
    co_await RealSeconds(tempoHit);
    Time::SetScale(1);
    isHit = false;
}

}  // namespace Toys::SaccoBoxe
