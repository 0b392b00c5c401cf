/*
 * Builds the row of sand slices, counts the cuts and, after the last, swaps in a new row in
 * another colour. The knife makes a slice's body dynamic; the slice then pushes itself over and
 * reports its landing through onImpatto, while the knife reports the cut separately through
 * FettaTagliata. OnStart stores the starting positions before the first CreaSabbia, because that
 * and every Reset place things by them.
 */
#include "Scripts/toys/surface/sabbia/ControllerKineticSand.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/Oggetti.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"
#include "Scripts/toys/surface/sabbia/ColtelloKineticSand.h"

namespace Toys::Sabbia {

using Shell::Controller;

// Polls for the moment the knife frees the body. Setting caduta makes the push happen once, and
// also lets OnContactBegin start listening.
void KineticSandFetta::OnPhysicsStep() {
    const Handle<Body> corpo = Owner().Get<Body>();
    if (caduta || corpo->IsKinematic()) return;
    caduta = true;
    corpo->SetVelocity(Axis::forward * (0.25f * spinta));
    corpo->SetSpin(Axis::right * spinta);
}

void KineticSandFetta::OnContactBegin(const Contact& contatto) {
    // Only the first touch after the fall counts, and only against something without a body, so
    // slices knocking together are not taken for a landing.
    if (!caduta || atterrata || contatto.other->AttachedBody()) return;
    atterrata = true;
    onImpatto(Owner());
}

void ControllerKineticSand::OnStart() {
    const RenderTexturePtr ombra =
        RenderTexture::Create({32, 32}, {.format = TextureFormat::Rgba8});
    telecameraOmbre->target = ombra;
    materialeTavolo->Set("_ShadowMap", ombra);
    posizioneFettaIniziale = prefabFetta->Position();
    posizioneColtelloIniziale = coltello->Owner().Position();
    posizioneTouchableIniziale = touchableColtello->Owner().Position();
    CreaSabbia();
    if (Controller::IsCreato()) {
        // The remainder keeps the index within colori, which must not be empty: seed 12 with 5
        // colours gives 2.
        coloreCorrente = Controller::Instance()->seedRandom % std::ssize(colori);
        CambiaColore();
    }
}

void ControllerKineticSand::CambiaColore() {
    const Color colore = colori[coloreCorrente];
    for (const MaterialPtr& materiale : {materialeOpaco, materialeTrasparente, materialeParticelle})
        if (materiale) materiale->SetColor(colore);
}

void ControllerKineticSand::ImpattoSuolo() {
    Play(suonoSabbia, 1, 0.1f);
}

void ControllerKineticSand::FettaTagliata() {
    VibrationManager::Instance()->VibraHeavy(true, 0);
    // With 3 slices, the first two cuts let the knife move on and the third starts the reset.
    if (++fetteTagliate < numeroFette)
        coltello->PuoCambiareLivello();
    else
        Run(Reset());
}

void ControllerKineticSand::CreaSabbia() {
    numeroFette = Random().Range(limitiFette.x, limitiFette.y);
    prefabFetta->SetActive(false);
    const Quat verso = LookRotation(Axis::back, Axis::up);
    for (int i = 0; i < numeroFette; ++i) {
        Object& fetta = prefabFetta->Clone(
            posizioneFettaIniziale + Axis::forward * (spessoreFetta * i), verso, containerFette);
        const Handle<KineticSandFetta> creste = fetta.Get<KineticSandFetta>();
        // Only the two outer faces of the block get a crest; a single slice would get both.
        if (i == 0) creste->crestaDavanti->SetActive(true);
        if (i == numeroFette - 1) creste->crestaDietro->SetActive(true);
        fetta.SetActive(true);
    }
}

Routine ControllerKineticSand::Reset() {
    // fetteTagliate keeps its full count until the new row is built, so a further cut reported
    // before then would start this again; the flag ends that second run at once.
    if (isResettando) co_return;
    canTap = false;
    isResettando = true;
    co_await RealSeconds(1);

    MirvoTween::MuoviX(telecamera, 60, 0.2f);
    co_await RealSeconds(0.2f);

    // The old row is replaced while the camera is 60 to the side, having left one way and coming
    // back from the other. The waits match the 0.2 of each move and should change with it.
    MirvoTween::MuoviX(telecamera, 0, 0.2f).SetFrom(-60);
    DestroyChildren(*containerFette);
    CreaSabbia();
    coltello->Owner().SetPosition(posizioneColtelloIniziale);
    // The touch plane has moved back by one slice for each advance, so it must return along with
    // the knife.
    touchableColtello->Owner().SetPosition(posizioneTouchableIniziale);
    Incrementa(coloreCorrente, std::ssize(colori));
    CambiaColore();
    fetteTagliate = 0;
    co_await RealSeconds(0.2f);

    // Given back last, so the knife ignores the finger until the camera has returned.
    canTap = true;
    isResettando = false;
}

}  // namespace Toys::Sabbia
