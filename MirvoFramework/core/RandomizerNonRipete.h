#pragma once

#include <vector>

namespace MirvoFramework {

/// Draws every whole number of a range once before any comes again, and never the same one twice
/// running unless no other is left.
class RandomizerNonRipete {
public:
    /// `massimo` is excluded, and must be above `minimo`.
    explicit RandomizerNonRipete(int minimo = 0, int massimo = 1) {
        AggiornaLimiti(minimo, massimo);
    }

    /// Begins a cycle over a new range; the count and the last value stay.
    void AggiornaLimiti(int nuovoMinimo, int nuovoMassimo);
    int Estrai();
    /// Keeps a value out of this cycle; `indice` counts from `minimo`.
    void SetNumeroComeGiaEstratto(int indice);
    void ResettaNumeriEstratti();

    int GetUltimoNumeroEstratto() const { return ultimoNumeroEstratto; }
    int GetNumeroEstrazioniEffettuate() const { return numeroEstrazioniEffettuate; }
    bool HaEstrattoTuttiAlmenoUnaVolta() const { return haEstrattoTuttiAlmenoUnaVolta; }

private:
    int minimo = 0;
    std::vector<bool> listaNumeriEstratti;
    int ultimoNumeroEstratto = 0;
    int numeroEstrazioniEffettuate = 0;
    bool haEstrattoTuttiAlmenoUnaVolta = false;
};

}  // namespace MirvoFramework
