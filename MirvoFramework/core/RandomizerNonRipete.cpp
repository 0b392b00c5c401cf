/*
 * One flag per number marks what this cycle has used up. `Estrai` picks among the unmarked
 * numbers, and marking the last one clears the flags at once, so there is always something to
 * draw.
 */
#include "MirvoFramework/core/RandomizerNonRipete.h"

#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Liste.h"

namespace MirvoFramework {

void RandomizerNonRipete::AggiornaLimiti(int nuovoMinimo, int nuovoMassimo) {
    minimo = nuovoMinimo;
    // At least one flag is kept, so a range from 5 to 5 still draws 5.
    listaNumeriEstratti.assign(std::max(nuovoMassimo - nuovoMinimo, 1), false);
}

int RandomizerNonRipete::Estrai() {
    std::vector<int> liberi;
    for (int i = 0; i < std::ssize(listaNumeriEstratti); ++i) {
        if (!listaNumeriEstratti[i]) liberi.push_back(minimo + i);
    }
    // Matters after a reset: if a cycle over 0, 1 and 2 ends on 2, the next draw takes 0 or 1. A
    // lone free number has to repeat.
    if (numeroEstrazioniEffettuate > 0 && liberi.size() > 1)
        std::erase(liberi, ultimoNumeroEstratto);

    ultimoNumeroEstratto = RandomElemento(liberi);
    ++numeroEstrazioniEffettuate;
    SetNumeroComeGiaEstratto(ultimoNumeroEstratto - minimo);
    return ultimoNumeroEstratto;
}

void RandomizerNonRipete::SetNumeroComeGiaEstratto(int indice) {
    // An index outside the range throws `std::out_of_range` before anything changes.
    listaNumeriEstratti.at(indice) = true;
    if (!IsTrue(listaNumeriEstratti)) return;
    ResettaNumeriEstratti();
    haEstrattoTuttiAlmenoUnaVolta = true;
}

void RandomizerNonRipete::ResettaNumeriEstratti() {
    listaNumeriEstratti.assign(listaNumeriEstratti.size(), false);
}

}  // namespace MirvoFramework
