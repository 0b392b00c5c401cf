// What the app says to the player of its own accord.
#include "Scripts/shell/Pannelli.h"
#include "Scripts/shell/Schermate.h"
#include "Scripts/shell/hub/BulletinBoard.h"

namespace Shell {
namespace {

constexpr Color inchiostroTenue = Palette::ink.WithAlpha(0.7f);

/// Returns the text; the toast is its parent.
UiText& Toast(Object& area, std::string nome, float altezza, std::string testo = {}) {
    const UiLayout posto = UiLayout::At(UiAnchor::bottom, {0, altezza}, {400, 62});
    UiImage& pillola = Ui::AddDisc(area, std::move(nome), posto, Palette::night);
    pillola.shadow = {Palette::night.WithAlpha(0.3f), {0, -5}, 14};
    // The pill lets touches through to whatever lies under it.
    pillola.takesPointers = false;
    // The toast is switched off before it gets its transition and its Avviso, so that the
    // countdown belongs to a later showing and not to its construction.
    Object& toast = pillola.Owner().SetActive(false);
    ConDissolvenza(toast, 0.15f, 0.3f).onEnable = true;
    toast.Add<Avviso>();
    UiText& scritta = Ui::AddText(toast, "Scritta", UiLayout::Fill({24, 4}), std::move(testo), 23,
                                  Palette::white);
    scritta.shrinksToFit = true;
    return scritta;
}

void Valutazione(Object& canvas, Controller& controller) {
    const Finestra finestra(canvas, "Valutazione", {440, 400});
    Object& scheda = finestra.scheda;
    for (int i = -2; i <= 2; ++i) {
        // The stars form an arc: the middle one sits at (0, -66) upright, while the leftmost, with
        // i at -2, sits at (-124, -86) and is turned by 18 degrees. The square makes both sides
        // drop equally.
        const Vec2 posto(62 * i, -66 - 5 * i * i);
        Ui::AddImage(scheda, "Stella", UiLayout::At(UiAnchor::top, posto, Vec2(58)),
                     Icon("star-full"), Mix(Palette::butter, Palette::apricot, 0.45f))
            .Owner()
            .SetLocalEuler({0, 0, -9.0f * i});
    }
    Ui::AddText(scheda, "Titolo", UiLayout::Row(130, 48, 24),
                Tradotto("Enjoying Calmora?", "Ti piace Calmora?"), 34, Palette::ink);
    Ui::AddText(scheda, "Testo", UiLayout::Row(182, 76, 40),
                Tradotto("A rating helps others find a quiet moment too.",
                         "Una recensione aiuta anche gli altri a trovare un po' di calma."),
                22, inchiostroTenue);

    // Centres at -98 and 98 with a width of 180 leave 16 units between the buttons and 32 on
    // either side of the 440 wide card.
    const auto posto = [](float x) { return UiLayout::At(UiAnchor::bottom, {x, 68}, {180, 62}); };
    UiButton& no = BottoneConScritta(scheda, "NonValutare", posto(-98),
                                     Tradotto("No, thanks", "No, grazie"), Palette::linen);
    UiButton& si = BottoneConScritta(scheda, "Valuta", posto(98), Tradotto("Rate it", "Valuta"),
                                     Palette::coral, Palette::white);
    // Handlers on one button add up: each of these already has its sound, and now gets the
    // controller's answer and then the closing of the window.
    no.onClick.Bind(controller, &Controller::NonValutare);
    si.onClick.Bind(controller, &Controller::Valuta);
    finestra.Chiudi(no);
    finestra.Chiudi(si);
    controller.ratePrompt = finestra.radice;
}

void NotaDiVersione(Object& canvas) {
    const Finestra finestra(canvas, "NotaDiVersione", {400, 410});
    Object& scheda = finestra.scheda;
    Ui::AddImage(scheda, "Sassi", UiLayout::At(UiAnchor::top, {0, -96}, Vec2(140)),
                 Disegno("sassi"));
    Ui::AddText(scheda, "Titolo", UiLayout::Row(178, 48, 24),
                Tradotto("Freshly updated", "Appena aggiornata"), 34, Palette::ink);
    finestra.Chiudi(
        BottoneConScritta(scheda, "ChiudiNota", UiLayout::At(UiAnchor::bottom, {0, 68}, {220, 62}),
                          Tradotto("Let's play", "Giochiamo"), Palette::coral, Palette::white));

    // The board goes on the canvas because the window itself starts inactive. It is handed the
    // window and a version text that is still empty.
    BulletinBoard& bacheca = canvas.Add<BulletinBoard>();
    bacheca.bulletin = finestra.radice;
    bacheca.versione =
        Ui::AddText(scheda, "Versione", UiLayout::Row(230, 40), {}, 26, inchiostroTenue);
}

}  // namespace

void CostruisciAvvisi(Object& scena, Controller& controller) {
    // The controller's menu is dereferenced here, so it must be set by now; `Costruisci` runs
    // CostruisciMenu first. Both windows hang from the menu and disappear with it, whereas the
    // toasts below hang from the scene and can show without it.
    Object& pannelli = Ui::AddCanvas(*controller.menu, "Pannelli", Ordine::pannelli).Owner();
    NotaDiVersione(pannelli);
    Valutazione(pannelli, controller);

    Object& area = AreaSicura(scena, "Avvisi", Ordine::avvisi);
    const std::string uscita =
        Tradotto("Press back again to leave", "Premi ancora indietro per uscire");
    // Toast returns the text, so its parent is what has to be activated. The heights of 90 and 166
    // leave 14 units between two pills 62 high, and both can show at once.
    controller.toastExit = Toast(area, "ToastExit", 90, uscita).Owner().Parent();
    controller.toast_scritta = Toast(area, "Toast", 166);
    controller.toast = controller.toast_scritta->Owner().Parent();
}

}  // namespace Shell
