/*
 * Runs the ripple of a touched cell. OnEnter starts EsplodiDirettamente, which flashes the cell,
 * asks the controller for a note and then lights ring 1 after 0.2 s and ring 2 after 0.4 s. The
 * cells of the rings only flash: they play no note and start no ripple, so the light stops at two
 * cells.
 */
#include "Scripts/toys/music/lucciole/SoundFirefly.h"

#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/music/lucciole/SoundFirefliesController.h"

namespace Toys::Lucciole {
namespace {

/// Seconds that a ripple takes from one ring to the next.
constexpr float passoOnda = 0.2f;

}  // namespace

void SoundFirefly::Inizializza(SoundFirefliesController& campo, int colonna, int riga) {
    controller = campo;
    posizione = {colonna, riga};
}

void SoundFirefly::OnEnter() {
    // Comes before the check, so the camera follows even a touch that lights nothing.
    controller->Toccato(*this);
    if (!isSuonandoDirettamente) Run(EsplodiDirettamente());
}

// Needs no controller, so it also works on the model, which is tinted before it is copied.
void SoundFirefly::Colora(Color colore) {
    particelle_1->startColor = Mix(Colors::white, colore, 0.5f);
    particelle_2->startColor = colore;
}

Routine SoundFirefly::EsplodiDirettamente() {
    isSuonandoDirettamente = true;
    Lampeggia(*particelle);
    controller->Suona();
    for (int anello = 1; anello <= 2; ++anello) {
        co_await Seconds(passoOnda);
        SoundFireflyExtensionMethod::EsplodiCatena(controller->PrendiCerchio(*this, anello),
                                                   anello);
    }
    isSuonandoDirettamente = false;
}

void SoundFirefly::EsplodiCatena(int anello) {
    if (!isSuonandoDirettamente) Lampeggia(anello == 1 ? *particelle_1 : *particelle_2);
}

void SoundFirefly::Lampeggia(ParticleSystem& lampo) {
    // Read at the moment of the flash, so a note played while a ripple spreads changes the colour
    // of its later ring.
    Colora(controller->Colore());
    MirvoFramework::MirvoTween::Punch(cerchio, 2, 0.5f, 0.6f);
    lampo.Play();
}

void SoundFireflyExtensionMethod::EsplodiCatena(std::span<const Handle<SoundFirefly>> lucciole,
                                                int anello) {
    for (const Handle<SoundFirefly>& lucciola : lucciole)
        if (lucciola) lucciola->EsplodiCatena(anello);
}

}  // namespace Toys::Lucciole
