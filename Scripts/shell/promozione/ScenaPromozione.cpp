// The three places that show the maker's other apps: a shelf, a popup and an overlay.
#include "MirvoFramework/widgets/ScrollViewAutoHide.h"
#include "Scripts/shell/Configurazione.h"
#include "Scripts/shell/Schermate.h"
#include "Scripts/shell/hub/Scaffali.h"
#include "Scripts/shell/promozione/CrossPromotion.h"
#include "Scripts/shell/promozione/MoreGames.h"

namespace Shell {
namespace {

constexpr float larghezzaScheda = 460;
constexpr float bordoScheda = 22;
// A 16:9 screen as wide as the card between its borders: (460 - 44) * 9 / 16 = 234.
constexpr float altezzaSchermo = (larghezzaScheda - 2 * bordoScheda) * 9 / 16;

// Builds the trailer screen used by both the popup and the cards. The image and the player go on
// the object before `VideoStreaming`, which looks for them there in `OnReset`; `ApplicaThumbnail`
// below already needs the image.
VideoStreaming& Schermo(Object& scheda, float sotto) {
    const UiLayout posto = UiLayout::Row(sotto, altezzaSchermo, bordoScheda);
    UiImage& schermo = Ui::AddImage(scheda, "Schermo", posto, nullptr);
    schermo.cornerRadius = 20;
    schermo.Owner().Add<VideoPlayer>().loops = true;
    VideoStreaming& video = schermo.Owner().Add<VideoStreaming>();
    // One mint pixel, spread over the whole image, serves any app whose own picture cannot be
    // loaded.
    video.thumbnail = Texture::Create(Image({1, 1}, Pixel::From(Palette::mint)));
    video.ApplicaThumbnail(nullptr);
    return video;
}

// The text may be empty here and set later from an app's name, whose length is not known, so it
// shrinks to stay within its box.
UiText& Titolo(Object& genitore, const UiLayout& posto, std::string testo, float corpo) {
    UiText& titolo = Ui::AddText(genitore, "Titolo", posto, std::move(testo), corpo, Palette::ink);
    titolo.shrinksToFit = true;
    return titolo;
}

// Builds the popup's window and connects it to the component that drives it. The title is empty
// and the screen plain until `MostraAppCrossPromotion` picks an app and fills in both.
CrossPromotion& Popup(Object& canvas) {
    const Finestra finestra(canvas, "Promozione", {larghezzaScheda, 490});
    Object& scheda = finestra.scheda;
    Ui::AddText(scheda, "Occhiello", UiLayout::Row(22, 34),
                Tradotto("You may also like", "Potrebbe piacerti"), 21,
                Palette::ink.WithAlpha(0.6f));

    CrossPromotion& promozione = canvas.Add<CrossPromotion>();
    promozione.listaGiochi = Configurazione::Corrente().listaGiochi;
    promozione.interfaccia = finestra.radice;
    // The screen starts at 66 and is 234 high, so it ends at 300, 18 above the title's row.
    // `onStart` keeps its default here, so the trailer starts when its object is enabled.
    promozione.video = Schermo(scheda, 66);
    promozione.scrittaNomeGioco = Scritta(Titolo(scheda, UiLayout::Row(318, 52, 30), {}, 34));

    // Centres at -105 and 105 with a width of 194 leave 16 between the two buttons.
    const auto posto = [](float x) { return UiLayout::At(UiAnchor::bottom, {x, 64}, {194, 62}); };
    BottoneConScritta(scheda, "NonMiInteressa", posto(-105),
                      Tradotto("Not for me", "Non mi interessa"), Palette::linen)
        .onClick.Bind(promozione, &CrossPromotion::BottoneNonMiInteressaPremuto);
    BottoneConScritta(scheda, "GuardaApp", posto(105), Tradotto("Take a look", "Guarda"),
                      Palette::coral, Palette::white)
        .onClick.Bind(promozione, &CrossPromotion::BottoneGuardaAppPremuto);
    return promozione;
}

void ScaffalePromozione(Object& parete, Controller& controller) {
    Object& ripiano = Mensola(parete, passoScaffali);
    UiButton& altri = Quadretto(ripiano, "AltriGiochi", Tradotto("More games", "Altri giochi"),
                                Texture::Load("altri-giochi.svg"));
    ConSuono(altri).onClick.Bind(controller, &Controller::MostraMoreGames);
    altri.Owner().Get<UiRect>()->SetAnchoredX(-60);

    const Configurazione& configurazione = Configurazione::Corrente();
    // Without a trailer link, `Pianta` gets the place at 60 that the trailer's button would take.
    if (configurazione.linkTrailer.empty()) return Pianta(ripiano, 60);
    UiButton& guarda = Quadretto(ripiano, "Trailer", "Trailer", Texture::Load("trailer.svg"));
    Trailer& trailer = guarda.Owner().Add<Trailer>();
    trailer.linkYoutube = configurazione.linkTrailer;
    // The fallback is settled here because `Trailer::ApriUrl` picks between its two links without
    // checking whether one is empty.
    trailer.linkForChina = configurazione.linkTrailerCina.empty() ? configurazione.linkTrailer
                                                                  : configurazione.linkTrailerCina;
    ConSuono(guarda).onClick.Bind(trailer, &Trailer::ApriUrl);
    guarda.Owner().Get<UiRect>()->SetAnchoredX(60);
}

// Builds the card that `MoreGames::OnStart` clones for each app and then switches off. Its pivot
// is at the top, so its anchored position of -16 is that of its top edge, and the clones are laid
// out from that position and from its height.
Object& ModelloScheda(Object& contenuto) {
    // 22 + 234 + 92 = 348; with the gap of 30 that the overlay sets, cards follow each other every
    // 378 units.
    constexpr float altezza = bordoScheda + altezzaSchermo + 92;
    const UiLayout posto = UiLayout::At(UiAnchor::top, {0, -16}, {larghezzaScheda, altezza});
    UiImage& carta =
        Ui::AddPanel(contenuto, "Scheda", posto.WithPivot(UiAnchor::top), Palette::white, 36);
    carta.shadow = {Palette::night.WithAlpha(0.2f), {0, -6}, 14};
    Object& oggetto = carta.Owner();

    SchedaMoreGames& scheda = oggetto.Add<SchedaMoreGames>();
    scheda.videoStreaming = Schermo(oggetto, bordoScheda);
    // A clone must not start by itself: `MoreGames::OnFrame` starts its trailer once the card
    // comes into view.
    scheda.videoStreaming->onStart = false;
    scheda.videoPlayer = scheda.videoStreaming->videoPlayer;
    scheda.scrittaTitolo =
        Titolo(oggetto, UiLayout::At(UiAnchor::bottomLeft, {160, 48}, {260, 60}), {}, 28);
    scheda.scrittaTitolo->alignment = UiAnchor::left;
    // The links stay empty on the template; `SchedaMoreGames::Inizializza` writes each app's own
    // before the button is of use.
    scheda.scriptLinkUrl = oggetto.Add<ApriLinkUrl>();
    BottoneConScritta(oggetto, "Scarica", UiLayout::At(UiAnchor::bottomRight, {-90, 48}, {136, 52}),
                      Tradotto("Get it", "Scarica"), Palette::coral, Palette::white)
        .onClick.Bind(scheda.scriptLinkUrl, &ApriLinkUrl::ApriLink);
    return oggetto;
}

// Builds the overlay under the root that `ChiudiMoreGames` later destroys. Whatever `OnStart`
// reads, such as the apps, the gap, the container and the template, has to be assigned here.
void CostruisciMoreGames(Object& radice) {
    constexpr float altezzaTestata = 116;
    MoreGames& moreGames = radice.Add<MoreGames>();
    moreGames.listaGiochi = Configurazione::Corrente().listaGiochi;
    moreGames.gapTraSchede = 30;

    Object& area = AreaSicura(radice, "AltriGiochi", Ordine::pannelli + 1);
    Object& canvas = *area.Parent();
    // The backdrop hangs from the canvas rather than the safe area, so it can reach the screen's
    // edges. It is added after the safe area and therefore moved to the first place, behind the
    // list.
    Ui::AddPanel(canvas, "Fondo", UiLayout::Fill(), Palette::mint).Owner().SetSiblingIndex(0);
    moreGames.transizione = ConDissolvenza(canvas, 0.25f, 0.2f);
    moreGames.transizione->onEnable = true;
    // `isComparendo` starts out true and only `Comparso` clears it, so without this binding the
    // overlay would refuse to close.
    moreGames.transizione->animazioneEntrata.eventoAnimazioneFinita.Bind(moreGames,
                                                                         &MoreGames::Comparso);

    Titolo(area, UiLayout::Row(34, 56, 110), Tradotto("More games", "Altri giochi"), 40);
    // The button's centre, 62 down, is also the middle of the title's row: 34 + 56 / 2.
    ConSuono(AddIconButton(area, "close", {UiAnchor::topRight, {-66, -62}}, {.size = 56}))
        .onClick.Bind(moreGames, &MoreGames::ChiudiMoreGames);

    ScrollView& vista = Ui::AddScrollView(area, "Vista", UiLayout::Fill(), 0);
    // Keeps the list below the header, whose title ends at 34 + 56 = 90, with 26 to spare.
    vista.Owner().Get<UiRect>()->SetOffsetMax({0, -altezzaTestata});
    ScrollViewAutoHide& barra = vista.Owner().Add<ScrollViewAutoHide>();
    barra.scrollRect = vista;
    barra.scrollBar = Ui::AddScrollBar(vista, Palette::ink.WithAlpha(0.35f)).Owner().Get<UiRect>();
    moreGames.contenutoScrollRect = vista.content;
    moreGames.containerSchede = vista.content->Owner();
    // The template shares its parent with the future clones, so its anchored position means the
    // same for them.
    moreGames.prefabScheda = ModelloScheda(vista.content->Owner());

    // A card is placed by its top edge, and plays while half of its screen is in view.
    const auto limite = [&](const char* nome, Vec2 lato) -> Object& {
        // The middle of a card's screen lies 22 + 234 / 2 = 139 below its top edge. With both
        // limits raised by 139, comparing the top edge with them amounts to comparing the middle
        // of the screen with the view's edges.
        const UiLayout posto = UiLayout::At(lato, {0, bordoScheda + altezzaSchermo / 2}, {});
        return Ui::AddRect(vista.Owner(), nome, posto).Owner();
    };
    moreGames.limiteVideoAlto = limite("LimiteAlto", UiAnchor::top);
    moreGames.limiteVideoBasso = limite("LimiteBasso", UiAnchor::bottom);
}

// Ties the builder to the name that `MoreGames::Istanzia` asks for.
const Resource risorsa(MoreGames::risorsa, CostruisciMoreGames);

}  // namespace

// With the promotion switched off, this returns before it touches `controller.crossPromotion`, so
// code that uses that handle has to allow for its being unset.
void CostruisciPromozione(Object& parete, Controller& controller) {
    if (!controller.impostazioniBuild.crossPromotionAttiva) return;
    controller.crossPromotion =
        Popup(Ui::AddCanvas(*controller.menu, "Promozioni", Ordine::pannelli).Owner());
    // The store build makes no room for the shelf.
    if (!controller.IsBuildStorvia()) ScaffalePromozione(parete, controller);
}

}  // namespace Shell
