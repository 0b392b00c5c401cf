/*
 * Gives a burst a random colour pair and a pitch between about 0.9 and 1.1 each time its object is
 * enabled.
 */
#include "Scripts/toys/music/fuochi/FuocoArtificiale.h"

#include "Engine/math/Random.h"

namespace Toys::Fuochi {

void FuocoArtificiale::OnEnable() {
    const CoppiaColore& coppia = colori.at(Random().Range(0, static_cast<int>(colori.size())));
    particella->startColor = coppia.coloreA;
    particella->otherStartColor = coppia.coloreB;
    suono->pitch = 1 + Random().Range(-0.1f, 0.1f);
    suono->Play();
}

}  // namespace Toys::Fuochi
