/*
 * Builds the sequin cloth: a Sequin component with its thresholds, colours and material, the cloth
 * itself through CostruisciTela, and a glow sprite in front of it. The component is set up before
 * the options are written, because they take its material and CostruisciTela is given the
 * component. The Giocattolo constant hands Costruisci over together with the toy's names and
 * order.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Scripts/toys/surface/paillettesreversibili/Sequin.h"

namespace Toys::PailletteReversibili {
namespace {

constexpr float raggio = raggioSequinTela;

void Costruisci(Object& root) {
    auto& tela = root.AddChild("Pennello").Add<Sequin>();
    // A stroke of about 30 units a second, near a screen's height.
    tela.sogliaY = 0.6f;
    tela.sogliaVibra = 0.2f;
    tela.coloriCausali = {Color::Hex(0xE0709A), Color::Hex(0x3FA7A4), Color::Hex(0x8D6BD8),
                          Color::Hex(0xE39A3B), Color::Hex(0x4E8FDB), Color::Hex(0x5DB57A)};
    // Silver behind every colour.
    tela.materialeSequin = MaterialeSequin(Palette::white, raggio, Axis::up, Color::Hex(0xDCDDE3));
    const OpzioniTela opzioni{
        .dimensioni = {21, 36},
        .zAlto = 2.5f,
        .zBasso = 2.9f,
        .raggioPennello = 1,
        .zTocco = -5,
        .rotazioneIniziale = Euler({-90, 0, 0}),
        .modello = ModelloSequin(raggio),
        .materiale = tela.materialeSequin,
    };
    tela.direzioneOrientatoInAlto = CostruisciTela(root, tela, opzioni);

    // This depth is also zRiflesso in Sequin.cpp, which OnFrame writes to the sheen; change both
    // together, or the sheen jumps on its first frame.
    Object& riflesso = root.AddChild("Riflesso", {0, 0, 2.45f});
    tela.riflessoSprite =
        riflesso.Add<SpriteRenderer>(Sprite{.texture = Pictures::Glow(), .size = {60, 26}});
    tela.riflesso = riflesso;
}

const Giocattolo giocattolo({.nome = "PailletteReversibili",
                             .titolo = "Flip sequins",
                             .titoloItaliano = "Paillettes reversibili",
                             .ordine = 1010},
                            Costruisci);

}  // namespace
}  // namespace Toys::PailletteReversibili
