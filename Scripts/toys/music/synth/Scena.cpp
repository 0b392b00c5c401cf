#include "Scripts/toys/Scena.h"

#include <array>

#include "Engine/render/Camera.h"
#include "Engine/ui/Ui.h"
#include "Engine/ui/UiGraphic.h"
#include "Scripts/toys/music/synth/Synth.h"

namespace Toys::Synth {
namespace {

constexpr Color notte = Color::Hex(0x0E1530), pannello = Color::Hex(0x141D40);
/// Warm at the low notes, cool at the high ones.
constexpr std::array<Color, Synth::colonne> colori{
    Color::Hex(0xFF5F7E), Color::Hex(0xFF8A4C), Color::Hex(0xFFC247), Color::Hex(0xB8E05A),
    Color::Hex(0x46D8A0), Color::Hex(0x3EC6F0), Color::Hex(0x7C8CFF), Color::Hex(0xC77DFF)};
/// Between two columns, and between them and the screen's edges, in canvas units.
constexpr float fessura = 10;
/// The band along the top that the options button takes, with a finger's gap below it, so that
/// every column can be played up to its top.
constexpr float sottoOpzioni = 90;
/// The voices' own note, which the third column plays: A below middle C.
constexpr int notaBase = 57;

void Telecamera(Object& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    camera.orthographic = true;
    camera.background = notte;
    camera.vignette = 0.3f;
}

/// The screen's whole width and its height below the options button, where the columns stand.
UiRect& Campo(Object& schermo) {
    return Ui::AddRect(
        schermo, "Campo",
        {{0, -fessura - sottoOpzioni}, {0, fessura}, {0, 0}, {1, 1}, UiAnchor::bottom});
}

/// One eighth of the field's width, from its foot up.
UiLayout Colonna(int indice, float altezza) {
    const float sinistra = static_cast<float>(indice) / Synth::colonne;
    const float destra = static_cast<float>(indice + 1) / Synth::colonne;
    return {{-fessura, altezza}, {}, {sinistra, 0}, {destra, 0}, UiAnchor::bottom};
}

/// A faint groove the height of the field, so that every column shows before it is played.
void Solco(Object& campo, int indice) {
    const Vec2 piede = Colonna(indice, 0).anchorMin, testa = Colonna(indice, 0).anchorMax;
    const UiLayout tutta{{-fessura, 0}, {}, piede, {testa.x, 1}, UiAnchor::centre};
    UiImage& solco = Ui::AddPanel(campo, "Solco", tutta, colori[indice].WithAlpha(0.06f), 16);
    UiImage& bordo =
        Ui::AddPanel(solco.Owner(), "Bordo", UiLayout::Fill(), colori[indice].WithAlpha(0.22f), 16);
    bordo.outline = 2;
    // A lamp at the foot of the groove, lit in the column's colour.
    UiImage& lampada =
        Ui::AddDisc(solco.Owner(), "Lampada", UiLayout::At(UiAnchor::bottom, {0, 26}, Vec2(14)),
                    colori[indice].WithAlpha(0.7f));
    lampada.shadow = {colori[indice].WithAlpha(0.5f), {}, 14};
}

/// Rises from the foot of its column and glows in its colour; a bright cap marks its top.
UiRect& Barra(Object& campo, int indice) {
    const Color colore = colori[indice];
    UiImage& barra = Ui::AddPanel(campo, "Barra", Colonna(indice, 0), colore.WithAlpha(0.92f), 16);
    barra.shadow = {colore.WithAlpha(0.7f), {}, 40};
    // A narrow gleam down its left side, as on lit glass.
    Ui::AddPanel(barra.Owner(), "Luce",
                 UiLayout{{8, -30}, {12, 0}, {0, 0}, {0, 1}, UiAnchor::centre},
                 Colors::white.WithAlpha(0.22f), UiImage::round);
    UiImage& cima = Ui::AddPanel(barra.Owner(), "Cima", UiLayout::Row(6, 8, 10),
                                 Colors::white.WithAlpha(0.85f), UiImage::round);
    cima.shadow = {colore, {}, 16};
    barra.Owner().SetActive(false);
    return *barra.Owner().Get<UiRect>();
}

void Costruisci(Object& root) {
    Telecamera(root);
    Object& schermo = Ui::AddCanvas(root, "Pannello").Owner();
    Ui::AddPanel(schermo, "Fondo", UiLayout::Fill(), pannello);

    auto& synth = root.Add<Synth>();
    synth.velocitaFadeOut = 1.2f;
    synth.velocitaFadeIn = 0.15f;
    synth.velocitaFadeOutRettangoli = 700;
    synth.velocitaFadeInRettangoli = 0.35f;
    synth.altezzaMinima = 16;
    synth.campo = Campo(schermo);
    const ClipPtr voce = Sounds::Pad(notaBase);
    for (int i = 0; i < Synth::colonne; ++i) {
        Solco(synth.campo->Owner(), i);
        synth.rettangoli.emplace_back(Barra(synth.campo->Owner(), i));
        synth.speaker.emplace_back(
            root.AddChild("Voce").Add<SoundSource>(SoundSource::Looping(voce)));
    }
}

const Giocattolo giocattolo(
    {.nome = "Synth", .titolo = "Synth", .titoloItaliano = "Sintetizzatore", .ordine = 320},
    Costruisci);

}  // namespace
}  // namespace Toys::Synth
