#pragma once

#include <span>

#include "Engine/render/ParticleSystem.h"

namespace Toys::Lucciole {

using namespace Engine;

class SoundFirefliesController;

/// One cell of the honeycomb. Touched, it flashes and lights the two rings of cells around it.
class SoundFirefly : public Component {
public:
    /// Its flash when touched, when lit by a neighbour, and when lit from two cells away.
    Handle<ParticleSystem> particelle, particelle_1, particelle_2;
    /// The glow that swells at each flash; it rests at scale 0.5.
    Handle<Object> cerchio;

    /// Column and row.
    Int2 posizione{0};
    /// Its own ripple is still spreading, and nothing can light it again.
    bool isSuonandoDirettamente = false;

    void Inizializza(SoundFirefliesController& campo, int colonna, int riga);
    void OnEnter();
    /// Tints the flashes of the rings: the first pale, the second full.
    void Colora(Color colore);
    /// Flashes as part of another's ring 1 or 2.
    void EsplodiCatena(int anello);
    Routine EsplodiDirettamente();

private:
    void Lampeggia(ParticleSystem& lampo);

    Handle<SoundFirefliesController> controller;
};

namespace SoundFireflyExtensionMethod {
void EsplodiCatena(std::span<const Handle<SoundFirefly>> lucciole, int anello);
}

}  // namespace Toys::Lucciole
