// Helpers for sequences. A `Lista` is a vector, an array or a span.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "Engine/platform/Log.h"
#include "Engine/scene/Handle.h"

namespace MirvoFramework {

using namespace Engine;

/// False for a null pointer or an empty handle; a plain value is always present.
template <class T>
bool IsPresente(const T& elemento) {
    if constexpr (requires {
                      elemento == nullptr;
                      *elemento;
                  }) {
        return static_cast<bool>(elemento);
    } else {
        return true;
    }
}

template <class T>
void AggiungiAllArray(std::vector<T>& array, std::type_identity_t<T> elemento) {
    array.push_back(std::move(elemento));
}
/// The second is taken by value, so that an array may be joined to itself.
template <class T>
void ConcatenaArray(std::vector<T>& array, std::vector<T> arrayDaAggiungere) {
    std::move(arrayDaAggiungere.begin(), arrayDaAggiungere.end(), std::back_inserter(array));
}
template <class T>
void CopiaArray(const std::vector<T>& origine, std::vector<T>& destinazione) {
    destinazione = origine;
}
template <class T>
bool ComparaArray(const std::vector<T>& array1, const std::vector<T>& array2) {
    if (array1.size() != array2.size()) Log::Info("Gli array hanno lunghezza diversa!");
    return array1 == array2;
}
/// What is absent is never found.
template <class T>
bool Contains(const std::vector<T>& array, const std::type_identity_t<T>& elementoDaCercare) {
    return IsPresente(elementoDaCercare) &&
           std::find(array.begin(), array.end(), elementoDaCercare) != array.end();
}
template <class T>
std::vector<T> EliminaValoriNullDaArray(std::vector<T> array) {
    std::erase_if(array, [](const T& elemento) { return !IsPresente(elemento); });
    return array;
}

/// The comparison gives a negative number when its first argument goes first.
template <class Lista, class Confronto>
void Ordina(Lista& lista, Confronto metodoPerParagonare) {
    std::sort(std::begin(lista), std::end(lista),
              [&](const auto& a, const auto& b) { return metodoPerParagonare(a, b) < 0; });
}

/// Moves every item one place on, or back. The place left free takes the item that fell off with
/// `loop`, and otherwise a default value.
template <class Lista>
void Shift(Lista& lista, bool loop = false, bool indietreggia = false) {
    if (std::empty(lista)) return;
    const auto primo = std::begin(lista);
    const auto ultimo = std::end(lista) - 1;
    std::rotate(primo, indietreggia ? primo + 1 : ultimo, ultimo + 1);
    if (!loop) *(indietreggia ? ultimo : primo) = std::iter_value_t<decltype(primo)>{};
}

template <class Lista>
void StampaArray(const Lista& lista) {
    for (const auto& elemento : lista) Log::Info("{}", elemento);
}

/// Whole numbers wrap on overflow.
template <class Lista>
auto Somma(const Lista& lista) {
    using Numero = std::iter_value_t<decltype(std::begin(lista))>;
    std::conditional_t<std::is_integral_v<Numero>, uint64_t, Numero> somma = 0;
    for (const Numero numero : lista) somma += numero;
    return static_cast<Numero>(somma);
}

template <class Lista>
int ContaTrue(const Lista& lista) {
    return std::count(std::begin(lista), std::end(lista), true);
}
template <class Lista>
int ContaFalse(const Lista& lista) {
    return std::ssize(lista) - ContaTrue(lista);
}
/// All are true; so they are when there are none.
template <class Lista>
bool IsTrue(const Lista& lista) {
    return ContaFalse(lista) == 0;
}
template <class Lista>
bool IsArrayTrue(const Lista& lista) {
    return IsTrue(lista);
}
template <class Lista>
bool IsFalse(const Lista& lista) {
    return ContaTrue(lista) == 0;
}

}  // namespace MirvoFramework
