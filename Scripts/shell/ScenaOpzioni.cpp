// The options button in the top right corner, and the strip that hangs down from it.
#include "Scripts/shell/BarraOpzioni.h"
#include "Scripts/shell/Pannelli.h"
#include "Scripts/shell/Schermate.h"

namespace Shell {
namespace {

constexpr float diametro = 54;
constexpr Vec2 angolo{-43, -43};
/// Close and home come first, above the icons.
constexpr int postiFissi = 2;

// One row of the table below: the kind of icon, its drawing, and the method of the bar that a
// press calls. Icona binds that method to the actual bar.
struct Voce {
    TipoIconaBarraOpzioni tipo;
    const char* disegno;
    void (BarraOpzioni::*azione)();
};

// Sharing is last, so that a build without it only has to shorten the strip.
constexpr Voce voci[] = {
    {TipoIconaBarraOpzioni::Suono, "sound-on", &BarraOpzioni::BottoneSuonoPremuto},
    {TipoIconaBarraOpzioni::Vibrazione, "vibration-on", &BarraOpzioni::BottoneVibrazionePremuto},
    {TipoIconaBarraOpzioni::VisualizzatoreTocchi, "touch",
     &BarraOpzioni::BottoneVisualizzatoreToccoPremuto},
    {TipoIconaBarraOpzioni::Share, "share", &BarraOpzioni::BottoneSharePremuto}};

/// A bare icon at the given place down the strip; its picture is its only child.
Object& Icona(Object& genitore, BarraOpzioni& barra, int posto, const char* disegno,
              void (BarraOpzioni::*azione)(), Color colore = Palette::ink) {
    const float passo = BarraOpzioni::passoIcone;
    // Places are counted down from the centre of the opening button, so place 3 lies three steps
    // below it. A cell is exactly one step high, which makes neighbours touch without overlapping.
    const UiLayout casella = UiLayout::Centred({diametro + 10, passo}, {0, -passo * posto});
    Object& icona = Ui::AddPanel(genitore, disegno, casella, Colors::clear).Owner();
    UiButton& bottone = icona.Add<UiButton>();
    bottone.face =
        Ui::AddImage(icona, "Disegno", UiLayout::Centred(Vec2(28)), Icon(disegno), colore).Owner();
    bottone.pressedScale = 0.78f;
    bottone.onClick.Bind(barra, azione);
    ConSuono(bottone);
    return icona;
}

void Striscia(Object& perno, BarraOpzioni& barra) {
    // The last icon is at place 2 + 4 - 1 = 5. With its top edge 27 above the centre of place 0,
    // the strip ends 31 below the centre of place 5, 4 more than at the top. A new entry in the
    // table lengthens it by one step.
    const float lunghezza =
        diametro + 4 + BarraOpzioni::passoIcone * (postiFissi + std::size(voci) - 1);
    const UiLayout posto =
        UiLayout::Centred({diametro, lunghezza}, {0, diametro / 2}).WithPivot(UiAnchor::top);
    UiImage& sfondo = Ui::AddDisc(perno, "Striscia", posto, Palette::white);
    sfondo.shadow = {Palette::ink.WithAlpha(0.26f), {1, -4}, 10};
    sfondo.Owner().SetActive(false);
    barra.sfondoBarraOpzioni = sfondo.Frame();
    barra.sfondoBarraOpzioniImage = sfondo;
}

void Icone(Object& perno, BarraOpzioni& barra) {
    // Close and home share a parent, so that one transition and one activation serve both.
    Object& fisse = Ui::AddRect(perno, "ChiudiEHome").Owner();
    Icona(fisse, barra, 0, "close", &BarraOpzioni::BottoneChiudiOpzioniPremuto);
    Icona(fisse, barra, 1, "home", &BarraOpzioni::BottoneHomePremuto, Palette::coral);
    barra.iconaChiudi = ConScatto(fisse.SetActive(false));

    // The count goes on after the fixed places. It advances inside the delay's expression at the
    // end of the loop, so dropping that line would pile all the icons on one place. The delays run
    // from 0.024 seconds for place 2 to 0.06 for place 5.
    int posto = postiFissi;
    for (const Voce& voce : voci) {
        Object& oggetto = Icona(perno, barra, posto, voce.disegno, voce.azione).SetActive(false);
        IconaBarraOpzioni& icona = oggetto.Add<IconaBarraOpzioni>();
        icona.tipoIcona = voce.tipo;
        // This relies on Icona adding the picture as the first child.
        icona.sprite = oggetto.Child(0)->Get<UiImage>();
        // ConScatto replaces the whole set of parameters, so the delay has to be set after it.
        icona.transizione = ConScatto(oggetto);
        // Each waits for the strip to reach it.
        icona.transizione->animazioneEntrata.scala.parametri.delay = 0.012f * posto++;
        barra.listaIcone.emplace_back(icona);
    }
}

}  // namespace

void CostruisciOpzioni(Object& scena, Controller& controller) {
    Object& area = AreaSicura(scena, "Opzioni", Ordine::opzioni);
    Object& perno =
        Ui::AddRect(area, "Barra", UiLayout::At(UiAnchor::topRight, angolo, Vec2(diametro)))
            .Owner();
    BarraOpzioni& barra = perno.Add<BarraOpzioni>();
    barra.coloreIconaAccesa = Palette::ink;
    barra.coloreIconaSpenta = Palette::ink.WithAlpha(0.24f);

    // The strip and all its icons start inactive, which leaves only the opening button to be seen
    // until the bar is opened.
    Striscia(perno, barra);
    Icone(perno, barra);
    UiButton& apri = AddIconButton(perno, "menu", {UiAnchor::centre}, {.size = diametro});
    apri.onClick.Bind(barra, &BarraOpzioni::BottoneOpzioniPremuto);
    barra.iconaOpzioni = ConScatto(ConSuono(apri).Owner());

    controller.barraOpzioni = barra;
    // The parent of the safe area is the canvas, so the whole layer is switched off and on through
    // this handle.
    controller.opzioni = area.Parent()->SetActive(false);
}

}  // namespace Shell
