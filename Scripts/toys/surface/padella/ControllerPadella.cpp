/*
 * Runs a repeating cycle: butter a pan, fry an egg, tip it out, start again. OnFrame drives it,
 * with padellaImburrata and uovoCotto marking the phase. Enough butter on the mask leads to
 * PadellaImburrata and the RompiUovo routine, full cooking to UovoCotto and AlzaPadella, which
 * calls Resetta while the pan is raised. TrascinaPanetto feeds the first phase by pushing the
 * butter's body after the finger, and the moving butter is what paints the mask.
 */
#include "Scripts/toys/surface/padella/ControllerPadella.h"

#include "Engine/input/Input.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/Oggetti.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Padella {
namespace {

/// The height from which fresh butter falls in.
constexpr float quotaPanettoNuovo = 10;

}  // namespace

void ControllerPadella::OnStart() {
    rotazionePernoIniziale = perno->Rotation();
}

void ControllerPadella::Inizializza(const RenderTexturePtr& renderTexture) {
    materialePadellaCentro->Set("_Splatmap", renderTexture);
    Resetta();
}

void ControllerPadella::OnFrame() {
    const float dt = Time::Delta();
    // Butter that lies still paints nothing new, so the mask need not be drawn or read until
    // it moves again.
    const bool fermo = !panettoRigid->IsKinematic() && panettoRigid->Speed() < 0.02f;
    // A kinematic body counts as moving, so painting stays on during the butter's fall and stops
    // after 0.25 s of lying still.
    tempoFermo = fermo ? tempoFermo + dt : 0;
    const bool dipinge = !padellaImburrata && tempoFermo < 0.25f;
    if (scriptCheDisegna->IsEnabled() != dipinge) scriptCheDisegna->SetEnabled(dipinge);
    if (!padellaImburrata) {
        if (dipinge) {
            // Rescales the black share so that massimoImburrato counts as full: with a maximum of
            // 0.8, a share of 0.4 gives 0.5. While painting is off the last value stands.
            imburrato = Remap(scriptCheDisegna->PercentualeNero(), 0, massimoImburrato, 0, 1);
        }
        meshPanetto->RotateLocal(Euler(0, dt * Input::Acceleration().x * 100, 0));
        Vec3 scala = meshPanetto->LocalScale();
        // The block flattens as it is used up, from a height of 1.4 at no coverage to 0.4 at full.
        scala.y = 1.5f - (imburrato + 0.1f);
        meshPanetto->SetLocalScale(scala);
        const Vec3 v = panettoRigid->Velocity();
        // Uses the squared speed: 4 units a second gives 1.08, and the pitch tops out at 1.2.
        suonoSfrigolio->pitch = 1 + std::clamp(Dot(v, v) * 0.005f, 0.0f, 0.2f);
        if (imburrato >= sogliaImburrato) PadellaImburrata();
        // Checked again because PadellaImburrata may just have set it; cooking then starts in this
        // same frame.
        if (!padellaImburrata) return;
    }
    if (uovoCotto) return;
    // Cooking advances while RompiUovo is still bringing the egg in. velocitaCottura has to leave
    // more than that routine's 1.6 s, because its last steps free the egg's body and switch
    // scriptOssa on, the reverse of what UovoCotto sets.
    cotturaUovo = std::clamp(cotturaUovo + dt * velocitaCottura, 0.0f, 1.0f);
    ImpostaCottura();
    if (cotturaUovo >= 1) UovoCotto();
}

void ControllerPadella::ImpostaCottura() {
    materialeAlbume->Set("_Cotto", cotturaUovo);
    materialeTuorlo->Set("_Cotto", cotturaUovo);
}

void ControllerPadella::PadellaImburrata() {
    Log::Info("Padella imburrata");
    padellaImburrata = true;
    const float y = meshPanetto->LocalScale().y;
    // Height is kept while x and z shrink to nothing. The callback holds a handle and tests it, as
    // the butter may be gone by then.
    MirvoTween::Scala(meshPanetto, Vec3(0, y, 0), 1).SetOnComplete([blocco = panetto] {
        if (blocco) blocco->SetActive(false);
    });
    Run(RompiUovo());
}

Routine ControllerPadella::RompiUovo() {
    MirvoTween::Muovi(uovoGuscio, posizioneFinaleGuscioUovo->Position(), 1)
        .SetFrom(posizioneInizialeGuscioUovo->Position())
        .SetCurva(CurvaAnimazione::BackOut());
    co_await RealSeconds(1);

    uovoIntero->SetActive(false);
    uovoGuscioSu->SetActive(true);
    uovoGuscioGiu->SetActive(true);
    Play(suonoUovoRotto, 1, 0, 1);
    MirvoTween::MuoviY(uovoGuscioSu, 5, 1)
        .SetFrom(0.0f)
        .SetLocalCoordinate()
        .SetCurva(CurvaAnimazione::Logaritmica());
    MirvoTween::MuoviY(uovoGuscioGiu, -5, 1)
        .SetFrom(0.0f)
        .SetLocalCoordinate()
        .SetCurva(CurvaAnimazione::Logaritmica());
    uovoMolle->SetPosition(uovoGuscio->Position());
    uovoMolle->SetActive(true);
    MirvoTween::Muovi(uovoMolle, posizioneUovoInPadella->Position(), 0.5f)
        .SetCurva(CurvaAnimazione::Esponenziale());
    MirvoTween::Scala(uovoMolle, 1, 0.5f);
    co_await RealSeconds(0.6f);

    particelleUovo->Play();
    // The body stays kinematic until the 0.5 s drop and growth are over, so that physics does not
    // pull against the tweens.
    uovoMolle->Get<Body>()->SetKinematic(false);
    suonoSfrigolio->volume = 1;
    suonoSfrigolio->pitch = 1.1f;
    scriptOssa->SetEnabled(true);
}

void ControllerPadella::UovoCotto() {
    Play(suonoCompletato, 1, 0, 1);
    // Makes OnFrame return early from now on, so this runs once per cycle.
    uovoCotto = true;
    uovoMolle->Get<Body>()->SetKinematic(true);
    scriptOssa->SetEnabled(false);
    Run(AlzaPadella());
}

Routine ControllerPadella::AlzaPadella() {
    co_await RealSeconds(0.8f);
    // The egg is slid out with the pan.
    uovoMolle->SetParent(perno);
    Play(suonoAlza, 1, 0.05f, 0.7f);
    MirvoTween::Ruota(perno, rotazionePernoAlzato->Rotation(), 0.3f)
        .SetCurva(CurvaAnimazione::Logaritmica());
    // Slightly longer than the 0.3 s turn, so Resetta swaps egg and butter with the pan fully
    // raised.
    co_await RealSeconds(0.31f);
    Resetta();
    Play(suonoAlza, 0.85f, 0.05f, 0.5f);
    MirvoTween::Ruota(perno, rotazionePernoIniziale, 0.3f).SetCurva(CurvaAnimazione::Logaritmica());
    co_await RealSeconds(0.3f);
}

// Puts everything back for a new round, and also sets up the first one from Inizializza. The mask,
// imburrato and tempoFermo are cleared together; a leftover imburrato could end the buttering at
// once.
void ControllerPadella::Resetta() {
    padellaImburrata = uovoCotto = false;
    uovoIntero->SetActive(true);
    uovoGuscioSu->SetActive(false);
    uovoGuscioGiu->SetActive(false);
    particelleUovo->Stop();
    suonoSfrigolio->volume = 0.5f;
    suonoSfrigolio->pitch = 1;

    scriptCheDisegna->Resetta();
    imburrato = 0;
    tempoFermo = 0;

    scriptOssa->SetEnabled(false);
    // Undoes the parenting to perno from AlzaPadella, and comes before the local rotation and
    // scale, which are relative to the parent.
    uovoMolle->SetParent(Owner());
    uovoMolle->SetActive(false);
    const Handle<Body> corpoUovo = uovoMolle->Get<Body>();
    corpoUovo->SetKinematic(true);
    corpoUovo->SetVelocity({});
    corpoUovo->SetSpin({});
    uovoMolle->SetLocalRotation({});
    // RompiUovo grows the egg from this 0 up to 1.
    uovoMolle->SetLocalScale(0);

    // A melt still running would go on shrinking the new butter, so it is stopped before the scale
    // is restored.
    MirvoTween::Cancella(meshPanetto);
    meshPanetto->SetLocalScale(1);
    panettoRigid->SetVelocity({});

    cotturaUovo = 0;
    ImpostaCottura();

    Vec3 posto = posizioneInizialePanetto->Position();
    const float yRiposo = posto.y;
    posto.y = quotaPanettoNuovo;
    panetto->SetPosition(posto);
    // It falls as it is put, and only then slides where it is pushed.
    panettoRigid->SetKinematic(true);
    MirvoTween::MuoviY(panetto, yRiposo, 0.3f)
        .SetFrom(quotaPanettoNuovo)
        .SetOnComplete([corpo = panettoRigid, suono = suonoPanetto] {
            if (!corpo) return;
            corpo->SetKinematic(false);
            Play(suono, 1, 0.1f, 0.8f);
        });
    InvokeNextFrame(*this, [blocco = panetto] {
        if (blocco) blocco->SetActive(true);
    });

    uovoGuscio->SetPosition(posizioneInizialeGuscioUovo->Position());
    uovoGuscioSu->SetLocalPosition({});
    uovoGuscioGiu->SetLocalPosition({});
}

// The first finger keeps the butter until it is finished, and others are ignored meanwhile. OnKeep
// is called at once so that voluto is set before OnFrame uses it.
void TrascinaPanetto::OnPress(Tocco& tocco) {
    if (dito && !dito->IsFinito()) return;
    dito = tocco.Ptr();
    OnKeep(tocco);
}

void TrascinaPanetto::OnKeep(Tocco& tocco) {
    if (dito != tocco) return;
    Vec3 verso = tocco.posizioneWorld - centro;
    verso.y = 0;
    const float lunghezza = Length(verso);
    // Beyond raggio the target is pulled back to the rim: with a radius of 3, an offset of 4 is
    // scaled by 0.75.
    if (lunghezza > raggio) verso *= raggio / lunghezza;
    voluto = centro + verso;
}

void TrascinaPanetto::OnRelease(Tocco& tocco) {
    if (dito == tocco) dito = nullptr;
}

void TrascinaPanetto::OnFrame() {
    if (!dito || !corpo || corpo->IsKinematic() || !corpo->Owner().IsActive()) return;
    // Speed grows with the distance left, so the butter slows as it nears the finger;
    // velocitaMassima caps it.
    Vec3 via = (voluto - corpo->Owner().Position()) * velocita;
    via.y = 0;
    const float lunghezza = Length(via);
    if (lunghezza > velocitaMassima) via *= velocitaMassima / lunghezza;
    // The vertical speed is the body's own, so dragging does not cancel falling.
    via.y = corpo->Velocity().y;
    corpo->SetVelocity(via);
}

}  // namespace Toys::Padella
