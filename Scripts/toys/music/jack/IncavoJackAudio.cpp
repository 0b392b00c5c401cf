/*
 * Gives a socket its colour and repaints its ring to match.
 */
#include "Scripts/toys/music/jack/IncavoJackAudio.h"

namespace Toys::Jack {

void IncavoJackAudio::Inizializza(ColoreCavetto nuovo) {
    colore = nuovo;
    mesh->materials = {controller->GetMaterialeColore(colore)};
}

}  // namespace Toys::Jack
