/*
 * Runs the pizza toy as a chain of stages: a button's press changes the stage through
 * CambiaModalita, then a coroutine of timed waits plays out the change. OnFrame offers the first
 * button once the dough is spread; its press runs FineImpasto, which at its end shows the button
 * that leads to Inforna. From the press until the coroutine's last line canTap is false, and
 * PastaPizza::OnKeep reads it.
 */
#include "Scripts/toys/surface/pizza/ControllerPizza.h"

#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Pizza {

void ControllerPizza::OnStart() {
    // Both start poses are kept because Inforna ends by sliding the pizza and the camera back to
    // them.
    posizioneInizialeBloccoPizza = bloccoPizza->Position();
    posizioneCameraDefault = pernoCamera->Rotation();
    materialePizza->Set(proprietaCottura, 0.0f);
    scriptPastaPizza->Inizializza();
    After(Seconds(1), [this] { canTap = true; });
}

// The button follows the dough both ways, since bones can also be pulled back in. Comparing with
// its present state keeps Appari and Scompari from being called in every frame.
void ControllerPizza::OnFrame() {
    if (modalitaCorrente != Modalita::Impasta) return;
    const PastaPizza& pasta = *scriptPastaPizza;
    const bool stesa = pasta.stesuraPasta > pasta.sogliaStesuraPastaCorretta;
    if (stesa == bottoneFineImpasto->Owner().IsActiveSelf()) return;
    stesa ? bottoneFineImpasto->Appari() : bottoneFineImpasto->Scompari();
}

void ControllerPizza::InizializzaSplatMap(const RenderTexturePtr& splatmap) {
    materialePizza->Set("_Splatmap", splatmap);
}

// A button can still be hit while it shrinks away, so each one checks the stage.
void ControllerPizza::PremiBottoneFineImpasto() {
    if (modalitaCorrente == Modalita::Impasta) Run(FineImpasto());
}

void ControllerPizza::PremiBottoneFineCondimenti() {
    if (modalitaCorrente == Modalita::Condisci) Run(Inforna());
}

void ControllerPizza::PremiBottoneShare() {
    Shell::Controller::Instance()->Share();
}

void ControllerPizza::CambiaModalita(Modalita nuova, Transizione& bottonePremuto) {
    canTap = false;
    bottonePremuto.Scompari();
    modalitaCorrente = nuova;
    scriptPastaPizza->SetEnabled(false);
}

// With a slide of 0.7 seconds the button comes 1 + 1.1 + 0.1 + 0.9 = 3.1 seconds after the press.
// The pieces are let go once the bowls have had 0.4 seconds to stand still, and touch comes after
// that.
Routine ControllerPizza::FineImpasto() {
    CambiaModalita(Modalita::Condisci, *bottoneFineImpasto);
    triggerImpasto->SetActive(false);
    co_await Seconds(1);

    scriptCondimenti->EntraCondimenti();
    co_await Seconds(scriptCondimenti->velocitaEntrataCondimenti + 0.4f);
    scriptCondimenti->BloccaRigidbody(scriptCondimenti->rigidbodiesCondimenti, false);
    co_await Seconds(0.1f);
    triggerSugo->SetEnabled(true);
    triggerCondimenti->SetActive(true);
    co_await Seconds(0.9f);

    bottoneFineCondimento->Appari();
    canTap = true;
}

// The triggers go off first, so that nothing new is picked up while the bowls leave.
Routine ControllerPizza::Inforna() {
    CambiaModalita(Modalita::Inforna, *bottoneFineCondimento);
    triggerCondimenti->SetActive(false);
    triggerSugo->SetEnabled(false);
    co_await Seconds(1);

    scriptCondimenti->EsciCondimenti();
    co_await Seconds(scriptCondimenti->velocitaEntrataCondimenti + 0.4f);
    scriptCondimenti->BloccaRigidbody(scriptCondimenti->rigidbodiesCondimenti, true);
    Scivola(posizioneFinaleBloccoPizza->Position(), posizioneCameraInforna->Rotation(), 1);
    MirvoTween::Audio(suonoFuoco, 1, 1);
    co_await Seconds(1);

    particelleFumo->Play();
    // The tween and the wait below share tempoDiCottura, so the pizza starts back when the value
    // reaches 1.
    MirvoTween::Valore(Owner(), 0.0f, 1.0f, tempoDiCottura).SetOnUpdate([this](float cottura) {
        materialePizza->Set(proprietaCottura, cottura);
    });
    co_await Seconds(tempoDiCottura);

    Scivola(posizioneInizialeBloccoPizza, posizioneCameraDefault, 1.1f);
    co_await Seconds(1);
    MirvoTween::Audio(suonoFuoco, 0.3f, 1);
    bottoneShare->Appari();
    canTap = true;
}

void ControllerPizza::Scivola(Vec3 posizione, Quat visuale, float pitch) {
    Play(suonoSlide, pitch, 0, 0.7f);
    const Curve& dolce = CurvaAnimazione::Smooth();
    MirvoTween::Ruota(pernoCamera, visuale, velocitaMovimentoCamera).SetCurva(dolce);
    MirvoTween::Muovi(bloccoPizza, posizione, velocitaInfornata).SetCurva(dolce);
}

}  // namespace Toys::Pizza
