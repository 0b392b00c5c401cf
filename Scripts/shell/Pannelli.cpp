/*
 * Builds the shell's common pieces out of the engine's plain objects, images and texts, and
 * attaches the behaviour they share. The two transition helpers only configure a Transizione and
 * return it, so that a caller can go on adjusting it or set it to play on enabling. The window
 * combines both, fading its veil while its card grows. Buttons gather several click handlers, one
 * of which plays the sound.
 */
#include "Scripts/shell/Pannelli.h"

#include "Art/sounds/Sounds.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/StringaTradotta.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/shell/comportamenti/AreaSicura.h"

namespace Shell {

std::string Tradotto(std::string inglese, std::string italiano) {
    return StringaTradotta::Da(std::move(inglese), std::move(italiano)).GetStringaTradotta();
}

TexturePtr Disegno(std::string_view nome) {
    return Texture::Load(fmt::format("disegni/{}.svg", nome));
}

Object& AreaSicura(Object& genitore, std::string nome, int ordine) {
    Object& canvas = Ui::AddCanvas(genitore, std::move(nome), ordine).Owner();
    canvas.Add<CanvasHelper>();
    // CanvasHelper finds its child by this exact name, and without a match it leaves the anchors
    // alone.
    return Ui::AddRect(canvas, "SafeArea").Owner();
}

Transizione& ConDissolvenza(Object& oggetto, float entrata, float uscita) {
    oggetto.GetOrAdd<UiGroup>();
    // An object keeps a single Transizione: calling ConScatto on it as well would add scaling to
    // the same component.
    Transizione& transizione = oggetto.GetOrAdd<Transizione>();
    transizione.animazioneEntrata.OPACITA = true;
    transizione.animazioneEntrata.opacita.parametri.durata = entrata;
    transizione.animazioneUscita.OPACITA = true;
    transizione.animazioneUscita.opacita.parametri.durata = uscita;
    return transizione;
}

Transizione& ConScatto(Object& oggetto) {
    Transizione& transizione = oggetto.GetOrAdd<Transizione>();
    transizione.animazioneEntrata.SCALA = true;
    transizione.animazioneEntrata.scala.parametri = {0, 0.18f, CurvaAnimazione::BackOut()};
    transizione.animazioneUscita.SCALA = true;
    transizione.animazioneUscita.scala.parametri = {0, 0.1f, CurvaAnimazione::Esponenziale()};
    return transizione;
}

UiButton& ConSuono(UiButton& bottone) {
    bottone.onClick.Bind([suoni = Sounds::Tap()] { Play(suoni, 1, 0.04f, 0.7f); });
    return bottone;
}

UiButton& BottoneConScritta(Object& genitore, std::string nome, const UiLayout& posto,
                            std::string scritta, Color sfondo, Color inchiostro) {
    UiImage& pillola = Ui::AddDisc(genitore, std::move(nome), posto, sfondo);
    pillola.shadow = {sfondo.Darker(0.45f).WithAlpha(0.35f), {0, -3}, 5};
    Ui::AddText(pillola.Owner(), "Scritta", UiLayout::Fill({16, 4}), std::move(scritta), 24,
                inchiostro)
        .shrinksToFit = true;
    UiButton& bottone = Ui::MakeButton(pillola.Owner());
    bottone.pressedScale = 0.95f;
    return ConSuono(bottone);
}

// Members are initialised in the order of their declaration, so `radice` must stay declared before
// `scheda`, which is built inside it.
Finestra::Finestra(Object& canvas, std::string nome, Vec2 dimensione)
    : radice(Ui::AddPanel(canvas, std::move(nome), UiLayout::Fill(), Palette::night.WithAlpha(0.5f))
                 .Owner()),
      scheda(Ui::AddPanel(radice, "Scheda", UiLayout::Centred(dimensione), Palette::white, 36)
                 .Owner()) {
    scheda.Get<UiImage>()->shadow = {Palette::night.WithAlpha(0.35f), {0, -12}, 28};
    ConDissolvenza(radice, 0.2f, 0.15f).onEnable = true;
    Transizione& crescita = ConScatto(scheda);
    crescita.onEnable = true;
    // These lines change what ConScatto has just set, so they must follow it. The exit keeps the
    // timing it got there.
    crescita.animazioneEntrata.scala.scala = Vec3(0.9f);
    crescita.animazioneEntrata.scala.parametri.durata = 0.3f;
    radice.SetActive(false);
}

void Finestra::Chiudi(UiButton& bottone) const {
    // The click comes long after the builder's local Finestra is gone, so the handler captures its
    // own handle to the root, not `this`.
    bottone.onClick.Bind([finestra = Handle(radice)] { Scompari(*finestra); });
}

void Marchio(Object& genitore) {
    Ui::AddImage(genitore, "Sassi", UiLayout::Centred(Vec2(170), {0, 60}), Disegno("sassi"));
    Ui::AddText(genitore, "Nome", UiLayout::Centred({400, 64}, {0, -62}), "Calmora", 48,
                Palette::ink);
}

UiImage& Sipario(Object& canvas, std::string nome) {
    UiImage& fondo = Ui::AddPanel(canvas, std::move(nome), UiLayout::Fill(), Palette::linen);
    Marchio(fondo.Owner());
    return fondo;
}

void Avviso::OnEnable() {
    // The duration is read on each activation, so a change to it counts from the next showing.
    After(RealSeconds(durata), [this] { Scompari(Owner()); });
}

}  // namespace Shell
