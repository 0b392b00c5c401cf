/*
 * Keeps the fish crossing as a chain of routines, each crossing starting the next, while OnFrame
 * turns touches into knocks and feeding. A knock breaks a fish's chain, darts it to a wall and
 * starts the chain again; food leaves the chain running and pauses just the tween. isFleeing keeps
 * a darting fish out of both. In a frame the touches are read first, since the knock works from
 * what LeggiTocchi stored.
 */
#include "Scripts/toys/music/acquario/Acquario.h"

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Acquario {

using namespace MirvoFramework;

namespace {

/// How near a knock sends a fish away, and how near the food holds one.
constexpr float raggioColpo = 3;
constexpr float raggioCibo = 2;

// The raised sine runs from 0 to 2, so an ampiezza of 50 fills the weights from 0 to 100; at 80
// the crest would reach 160 and is held flat at 100.
float Onda(double tempo, float ritmo, float ampiezza) {
    return std::clamp((static_cast<float>(std::sin(tempo * ritmo)) + 1) * ampiezza, 0.0f, 100.0f);
}

}  // namespace

void Acquario::CambiaScala(Object& pesce, float direzione) {
    const Vec3 scala = pesce.LocalScale();
    // The sign is set outright, not flipped, so a repeated call changes nothing. It is the sign of
    // the scale and not a heading: the fish is drawn facing left, so 1 looks left and -1 right.
    pesce.SetLocalScale({std::abs(scala.x) * direzione, scala.y, scala.z});
}

void Acquario::OnStart() {
    teleCamera = Camera::Main();
    ciboParticle = ciboTrans->Get<ParticleSystem>();
    inizio = Time::Now();
    const auto quanti = pesci.size();
    isFleeing.assign(quanti, false);
    staMangiando.assign(quanti, false);
    nuoto.resize(quanti);
    fuga.resize(quanti);
    for (int i = 0; i < static_cast<int>(quanti); ++i) {
        float direzione = -1;
        if (Random().Value() <= 0.5f) {
            CambiaScala(*pesci[i], -1);
            direzione = 1;
        }
        Nuota(i, direzione);
        pesciSkin[i]->materials = {
            materiali[Random().Range(0, static_cast<int>(materiali.size()))]};
    }
}

void Acquario::Nuota(int pesce, float direzione) {
    nuoto[pesce] = Run(Cammina(pesce, direzione));
}

Routine Acquario::Cammina(int pesce, float direzione) {
    const float tempo = velocitaPesci[pesce];
    // A new crossing takes the place of whatever tween the fish still had.
    MirvoTween::Cancella(pesci[pesce]);
    staMangiando[pesce] = false;
    MirvoTween::MuoviX(pesci[pesce], std::abs(limiteDx->Position().x) * direzione, tempo);
    // This wait goes on while food pauses the tween, so a held fish still ends its crossing on
    // time, wherever it is, and sets off the other way until OnFrame holds it again.
    co_await Seconds(tempo);
    CambiaScala(*pesci[pesce], direzione);
    Nuota(pesce, -direzione);
}

Routine Acquario::Scappa(int pesce, float xTocco) {
    isFleeing[pesce] = true;
    staMangiando[pesce] = false;
    // Stopped first, or the old crossing would wake in mid-dart, cancel this tween and begin a new
    // crossing.
    nuoto[pesce].Stop();
    MirvoTween::Cancella(pesci[pesce]);
    const float x = pesci[pesce]->Position().x;
    const float a =
        std::min(std::abs(x - limiteDx->Position().x), std::abs(x - limiteSx->Position().x));
    // The nearer a wall, the longer the dart: 5 units away gives 0.6 seconds, 2.5 gives 1.2, and
    // anything closer is held there. The floor of 0.01 keeps a fish at the wall from dividing by
    // zero.
    const float tempo = std::min(3 / std::max(a, 0.01f), fugaMassima);
    const bool aDestra = x >= xTocco;
    CambiaScala(*pesci[pesce], aDestra ? -1 : 1);
    MirvoTween::MuoviX(pesci[pesce], (aDestra ? limiteDx : limiteSx)->Position().x, tempo);
    co_await Seconds(tempo);
    isFleeing[pesce] = false;
    // Heads for the wall just reached, so the fish stays there for one whole crossing before
    // Cammina turns it.
    Nuota(pesce, aDestra ? 1 : -1);
}

void Acquario::Mangia(int pesce, float xCibo) {
    CambiaScala(*pesci[pesce], xCibo <= pesci[pesce]->Position().x ? 1 : -1);
    MirvoTween::Pausa(pesci[pesce]);
    staMangiando[pesce] = true;
}

void Acquario::LeggiTocchi() {
    const std::span<const Touch> tocchi = Input::Touches();
    // Both flags hold for one frame only, however many fingers are down.
    inputGiu = inputSu = false;
    inputOn = tocchi.size() == 1;
    if (inputOn) {
        const Touch& tocco = tocchi.front();
        inputGiu = tocco.phase == Touch::Phase::Began;
        inputSu = tocco.IsOver();
        inputPosition = {tocco.position, 0};
    }
}

Vec3 Acquario::PuntoNelMondo(float z) const {
    Vec3 punto = teleCamera->ScreenToWorld(inputPosition);
    punto.z = z;
    return punto;
}

void Acquario::Colpo() {
    const Ray raggio = teleCamera->ScreenRay(Vec2(inputPosition));
    // The glass is tried first, so where it overlaps the food box the touch is a knock.
    if (Physics::CastRay(raggio, 100, layerMaskVetro)) {
        VibrationManager::Instance()->VibraMedium(true, 0);
        Play(suonoTap, 1, 0.15f, 1, 0, false, true);
        for (int i = 0; i < static_cast<int>(pesci.size()); ++i) {
            const Vec3 posizione = pesci[i]->Position();
            if (!isFleeing[i] && Distance(posizione, PuntoNelMondo(posizione.z)) < raggioColpo)
                fuga[i] = Run(Scappa(i, PuntoNelMondo(0).x));
        }
    } else if (Physics::CastRay(raggio, 100, layerMaskCibo)) {
        isFeeding = true;
        ditoCibo = Input::Touches().front().id;
        ciboParticle->Play();
    }
}

void Acquario::OnFrame() {
    LeggiTocchi();
    if (inputGiu) Colpo();

    // The feed lasts while the finger that began it is down, whatever the others do.
    const auto dito = isFeeding ? Input::FindTouch(ditoCibo) : std::nullopt;
    const bool nutre = dito && !dito->IsOver();
    if (nutre) {
        // LeggiTocchi leaves this alone when a second finger is down, so the feeding finger's
        // place is written here for PuntoNelMondo.
        inputPosition = {dito->position, 0};
        const float fx = PuntoNelMondo(0).x;
        const Vec3 emettitore = ciboTrans->Position();
        ciboTrans->SetPosition({Mix(emettitore.x, fx, 0.5f), emettitore.y, emettitore.z});
        Play(suonoCibo, 1, 0.1f, volumeSuonoCibo, 1, true, true);
        const float tempo = static_cast<float>(Time::Now() - inizio);
        const Vec3 scatola = ciboScatola->LocalPosition();
        ciboScatola->SetLocalPosition(
            {scatola.x, 0.87f + 0.5f * std::sin(20 * tempo), ciboScatola->Position().z});
        for (int i = 0; i < static_cast<int>(pesci.size()); ++i)
            if (!isFleeing[i] && std::abs(pesci[i]->Position().x - fx) < raggioCibo) Mangia(i, fx);
    } else if (isFeeding) {
        isFeeding = false;
        ditoCibo = -1;
        ciboParticle->Stop();
    }
    // A fish the food has left swims on from where it stopped.
    for (int i = 0; i < static_cast<int>(pesci.size()); ++i) {
        if (!staMangiando[i]) continue;
        if (nutre && std::abs(pesci[i]->Position().x - PuntoNelMondo(0).x) < raggioCibo) continue;
        staMangiando[i] = false;
        MirvoTween::Riprendi(pesci[i]);
    }

    const double tempo = Time::Now();
    acquarioOndoso->SetBlendWeight(0, Onda(tempo, velocitaOnde, coefficenteDeformazioneAcqua));
    // A crossing of 9 seconds gives 6.3 radians a second, about one wobble each second.
    for (int i = 0; i < static_cast<int>(pesci.size()); ++i)
        pesciSkin[i]->SetBlendWeight(0, Onda(tempo, velocitaPesci[i] * 0.7f, 50));
}

}  // namespace Toys::Acquario
