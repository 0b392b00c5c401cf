/*
 * Shows a bubble at a random offset from its home, and puts it back home when the vanishing
 * transition calls back.
 */
#include "Scripts/toys/physics/pellicola/BollaPellicola.h"

#include "Engine/math/Random.h"

namespace Toys::Pellicola {

void BollaPellicola::Inizializza() {
    posizioneIniziale = Owner().LocalPosition();
    inizializzata = true;
}

void BollaPellicola::Appari() {
    // Home is taken before the first offset, and then kept.
    if (!inizializzata) Inizializza();
    Owner().SetLocalPosition(posizioneIniziale + Random().InsideSphere() * Vec3(1, 1, 0));
    transizione->Appari();
    apparsa = true;
}

void BollaPellicola::Scompari() {
    transizione->Scompari([this] {
        apparsa = false;
        Owner().SetLocalPosition(posizioneIniziale);
    });
}

}  // namespace Toys::Pellicola
