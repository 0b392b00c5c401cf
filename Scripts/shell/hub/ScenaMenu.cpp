// The hub: one long wall that scrolls. From the top it holds the news of the next toy, which is
// found by pulling down; the title; the toys; and the calm scenes, on a wall of their own colour.
#include <span>

#include "Engine/render/SpriteRenderer.h"
#include "Scripts/shell/Catalogo.h"
#include "Scripts/shell/Schermate.h"
#include "Scripts/shell/hub/ContatoreGiorni.h"
#include "Scripts/shell/hub/GestoreMenu.h"
#include "Scripts/shell/hub/Scaffali.h"

namespace Shell {
namespace {

using Giocattoli = std::span<const Giocattolo* const>;

constexpr Vec2 misuraCanvas{270, 480};
constexpr float altezzaIntestazione = 138;
constexpr float altezzaTitoloQuiet = 60;
constexpr float margineInFondo = 14;

/// A strip of the wall in which a unit is that of the shell's other screens.
Object& Fascia(Object& parete, std::string nome, float sotto, float altezza) {
    // At half scale, 540 units cover the canvas's width of 270, and `altezza` is doubled to match.
    // The pivot at the top keeps the upper edge at `sotto` when the strip is scaled.
    const UiLayout posto = UiLayout::At(UiAnchor::top, {0, -sotto}, {540, 2 * altezza});
    return Ui::AddRect(parete, std::move(nome), posto.WithPivot(UiAnchor::top))
        .Owner()
        .SetLocalScale(0.5f);
}

void Telecamera(Object& menu) {
    Camera& telecamera = menu.AddChild("Telecamera").Add<Camera>();
    // Only the interface's layer is drawn, so the plaster below has to be put on it as well.
    telecamera.layers = LayerBit(Layers::ui);
    telecamera.background = Palette::linen;
    telecamera.vignette = 0.08f;
    // A surface takes the vignette, which the bare background does not.
    menu.AddChild("Intonaco", {0, 0, 1})
        .SetLayer(Layers::ui)
        .Add<SpriteRenderer>(Sprite{.size = Vec2(20)}, Palette::linen,
                             Material::Unlit({}, {}, Blend::Opaque));
}

// Lays out the title strip, which begins one shelf down, under the news. Its measures are those of
// the other screens, as `Fascia` halves them.
void Intestazione(Object& parete, Controller& controller) {
    Object& fascia = Fascia(parete, "Intestazione", passoScaffali, altezzaIntestazione);
    const auto posto = [](Vec2 centro, Vec2 dimensione) {
        return UiLayout::At(UiAnchor::top, centro, dimensione);
    };
    Ui::AddImage(fascia, "Sassi", posto({-152, -84}, Vec2(108)), Disegno("sassi"));
    Ui::AddText(fascia, "Titolo", posto({56, -78}, {320, 84}), "Calmora", 70, Palette::ink);
    Ui::AddText(fascia, "Motto", posto({56, -126}, {320, 30}),
                Tradotto("small toys for slow moments", "piccoli giochi per rallentare"), 21,
                Palette::ink.WithAlpha(0.55f));

    UiButton& aCaso = AddIconButton(fascia, "dice", {UiAnchor::top, {0, -196}},
                                    {.face = Palette::coral, .icon = Palette::white, .size = 68});
    aCaso.onClick.Bind(controller, &Controller::RandomGame);
    ConSuono(aCaso);
    // The same height as the dice, so the three buttons stand in a line.
    CostruisciContatti(fascia, -196, controller);
}

// Fills the top row with a sign that holds the three blocks of `ContatoreGiorni`, and hands it
// their handles. They must all be set before its `OnStart`, which switches every one of them.
void NuovoGioco(Object& parete) {
    Object& ripiano = Mensola(parete, 0);
    Pianta(ripiano, 88);
    // The sign's foot is at 15 - 33 = -18, the height of the shelf's floor. Its right edge, at -26
    // + 82 = 56, just clears the plant, which begins at 88 - 28.5 = 59.5.
    UiImage& cartello = Ui::AddPanel(ripiano, "NuovoGioco", UiLayout::Centred({164, 66}, {-26, 15}),
                                     Palette::white, 12);
    cartello.shadow = {Color::Hex(0x3D2E1E, 0.3f), {4, -1}, 5};
    // The blocks lie on top of one another, since only one is active at a time.
    const auto blocco = [&](const char* nome, std::string testo) -> Object& {
        Object& oggetto = Ui::AddRect(cartello.Owner(), nome).Owner();
        Ui::AddText(oggetto, "Testo", UiLayout::At(UiAnchor::right, {-54, 0}, {92, 54}),
                    std::move(testo), 13, Palette::ink);
        return oggetto;
    };
    const auto regalo = [](Object& oggetto, Color colore) -> Object& {
        Ui::AddImage(oggetto, "Regalo", UiLayout::At(UiAnchor::left, {34, 0}, Vec2(40)),
                     Icon("gift"), colore);
        return oggetto;
    };

    // It sits on the sign and not in a block, so it never switches its own object off.
    ContatoreGiorni& contatore = cartello.Owner().Add<ContatoreGiorni>();
    contatore.UI_BloccoNotificaNewToy =
        regalo(blocco("Notifica", Tradotto("A new toy is on the shelves", "C'è un gioco nuovo")),
               Palette::sage);
    contatore.UI_BloccoNewToyIsComing = regalo(
        blocco("InArrivo", Tradotto("A new toy is on its way", "Un nuovo gioco è in arrivo")),
        Palette::coral);
    Object& conto = blocco("Conto", Tradotto("days to the next toy", "giorni al prossimo gioco"));
    // One digit on its tile. The tiles are 23 wide and their middles 26 apart, which leaves a gap
    // of 3.
    const auto cifra = [&](float x) -> UiText& {
        const UiLayout posto = UiLayout::At(UiAnchor::left, {x, 0}, {23, 36});
        Object& tessera = Ui::AddPanel(conto, "Tessera", posto, Palette::coral, 6).Owner();
        return Ui::AddText(tessera, "Cifra", UiLayout::Fill(), "0", 24, Palette::white);
    };
    contatore.UI_BloccoGiorniMancanti = conto;
    contatore.scrittaGiorniDecine = cifra(23);
    contatore.scrittaGiorniUnita = cifra(49);
}

/// Hangs shelves from the top of the wall down, and knows how far it has come.
struct Arredatore {
    Object& parete;
    Controller& controller;
    PoolingMenu& pooling;
    // The first free height, 130 + 138 = 268, just under the title strip.
    float sotto = passoScaffali + altezzaIntestazione;

    // Puts one toy on a shelf and binds it to open the scene of that name. Without an Italian
    // title the other one serves for both languages, and without an icon the null texture makes
    // `Quadretto` draw the app's mark.
    void Voce(Object& ripiano, const Giocattolo& gioco) const {
        const auto& [nome, titolo, italiano, ordine] = gioco.scheda;
        UiButton& bottone =
            Quadretto(ripiano, nome, Tradotto(titolo, italiano.empty() ? titolo : italiano),
                      gioco.icona.Exists() ? Texture::Load(gioco.icona) : nullptr);
        bottone.onClick.Bind(controller, &Controller::CreaScena, nome);
        ConSuono(bottone);
    }

    void Scaffali(Giocattoli giochi) {
        // Two toys to a shelf: five toys make three shelves and move `sotto` from 268 to 658.
        for (size_t i = 0; i < giochi.size(); i += 2, sotto += passoScaffali) {
            Object& ripiano = Mensola(parete, sotto);
            Voce(ripiano, *giochi[i]);
            if (i + 1 < giochi.size()) {
                Voce(ripiano, *giochi[i + 1]);
            } else {
                // Fills the gap, and is also the second child that `Scaffale` needs.
                Pianta(ripiano, 0);
            }
            // Added after both children, because `OnReset` finds them by place and only if there
            // are exactly two. The first then moves to -60 and the second to 60.
            ripiano.Add<Scaffale>().DueBottoni();
            // The number of shelves so far serves as the index, so it has to be read before this
            // one is listed. It runs on into the quiet corner, and the ornaments keep taking
            // turns.
            Soprammobile(*ripiano.Parent(), static_cast<int>(pooling.obj.size()));
            // The whole shelf is pooled, ornament included. It starts inactive and waits for the
            // first `Pooling`.
            pooling.obj.emplace_back(ripiano.Parent()->SetActive(false));
        }
    }

    // Paints the second wall, then hangs its shelves with `Scaffali`, from wherever the toys
    // ended.
    void AngoloQuiet(Giocattoli giochi) {
        // Long enough to reach the bottom of any window, however far the wall is pulled up.
        const float lunghezza = passoScaffali * giochi.size() + 2 * misuraCanvas.y;
        sotto += margineInFondo;
        Ui::AddPanel(parete, "PareteQuiet", UiLayout::Row(sotto, lunghezza), Palette::mint);
        // Six high and begun 3 above the join, so it covers the seam evenly.
        Ui::AddPanel(parete, "Cimasa", UiLayout::Row(sotto - 3, 6, -10), Palette::white).shadow = {
            Palette::ink.WithAlpha(0.3f), {0, -2}, 3};
        Ui::AddText(parete, "TitoloQuiet", UiLayout::Row(sotto + 8, 40),
                    Tradotto("Quiet corner", "Angolo della quiete"), 20, Palette::ink);
        sotto += altezzaTitoloQuiet;
        Scaffali(giochi);
    }
};

PoolingMenu& Pooling(Object& canvas) {
    // More than a hard flick covers between two checks.
    constexpr float margine = 1.5f * passoScaffali;
    // The limits belong to the canvas and not to the wall, so they stay still while the shelves
    // scroll past. They are 195 beyond its edges, and a shelf is judged by its middle: it wakes
    // 195 - 65 = 130 before its edge comes into view.
    PoolingMenu& pooling = canvas.Add<PoolingMenu>();
    pooling.su = Ui::AddRect(canvas, "Su", UiLayout::At(UiAnchor::top, {0, margine}, {})).Owner();
    pooling.giu =
        Ui::AddRect(canvas, "Giu", UiLayout::At(UiAnchor::bottom, {0, -margine}, {})).Owner();
    return pooling;
}

}  // namespace

// Builds the hub from the top down, then sizes the wall by how far the shelves have come and opens
// it on the title.
void CostruisciMenu(Object& scena, Controller& controller) {
    Object& menu = scena.AddChild("Menu");
    // Set first, as `CostruisciContatti` hangs its canvas from it while the title strip is built.
    controller.menu = menu;
    Telecamera(menu);
    Object& area = AreaSicura(menu, "Hub", Ordine::menu);
    // The canvas is on the parent of the area. All the measures of the wall depend on this size.
    area.Parent()->Get<Canvas>()->referenceSize = misuraCanvas;
    ScrollView& vista = Ui::AddScrollView(area, "Vista", UiLayout::Fill(), 0);
    vista.wheelStep = passoScaffali / 2;
    UiRect& contenuto = *vista.content;

    // The news goes on the content itself, beside "Scaffali", so that it stays in place when
    // `GestoreMenu` moves the title and the shelves.
    NuovoGioco(contenuto.Owner());
    CostruisciPromozione(contenuto.Owner(), controller);
    UiRect& parete = Ui::AddRect(contenuto.Owner(), "Scaffali", UiLayout::Row(0, 0));
    Intestazione(parete.Owner(), controller);

    const std::vector<const Giocattolo*> giochi = Catalogo::Giocattoli();
    // Splits the list at the first quiet toy, so the catalogue has to keep all the quiet ones at
    // the end: an ordinary toy after it would land in the quiet corner.
    const auto primoQuiet = std::ranges::find_if(giochi, &Giocattolo::IsQuiet);
    Arredatore arredatore{parete.Owner(), controller, Pooling(area)};
    arredatore.Scaffali({giochi.begin(), primoQuiet});
    if (primoQuiet != giochi.end()) arredatore.AngoloQuiet({primoQuiet, giochi.end()});

    // Even with few toys the wall is long enough to open on the title, on the tallest screen.
    const float altezza = std::max(arredatore.sotto + margineInFondo, passoScaffali + 640);
    // Scrolled by one shelf, which hides the news above the top edge.
    contenuto.SetExtraSize({0, altezza}).SetAnchoredY(passoScaffali);

    GestoreMenu& gestore = menu.Add<GestoreMenu>();
    gestore.controller = controller;
    // `rect` is the scrolled content and `containerScaffali` the part within it, so the manager
    // can shift the shelves and the scroll separately.
    gestore.rect = contenuto;
    gestore.containerScaffali = parete;
    controller.gestoreMenu = gestore;
}

}  // namespace Shell
