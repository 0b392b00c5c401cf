#include "Scripts/toys/physics/calamita/ControllerCalamita.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Calamita {
namespace {

/// Units a second: once the filings go no faster than this on the whole, and none faster than the
/// second, they are as good as still, for what is left is a heap settling by hairs.
constexpr float velocitaMediaFerma = 0.03f;
constexpr float velocitaMassimaFerma = 0.3f;
/// Seconds that the magnet and the filings must be still before the filings are made to stand.
constexpr float attesaRiposo = 0.5f;
/// Closer than this, a filing keeps the way it points, since the way to the magnet is unsure.
constexpr float distanzaMinimaRotazione = 0.02f;

}  // namespace

void CalamitaController::OnStart() {
    Run(Avvia());
}

Routine CalamitaController::Avvia() {
    listaGranelli.resize(numeroGranelli);
    listaGranelliTransform.resize(numeroGranelli);
    listaGranelliRigidbody.resize(numeroGranelli);

    // The markers give top before bottom, so the y range runs from the larger to the smaller.
    const Box area(limiteSX->Position().x, limiteDX->Position().x, limiteSU->Position().y,
                   limiteGIU->Position().y);
    for (int i = 0; i < numeroGranelli; ++i) {
        Object& granello = prefabGranello->Clone(area.Random(), Quat(), containerGranelli);
        listaGranelli[i] = granello;
        listaGranelliTransform[i] = granello;
        listaGranelliRigidbody[i] = granello.Get<Body2D>();
    }
    prefabGranello->SetActive(false);
    ultimaPosizioneCalamita = calamita->Position();

    co_await Seconds(0.2f);
    if (fader) Scompari(fader);
}

void CalamitaController::OnPhysicsStep() {
    if (IsTuttoFermo()) return;
    const Vec3 poloCalamita = calamita->Position();
    const float verso = attira ? 1.0f : -1.0f;
    for (size_t i = 0; i < Attivi().size(); ++i) {
        Object& granello = *listaGranelliTransform[i];
        const Vec3 d = poloCalamita - granello.Position();
        // Only the part in the tray's plane turns it: the magnet hovers above the filings.
        if (Length(Vec2(d)) > distanzaMinimaRotazione)
            granello.SetRotation(LookRotation(Axis::forward, Vec3(Vec2(d), 0)));
        listaGranelliRigidbody[i]->ApplyForce(Vec2(d) * potenzaCalamita * verso);
    }
}

bool CalamitaController::IsTuttoFermo() {
    const Vec3 posizione = calamita->Position();
    const bool calamitaFerma = !isGirando && posizione == ultimaPosizioneCalamita;
    ultimaPosizioneCalamita = posizione;
    float somma = 0, massima = 0;
    for (const Handle<Body2D>& corpo : Attivi()) {
        if (corpo->IsAsleep() || corpo->IsKinematic()) continue;
        somma += corpo->Speed();
        massima = std::max(massima, corpo->Speed());
    }
    const bool fermi = massima < velocitaMassimaFerma &&
                       somma < velocitaMediaFerma * static_cast<float>(Attivi().size());
    if (!calamitaFerma || !fermi) {
        if (isFermo) Sveglia();
        tempoFermo = 0;
        return false;
    }
    tempoFermo += Time::PhysicsStep();
    if (!isFermo && tempoFermo > attesaRiposo) {
        // Held still by their neighbours and the pull together, they may as well stand: bodies
        // that the simulation moves no more have no contacts with each other to look over.
        isFermo = true;
        for (const Handle<Body2D>& corpo : Attivi()) corpo->SetKinematic(true);
    }
    return isFermo;
}

void CalamitaController::Sveglia() {
    isFermo = false;
    for (const Handle<Body2D>& corpo : Attivi()) corpo->SetKinematic(false);
}

void CalamitaController::OnKeep(Tocco& tocco) {
    if (isGirando || !tocco.isOnGameObject) return;
    // Towards the finger in the tray's plane only: the touch lands on the magnet's face, nearer
    // the camera, and following it there would lift the magnet off the filings.
    const Vec3 posizione = calamita->Position();
    const float arco = attira ? ingombro.y : 0, sotto = attira ? 0 : ingombro.y;
    const Vec2 dito(Clamp(tocco.posizioneWorld.x, limiteSX->Position().x + ingombro.x,
                          limiteDX->Position().x - ingombro.x),
                    Clamp(tocco.posizioneWorld.y, limiteGIU->Position().y + sotto,
                          limiteSU->Position().y - arco));
    const Vec2 meta = Lerp(Vec2(posizione), dito, Clamp01(Time::Delta() * velocitaLerp));
    calamita->SetPosition(Vec3(meta, posizione.z));
}

void CalamitaController::GiraCalamita() {
    if (isGirando) return;
    if (const Handle<Body> corpo = calamita->Get<Body>()) corpo->SetVelocity({});
    VibrationManager::Instance()->VibraMedium(true, 0);
    Play(suonoGiraCalamita, 1, 0, 0.6f);
    Play(suonoSabbia, 1, 0, 0.4f);
    isGirando = true;
    MirvoTween::Salta(meshCalamita, Vec3(0, 0, -3), 0.3f);
    MirvoTween::RuotaX(meshCalamita, attira ? -180.0f : 180.0f, 0.3f)
        .SetAdditivo()
        .SetOnComplete(*this, &CalamitaController::FineGirata);
}

void CalamitaController::FineGirata() {
    isGirando = false;
    attira = !attira;
}

std::span<const Handle<Body2D>> CalamitaController::Attivi() const {
    const size_t numero = std::clamp<size_t>(numeroGranelli, 0, listaGranelliRigidbody.size());
    return std::span(listaGranelliRigidbody).first(numero);
}

void CalamitaController::DimezzaGranelli() {
    numeroGranelli /= 2;
    for (size_t i = numeroGranelli; i < listaGranelli.size(); ++i) {
        if (listaGranelli[i]) listaGranelli[i]->SetActive(false);
    }
}

}  // namespace Toys::Calamita
