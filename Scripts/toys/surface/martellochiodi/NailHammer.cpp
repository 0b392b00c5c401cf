/*
 * Turns a tap on the plank into a hammer swing and, once the swing lands, drives the nearest nail
 * one step. OnPress starts Martellata, whose last tween calls Atterra; isHammering covers that
 * stretch, so a tap made during a swing is dropped. When the whole layout is in, SchemaFinito
 * closes canTap, replaces the nails while the view slides, and opens it again.
 */
#include "Scripts/toys/surface/martellochiodi/NailHammer.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::MartelloChiodi {
namespace {

constexpr float distanzaChiodi = 2;
constexpr float raggioColpo = 1;
constexpr float alzata = -30;
constexpr Vec3 davanti{0, 0, 0.1f};

}  // namespace

// The count left is also the index into posizioni: from 3, three blows move the mesh to entries 2,
// 1 and 0. Only the third returns true, and a fourth stops at the guard, so a nail scores once.
bool Chiodo::Martellata() {
    if (stato <= 0) return false;
    --stato;
    mesh->SetPosition(posizioni[stato]->Position());
    if (stato > 0) return false;
    conficcato = true;
    colliderSfera->SetEnabled(false);
    meshRenderer->OwnMaterial().Set(Property::color, coloreChiodoConficcato);
    return true;
}

void NailHammer::OnStart() {
    canTap = true;
    MettiChiodiCaso();
}

void NailHammer::MettiChiodiCaso() {
    // The upper bound is left out, so 3 to 15 nails are asked for.
    const int quanti = Random().Range(3, 16);
    Box area(limiteSX->Position().x, limiteDX->Position().x, limiteGIU->Position().y,
             limiteSU->Position().y);
    area.Aggiorna();
    for (const Vec3& posto : RandomInsideBox(quanti, distanzaChiodi, area)) {
        Object& chiodo = prefabChiodo->Clone(posto, Quat(), containerChiodi).SetActive(true);
        listaChiodiObj.push_back(chiodo);
        listaChiodi.push_back(chiodo.Get<Chiodo>());
    }
    // Counted from the list and not from quanti, so Atterra compares against the nails really
    // placed.
    numeroChiodi = static_cast<int>(listaChiodi.size());
}

void NailHammer::OnPress(Tocco& tocco) {
    if (canTap && !isHammering) Martellata(tocco.posizioneWorld);
}

void NailHammer::Martellata(Vec3 punto) {
    isHammering = true;
    MirvoTween::Cancella(pernoMartelloTestaHitPoint);
    MirvoTween::Cancella(pernoMartelloManico);
    pernoMartelloTestaHitPoint->SetLocalEuler({0, punto.x * -5, 0});
    // Decided at the tap, before the hammer moves, and carried to Atterra with the point.
    const bool suChiodo = !Physics::FindInSphere(punto, raggioColpo, layerMaskChiodi).empty();

    MirvoTween::Muovi(pernoMartelloTestaHitPoint, punto, 0.04f);
    MirvoTween::RuotaX(pernoMartelloManico, alzata, 0.04f).SetFrom(0);
    // The fall waits out the 0.04 s rise, so the blow lands 0.1 s after the tap.
    MirvoTween::RuotaX(pernoMartelloManico, 0, 0.06f).SetDelay(0.04f).SetOnComplete(
        [this, punto, suChiodo] { Atterra(punto, suChiodo); });
}

void NailHammer::Atterra(Vec3 punto, bool suChiodo) {
    isHammering = false;
    if (!suChiodo) {
        VibrationManager::Instance()->VibraMedium(true, 0);
        Play(suoniLegno, 1, 0.05f);
        particelleLegnoColpito->PlayAt(punto - davanti);
        return;
    }
    VibrationManager::Instance()->VibraHeavy(true, 0);
    const Handle<Object> vicino = TrovaPiuVicino(pernoMartelloTestaHitPoint->Position(), listaChiodi);
    if (const Handle<Chiodo> chiodo = vicino ? vicino->Get<Chiodo>() : Handle<Chiodo>{};
        chiodo && chiodo->Martellata()) {
        // SchemaFinito leaves this count alone, so the score runs on from one layout to the next.
        scrittaPunteggio->text = std::to_string(++numeroChiodiConficcati);
    }
    Play(suoniChiodo, 1, 0.05f);
    particelleChiodoColpito->PlayAt(punto - davanti);
    const auto dentro = std::ranges::count_if(listaChiodi, [](const auto& c) { return c->conficcato; });
    if (dentro == numeroChiodi) Run(SchemaFinito());
}

Routine NailHammer::SchemaFinito() {
    canTap = false;
    co_await Seconds(0.7f);
    MirvoTween::MuoviX(telecamera, 40, 0.3f).SetFrom(0);
    co_await Seconds(0.3f);
    // The objects go before the lists are cleared, since the lists are how they are reached here.
    for (const Handle<Object>& chiodo : listaChiodiObj) chiodo->Destroy();
    listaChiodiObj.clear();
    listaChiodi.clear();
    MettiChiodiCaso();
    MirvoTween::MuoviX(telecamera, 0, 0.3f).SetFrom(-35);
    pernoMartelloTestaHitPoint->SetPosition({0, 0, -2.5f});
    co_await Seconds(0.3f);
    canTap = true;
}

}  // namespace Toys::MartelloChiodi
