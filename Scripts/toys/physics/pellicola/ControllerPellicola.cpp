/*
 * Lets a finger peel the film off a boxed phone, then swaps the box for one with a phone drawn at
 * random. `Apertura` goes first: it records the places and turns that later moves return to, and
 * sets `canTap`, without which no grab begins. The touch handlers and their tweens move what
 * `Lembo()` returns, and `OnFrame` works out the fold, the label and the bubbles from where that
 * stands, so a drag, a spring back and a tear all show in the same way.
 */
#include "Scripts/toys/physics/pellicola/ControllerPellicola.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Pellicola {
namespace {

/// Seconds for each move of the box or its lid, and the wait that sees one through.
constexpr float tempoScatola = 0.5f;
constexpr float attesaScatola = 0.51f;
/// How near a finger must be to push a bubble.
constexpr float portataDito = 3.5f;
constexpr int canaleSpinta = 5;

}  // namespace

Routine ControllerPellicola::Apertura() {
    EstraiSmartphone();
    // Read before anything moves: the box slides back to the first, a release restores the second,
    // and the lid opens to the third.
    posizioneScatolaIniziale = containerScatola->Position();
    scalaInizialeTriggerAngolo = triggerAngoloPellicola->LocalScale();
    rotazioneCoperchioAperto = posizioneCoperchioAperto->Rotation();
    canTap = false;
    for (const auto& bolla : bollePellicola) bolla->Owner().SetActive(false);
    co_await Seconds(1);

    ApriScatola(tempoScatola);
    co_await Seconds(attesaScatola);
    tutorial->Appari();
    canTap = true;
}

void ControllerPellicola::OnFrame() {
    AdattaCoperchio();
    AggiornaPiega();
    ScartaTocchiEsterni();
    AggiornaBolle();
}

// The flap is the film mirrored in the line halfway between its corner and the finger.
void ControllerPellicola::AggiornaPiega() {
    Object& attaccata = parteAttaccata->Owner();
    attaccata.SetPosition(posizioneVoluta).SetWorldEuler({0, 0, rotazionePellicola});
    mascheraOmbra->Owner().SetPosition(attaccata.Position()).SetRotation(attaccata.Rotation());

    const Vec3 tirata = Lembo().LocalPosition();
    // Twice the pull's lean from straight up, as a mirror image turns twice as far as its mirror:
    // a pull straight up gives 0, one at 45 degrees gives -90, and the crease takes half of that,
    // -45.
    const float angolo = 2 * (Degrees(std::atan2(tirata.y, tirata.x)) - 90);
    const Vec3 punta = Lembo().SetWorldEuler({0, 0, angolo + rotazionePellicola}).Position();
    triggerAngoloPellicola->SetPosition(punta);

    etichetta->SetPosition(punta + offsetEtichetta).SetRotation(Lembo().Rotation());
    // The label turns over as it rises through this band. With an interval of 1 it runs from 1
    // below `fascia` to 0.3 above, so at 0.35 below the label stands on edge, at 90 degrees.
    const float fascia = limiteAlto->Position().y + offsetPiega;
    const float giro =
        InverseLerp(fascia - intervalloDiPiegaEtichetta, fascia + 0.3f * intervalloDiPiegaEtichetta,
                    etichetta->Position().y);
    meshEtichetta->SetLocalEuler({180 * giro, 0, 0});

    const Vec3 piega = Mix(attaccata.Position(), punta, 0.5f);
    const float inclinazione = angolo / 2 + rotazionePellicola;
    maschera->SetPosition(piega).SetWorldEuler({0, 0, inclinazione});
    gradiente->SetPosition(piega).SetWorldEuler({0, 0, inclinazione + 90});
    ombra->SetPosition(piega).SetWorldEuler({0, 0, inclinazione + 90});
}

// A finger that landed elsewhere would take hold as soon as the grab area grew under it.
void ControllerPellicola::ScartaTocchiEsterni() {
    // A copy, so that destroying a touch cannot upset this walk.
    const std::vector<ToccoPtr> tocchi = touchablePellicola->listaTocchi;
    for (auto tocco = tocchi.rbegin(); tocco != tocchi.rend(); ++tocco) {
        if ((*tocco)->posizioneWorld == Vec3(0)) touchablePellicola->DistruggiTocco(*tocco);
    }
}

// Air gets in wherever the film has been lifted.
void ControllerPellicola::AggiornaBolle() {
    for (const auto& bolla : bollePellicola) {
        const Vec3 posizione = bolla->Owner().Position();
        if (!bolla->apparsa) {
            if (posizione.y > gradiente->Position().y + 1) bolla->Appari();
        } else if (boxSmartphone.IsPositionOutside(posizione)) {
            // `apparsa` holds until the vanishing ends, so this branch comes round in the frames
            // between; `isDisappearing` keeps the sound from repeating, and `canTap` mutes it
            // while the box is changed.
            if (canTap && !bolla->transizione->isDisappearing) Play(suonoBolla, 1, 0.2f, 0.8f);
            bolla->Scompari();
        }
    }
}

void ControllerPellicola::OnPressTriggerAngolo(Tocco&) {
    if (!canTap) return;
    tutorial->Scompari();
    preso = true;
    // A tween still drawing the film back would pull against the finger.
    MirvoTween::Cancella(tweenInerziaPellicola);
    // However fast the finger is, it cannot leave an area this large.
    triggerAngoloPellicola->SetLocalScale({40, 40, scalaInizialeTriggerAngolo.z});
}

void ControllerPellicola::OnKeepTriggerAngolo(Tocco& tocco) {
    if (!preso) return;
    Vec3 dito = tocco.posizioneWorld;
    if (dito == Vec3(0)) touchablePellicola->CancellaTocco(tocco);

    const Vec3 limite = limiteAlto->Position();
    // Near the top the corner is held to the limit's x. With the limit at (3, 5), a finger at (4,
    // 2) counts as (3, 2), and one at (1, 6) is first capped to (1, 5) and then drawn across to
    // (3, 5).
    if (dito.x > limite.x && dito.y > limite.y - 4) dito.x = limite.x;
    dito.y = std::min(dito.y, limite.y);
    if (dito.y > limite.y - 0.5f && dito.x < limite.x) dito.x = limite.x;
    Lembo().SetPosition(Lerp(Lembo().Position(), dito, Time::Delta() * velocitaLerpSegueDito));
}

void ControllerPellicola::OnReleaseTriggerAngolo(Tocco& tocco) {
    if (!preso) return;
    preso = false;
    triggerAngoloPellicola->SetLocalScale(scalaInizialeTriggerAngolo);
    MirvoTween::Cancella(tweenInerziaPellicola);

    const float passo = tocco.deltaPosizioneWorld.y;
    if (tocco.deltaPosizioneWorldSmooth.y < -sogliaSwipe) {
        // `velocitaPeelOff` acts as a duration, which a quick flick shortens by half at most: a
        // last step of -0.3 leaves 0.7 of it.
        const float tempo = velocitaPeelOff * Clamp(1 - std::abs(passo), 0.5f, 1);
        tweenInerziaPellicola =
            MirvoTween::Muovi(Lembo(), posizioneArrivoPeelOff->Position(), tempo)
                .SetCurva(curvaAnimazionePeelOff);
        Play(suonoPeelOff, 1, 0.1f, 0.7f);
        Ricomincia();
    } else {
        const float aperta =
            InverseLerp(limiteAlto->Position().y, limiteBasso->Position().y, Lembo().Position().y);
        // The way back takes longer the further the film is open, and less when the finger was
        // already moving up: a last step of 0.5 halves it, while a downward one changes nothing.
        const float tempo = aperta * velocitaRitorno * Clamp(1 - passo, 0.2f, 1);
        tweenInerziaPellicola =
            MirvoTween::Muovi(Lembo(), posizioneInizialeStaccata->Position(), tempo)
                .SetCurva(curvaAnimazioneRitorno);
    }
}

void ControllerPellicola::OnKeepTriggerBolle(Tocco& tocco) {
    if (!tocco.isOnGameObject || preso || isRicominciando) return;
    for (const auto& bolla : bollePellicola) {
        const Vec3 fuga = (bolla->Owner().Position() - tocco.posizioneWorld) * Vec3(1, 1, 0);
        if (!bolla->apparsa || Length(fuga) >= portataDito) continue;
        VibrationManager::Instance()->Vibra(10, true, 100);
        Play(suonoSpinta, 1, 0.15f, 0.3f, canaleSpinta, true, false);
        // The push is a share of the bubble's distance from the finger: 2 units away with a share
        // of 0.1, it moves 0.2. The clamp keeps a long frame from more than doubling the distance.
        bolla->Owner().Move(fuga * Clamp01(Time::Delta() * velocitaMovimentoBolle));
    }
}

void ControllerPellicola::Ricomincia() {
    if (!isRicominciando) Run(CambiaScatola());
}

Routine ControllerPellicola::CambiaScatola() {
    canTap = false;
    isRicominciando = true;
    co_await Seconds(0.8f);
    ChiudiScatola(tempoScatola);
    co_await Seconds(tempoScatola);

    co_await FaiScorrere(posizioneScatolaEsce->Position());
    containerScatola->SetPosition(posizioneScatolaEntra->Position());
    co_await FaiScorrere(posizioneScatolaIniziale);

    // The film, the bubbles and the phone are changed while the lid is shut, before it opens on
    // them.
    Lembo().SetPosition(posizioneInizialeStaccata->Position());
    for (const auto& bolla : bollePellicola) bolla->Scompari();
    EstraiSmartphone();
    ApriScatola(tempoScatola);
    canTap = true;
    isRicominciando = false;
}

Wait ControllerPellicola::FaiScorrere(Vec3 arrivo) {
    Play(suonoScatolaScorre, 1, 0.1f, 0.45f);
    MirvoTween::Muovi(containerScatola, arrivo, tempoScatola)
        .SetFrom(containerScatola->Position())
        .SetCurva(CurvaAnimazione::Smooth())
        .SetCancellaTweenSimili();
    // A hair longer than the tween, so that a caller who awaits it can place the box itself
    // without the tween moving it again.
    return Seconds(attesaScatola);
}

void ControllerPellicola::EstraiSmartphone() {
    // The number serves both as the enum's value and as the index into `modelli`, so the two must
    // keep the same order.
    tipoSmartphone = TipoSmartphone(Random().Range(0, static_cast<int>(modelli.size())));
    CambiaSmartphone();
}

void ControllerPellicola::CambiaSmartphone() {
    const ModelloSmartphone& modello = modelli[static_cast<int>(tipoSmartphone)];
    meshRendererSmartphone->mesh = modello.mesh;
    meshRendererSmartphone->materials.front() = ElementoCasuale(modello.coloriDisponibili);
    meshOmbra->mesh = modello.ombra;
    altezza = modello.altezzaPellicola;
    ModificaAltezza();
    bottoneIphone6->SetActive(tipoSmartphone == TipoSmartphone::iPhone6);
    boxSmartphone =
        Box(limiteBasso->Position() + Axis::forward, limiteAlto->Position() + Axis::back);
    boxSmartphone.Aggiorna();
}

void ControllerPellicola::ModificaAltezza() {
    for (const auto& foglio : {parteAttaccata, parteStaccata, mascheraOmbra})
        foglio->dimensioni.y = altezza;
}

void ControllerPellicola::ApriScatola(float tempo) {
    Play(suonoScatolaAperta, 1, 0.2f, 0.5f);
    coperchioAperto = true;
    const Curve& curva = CurvaAnimazione::Esponenziale();
    MirvoTween::Muovi(coperchio, PostoCoperchioAperto(), tempo)
        .SetCurva(curva)
        .SetCancellaTweenSimili();
    MirvoTween::Ruota(coperchio, rotazioneCoperchioAperto, tempo).SetCurva(curva);
}

void ControllerPellicola::ChiudiScatola(float tempo) {
    Play(suonoScatolaChiusa, 1, 0.2f, 0.5f);
    coperchioAperto = false;
    const Curve& curva = CurvaAnimazione::Logaritmica();
    MirvoTween::Muovi(coperchio, posizioneCoperchioChiuso->Position(), tempo)
        .SetLocalCoordinate()
        .SetCurva(curva)
        .SetCancellaTweenSimili();
    MirvoTween::Ruota(coperchio, posizioneCoperchioChiuso->Rotation(), tempo).SetCurva(curva);
}

Vec3 ControllerPellicola::PostoCoperchioAperto() const {
    Vec3 posto = posizioneCoperchioAperto->Position();
    const Handle<Camera> telecamera = Camera::Main();
    if (!telecamera) return posto;
    const Bounds forma = coperchio->Get<MeshRenderer>()->mesh->LocalBounds();
    float sinistra = 1, minimo = posto.x, massimo = posto.x;
    for (int i = 0; i < 8; ++i) {
        const Vec3 angolo = posto + rotazioneCoperchioAperto * forma.Corner(i);
        sinistra = std::min(sinistra, telecamera->WorldToViewport(angolo).x);
        minimo = std::min(minimo, angolo.x);
        massimo = std::max(massimo, angolo.x);
    }
    // Its own width further out, and a little more for the shadow, it lies wholly beyond.
    constexpr float margine = 0.01f, ombra = 2;
    // A lid that would be cut by the window's left edge goes out of sight: one from -9 to -4 moves
    // by 5 + 2 to lie from -16 to -11.
    if (sinistra < margine) posto.x -= massimo - minimo + ombra;
    return posto;
}

void ControllerPellicola::AdattaCoperchio() {
    const Handle<Camera> telecamera = Camera::Main();
    if (!telecamera || telecamera->Aspect() == aspettoCoperchio) return;
    const bool primaVolta = aspettoCoperchio == 0;
    aspettoCoperchio = telecamera->Aspect();
    // The first time only records the aspect, and a shut lid is left alone, as `ApriScatola` works
    // out the place afresh.
    if (coperchioAperto && !primaVolta)
        MirvoTween::Muovi(coperchio, PostoCoperchioAperto(), 0.2f).SetCancellaTweenSimili();
}

}  // namespace Toys::Pellicola
