/*
 * Watches the hidden score text each frame and, when it changes, splits it at the dash between the
 * two cards, shrinking a number too wide for its card.
 */
#include "Scripts/toys/physics/pingpong/Cartellini.h"

namespace Toys::PingPong {

void Cartellini::OnLateFrame() {
    if (punteggio->text == scritto) return;
    scritto = punteggio->text;
    const size_t trattino = scritto.find(" - ");
    Scrivi(*sud, scritto.substr(0, trattino));
    // Without a dash the whole text goes to the south card and the north one is emptied.
    Scrivi(*nord, trattino == std::string::npos ? "" : scritto.substr(trattino + 3));
}

void Cartellini::Scrivi(TextRenderer& carta, std::string numero) const {
    carta.text = std::move(numero);
    // Measured at one em, and without the card's own swell.
    carta.fontSize = 1;
    const float largo = carta.WorldBounds().Size().x / carta.Owner().WorldScale().x;
    // With 1.65 across, a number 1.1 wide at one em is set at 1.5 instead of 2; no width means
    // nothing to divide by.
    carta.fontSize = largo > 0 ? std::min(grandezza, larghezza / largo) : grandezza;
}

}  // namespace Toys::PingPong
