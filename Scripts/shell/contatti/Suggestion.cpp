/*
 * Posts the text to the host's form and shows the outcome on the panel. A press starts one
 * routine, which locks the field, shrinks the button and waits for the reply; then it either gives
 * thanks and closes, or hands the form back.
 */
#include "Scripts/shell/contatti/Suggestion.h"

#include "Engine/animation/Animate.h"
#include "Engine/platform/Log.h"
#include "Engine/platform/Web.h"
#include "Engine/ui/Utf8.h"
#include "Scripts/shell/Pannelli.h"

namespace Shell {

void Suggestion::SendCoroutine() {
    // Measured as UTF-8, so a lone "è", two bytes long, is still too short.
    if (Utf8::Length(textField->Text()) > 1 && !invio.IsRunning()) invio = Run(Send());
}

void Suggestion::OnEnable() {
    textField->SetText({});
    BloccaTesto(false);
    // A running animation would go on changing the scale that is set next.
    Animate::Stop(pulsanteInvia);
    pulsanteInvia->SetLocalScale(1);
    avvisoNonInviato->SetActive(false);
}

Routine Suggestion::Send() {
    BloccaTesto(true);
    avvisoNonInviato->SetActive(false);
    Animate::Stop(pulsanteInvia);
    Animate::Scale(pulsanteInvia, 0.0f, 0.5f).With(Ease::SineIn);

    // Stands if there is no host, so both kinds of failure take the same branch below.
    std::string errore = "no host is set";
    if (!host.empty()) {
        const Web::Form modulo{{"Suggestion", textField->Text()}};
        const std::string url = host + (host.ends_with('/') ? "" : "/") + percorsoModulo;
        const Web::Request richiesta = Web::Post(url, modulo);
        co_await richiesta.Finished();
        errore = richiesta.Error();
    }

    if (errore.empty()) {
        textField->SetText("THANK YOU!");
        co_await Seconds(1);
        container->SetActive(false);
    } else {
        Log::Warning("The suggestion was not sent: {}", errore);
        // The text stays in the field, ready for another try.
        BloccaTesto(false);
        Appari(avvisoNonInviato);
        Animate::Stop(pulsanteInvia);
        Animate::Scale(pulsanteInvia, 1.0f, 0.25f).With(Ease::BackOut);
    }
}

void Suggestion::BloccaTesto(bool bloccato) {
    textField->interactable = !bloccato;
    textField->SetFocus(!bloccato);
}

}  // namespace Shell
