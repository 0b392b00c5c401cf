// The two ways to write to the maker: the suggestion panel and the support mail.
#include "Scripts/shell/Configurazione.h"
#include "Scripts/shell/Pannelli.h"
#include "Scripts/shell/Schermate.h"
#include "Scripts/shell/contatti/Assistenza.h"
#include "Scripts/shell/contatti/Suggestion.h"

namespace Shell {
namespace {

// Makes the sheet that the player writes on, a panel in the card with the field inside it, and
// returns the field for `Suggestion` to read and lock.
TextField& Foglio(Object& scheda) {
    Object& foglio =
        Ui::AddPanel(scheda, "Foglio", UiLayout::Row(204, 190, 30), Palette::linen, 22).Owner();
    TextField& campo = Ui::AddTextField(foglio, "Campo", UiLayout::Fill({16, 14}),
                                        Tradotto("Write it here…", "Scrivila qui…"), 23,
                                        Palette::ink, true);
    // Bounds the text that one send can post.
    campo.maxLength = 2000;
    campo.caret->color = Palette::coral;
    return campo;
}

// Builds the whole panel and returns its root, the object that is switched on to open it.
// `Suggestion` sits on that root, so its `OnEnable` clears the form at each opening.
Object& PannelloSuggerimenti(Object& canvas) {
    const Finestra finestra(canvas, "Suggerimento", {460, 540});
    Object& scheda = finestra.scheda;
    const UiLayout inCima = UiLayout::At(UiAnchor::top, {0, -68}, Vec2(80));
    Object& tondo = Ui::AddDisc(scheda, "Tondo", inCima, Palette::butter).Owner();
    Ui::AddImage(tondo, "Idea", UiLayout::Fill(Vec2(17)), Icon("idea"), Palette::ink);
    Ui::AddText(scheda, "Titolo", UiLayout::Row(116, 44, 24),
                Tradotto("Got an idea?", "Hai un'idea?"), 34, Palette::ink);
    Ui::AddText(scheda, "Testo", UiLayout::Row(158, 32, 24),
                Tradotto("Tell us which toy you'd like next.", "Dicci quale gioco vorresti."), 21,
                Palette::ink.WithAlpha(0.7f));
    finestra.Chiudi(ConSuono(AddIconButton(scheda, "close", {UiAnchor::topRight, {-46, -46}},
                                           {.face = Palette::linen, .size = 48})));

    Suggestion& suggestion = finestra.radice.Add<Suggestion>();
    suggestion.host = Configurazione::Corrente().host;
    // The root is also what `Suggestion` deactivates after its thanks, so the panel closes itself.
    suggestion.container = finestra.radice;
    suggestion.textField = Foglio(scheda);

    // Chosen once, as the panel is built. Without a host a send cannot succeed, so that text does
    // not invite another try.
    const std::string nonInviato =
        suggestion.host.empty()
            ? Tradotto("Not sent: this copy has no server.", "Non inviata: manca il server.")
            : Tradotto("Not sent. Please try again.", "Non inviata. Riprova.");
    // Begins inactive: `Suggestion` shows it after a failure, and hides it when a new send starts
    // or the panel is opened again.
    suggestion.avvisoNonInviato = Ui::AddText(scheda, "NonInviato", UiLayout::Row(402, 30, 24),
                                              nonInviato, 20, Palette::coral.Darker(0.2f))
                                      .Owner()
                                      .SetActive(false);
    ConDissolvenza(*suggestion.avvisoNonInviato, 0.15f, 0.15f);

    // The pill scales itself when it is pressed, so it shrinks away by a parent.
    const UiLayout inFondo = UiLayout::At(UiAnchor::bottom, {0, 68}, {220, 62});
    suggestion.pulsanteInvia = Ui::AddRect(scheda, "PulsanteInvia", inFondo).Owner();
    // Needs no disabled state, because `SendCoroutine` itself ignores a press on a text that is
    // too short or during a send.
    BottoneConScritta(*suggestion.pulsanteInvia, "Invia", UiLayout::Fill(),
                      Tradotto("Send", "Invia"), Palette::coral, Palette::white)
        .onClick.Bind(suggestion, &Suggestion::SendCoroutine);
    return finestra.radice;
}

}  // namespace

// Puts the two buttons in the header, 96 units to either side of its middle, and the suggestion
// panel on a canvas of its own. `controller.menu` must already be set, since that canvas hangs
// from it.
void CostruisciContatti(Object& intestazione, float y, Controller& controller) {
    Object& canvas = Ui::AddCanvas(*controller.menu, "Contatti", Ordine::pannelli).Owner();
    controller.suggestionObj = PannelloSuggerimenti(canvas);
    // The lambda copies the handle as it is bound, so `suggestionObj` has to be filled before
    // this.
    ConSuono(AddIconButton(intestazione, "idea", {UiAnchor::top, {-96, y}}, {.size = 56}))
        .onClick.Bind([pannello = controller.suggestionObj] { pannello->SetActive(true); });

    UiButton& posta = AddIconButton(intestazione, "mail", {UiAnchor::top, {96, y}}, {.size = 56});
    Assistenza& assistenza = posta.Owner().Add<Assistenza>();
    // An empty address is passed on as it is: the button still appears, and `Contatta` answers
    // with a notice.
    assistenza.parametriMail.mail = Configurazione::Corrente().emailSupporto;
    ConSuono(posta).onClick.Bind(assistenza, &Assistenza::Contatta);
}

}  // namespace Shell
