// Random picks, numbers and points, all from the generator that play draws from.
#pragma once

#include <iterator>
#include <span>
#include <vector>

#include "Engine/math/Curve.h"
#include "Engine/math/Random.h"
#include "MirvoFramework/core/Geometria.h"

namespace MirvoFramework {

using Engine::Random;

/// One item of a vector, array or span; a default value when there is none.
template <class Lista>
auto RandomElemento(const Lista& lista) -> std::iter_value_t<decltype(std::begin(lista))> {
    const int numero = std::ssize(lista);
    if (numero == 0) return {};
    return lista[numero == 1 ? 0 : Random().Range(0, numero)];
}
template <class Lista>
auto ElementoCasuale(const Lista& lista) {
    return RandomElemento(lista);
}

/// Shuffles in place.
template <class Lista>
void Mischia(Lista& lista) {
    const int numero = std::ssize(lista);
    const auto inizio = std::begin(lista);
    for (int i = 0; i < numero - 1; ++i)
        std::iter_swap(inizio + i, inizio + Random().Range(i, numero));
}

/// Picks among `numeroValori` by weight, and rewrites the weights as fractions of 1. A first weight
/// above 1 marks them all as percentages.
int IndiceCasuale(int numeroValori, std::span<float> percentuali);
/// There must be at least one value.
template <class Lista>
auto ValoreCasuale(const Lista& valoriPossibili, std::span<float> percentuali) {
    return valoriPossibili[IndiceCasuale(std::ssize(valoriPossibili), percentuali)];
}

/// From x to y, both included.
inline float Random(Vec2 intervallo) {
    return Random().Range(intervallo.x, intervallo.y);
}
/// From x to y, which is excluded.
inline int RandomIntero(Int2 intervallo) {
    return Random().Range(intervallo.x, intervallo.y);
}
/// The curve maps an even draw in 0..1 to a fraction of the range.
float RandomCurva(float minimo, float massimo, const Curve& curvaDistribuzione);
/// `massimo` is excluded. Gives `minimo` when the attempts run out.
int RandomEscludiNumero(int minimo, int massimo, int numeroDaEscludere, int tentativiMassimi = 100);

inline Vec3 RandomInsideBox(const Box& box) {
    return box.Random();
}
Vec3 RandomInsideBox(float xMinima, float xMassima, float yMinima, float yMassima,
                     float zMinima = 0, float zMassima = 0);
Vec3 RandomInsideBox(Vec3 verticeUno, Vec3 verticeDue);
Vec3 RandomInsideSphere(const Sfera& sfera);
Vec3 RandomInsideSphere(Vec3 origineSfera, float raggioSfera);
Vec3 RandomOnSphere(const Sfera& sfera);
Vec3 RandomOnSphere(Vec3 origineSfera, float raggioSfera);

/// A point further than `raggio` from every obstacle; zero, with a warning, if none is found.
Vec3 RandomInsideBox(std::span<const Vec3> posizioniDaNonIntersecare, float raggio, const Box& box,
                     int tentativiMassimi = 100);
Vec3 RandomInsideBox(Vec3 posizioneDaNonIntersecare, float raggio, const Box& box,
                     int tentativiMassimi = 100);

/// Points at least `distanzaMinima` apart; fewer than asked for when there is no room.
std::vector<Vec3> RandomInsideBox(int numeroPosizioni, float distanzaMinima, const Box& box,
                                  int tentativiMassimi = 100);
std::vector<Vec3> RandomInsideSphere(int numeroPosizioni, float distanzaMinima, const Sfera& sfera,
                                     int tentativiMassimi = 100);
std::vector<Vec3> RandomOnSphere(int numeroPosizioni, float distanzaMinima, const Sfera& sfera,
                                 int tentativiMassimi = 100);

}  // namespace MirvoFramework
