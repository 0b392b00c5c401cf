// Helpers for single numbers: ranges, signs, counters, grids and angles.
#pragma once

#include "Engine/math/Math.h"
#include "MirvoFramework/core/Enumerazioni.h"

namespace MirvoFramework {

using namespace Engine;
using Engine::Clamp;

/// Maps one range onto another without clamping. The bounds of the first must differ.
constexpr float Remap(float valore, float minimoOriginale, float massimoOriginale,
                      float minimoNuovo, float massimoNuovo) {
    return Mix(minimoNuovo, massimoNuovo,
               (valore - minimoOriginale) / (massimoOriginale - minimoOriginale));
}
inline constexpr auto& Remappa = Remap;

constexpr float Limita(float numero, float valoreMinimo, float valoreMassimo) {
    return Clamp(numero, valoreMinimo, valoreMassimo);
}
inline float Abs(float numero) {
    return std::abs(numero);
}
constexpr float OneMinus(float numero) {
    return 1 - numero;
}
/// The remainder with both signs dropped: -7 and 3 give 1.
inline float Modulo(float numero, float numeroDaDividere) {
    return std::fmod(Abs(numero), Abs(numeroDaDividere));
}
constexpr bool IsDispari(int numero) {
    return (numero & 1) != 0;
}
constexpr bool IsPari(int numero) {
    return !IsDispari(numero);
}
/// -1, 0 or 1.
constexpr int Segno(float numero) {
    return (numero > 0) - (numero < 0);
}
/// Zero is a sign of its own.
constexpr bool HaSegnoOpposto(float primoNumero, float secondoNumero) {
    return Segno(primoNumero) != Segno(secondoNumero);
}
/// The bounds may come in either order.
constexpr bool IsCompreso(float numero, float valoreMinimo, float valoreMassimo,
                          bool ancheUguale = true) {
    const auto [basso, alto] = std::minmax(valoreMinimo, valoreMassimo);
    return ancheUguale ? numero >= basso && numero <= alto : numero > basso && numero < alto;
}
constexpr bool IsUgualeApprossivamente(float numero, float valoreDaConfrontare,
                                       float differenzaMassima = 0.1f) {
    return IsCompreso(numero, valoreDaConfrontare - differenzaMassima,
                      valoreDaConfrontare + differenzaMassima);
}
constexpr bool InvertiBooleana(bool variabile, bool devoInvertirla = true) {
    return variabile != devoInvertirla;
}

/// Whether a counter wraps or stays when it reaches a bound.
enum class TipoIncremento { Loop, Clamp };

/// Steps a counter that runs from `tettoMinimo` to `tettoMassimo` - 1, and returns it.
int Incrementa(int& numero, int tettoMassimo, TipoIncremento tipoIncremento = TipoIncremento::Loop,
               int tettoMinimo = 0);
int Decrementa(int& numero, int tettoMassimo, TipoIncremento tipoIncremento = TipoIncremento::Loop,
               int tettoMinimo = 0);

/// To the nearest grid line (halfway goes up), to the one below or to the one above.
enum class TipoSnap { Snap, Floor, Ceil };

/// The sign of the grid size is ignored; a size of zero is an error and changes nothing.
float Snap(float coordinata, float dimensioneGriglia, TipoSnap tipoSnap = TipoSnap::Snap);
Vec2 Snap(Vec2 punto, float dimensioneGrigliaX, float dimensioneGrigliaY,
          TipoSnap tipoSnap = TipoSnap::Snap);
Vec3 Snap(Vec3 punto, float dimensioneGrigliaX, float dimensioneGrigliaY, float dimensioneGrigliaZ,
          TipoSnap tipoSnap = TipoSnap::Snap);

/// From 0..360 to -180..180; neither this nor its inverse wraps more than one turn.
constexpr float Angolo360ToSigned(float angolo) {
    return angolo > 180 ? angolo - 360 : angolo;
}
constexpr float AngoloSignedTo360(float angolo) {
    return angolo < 0 ? angolo + 360 : angolo;
}

}  // namespace MirvoFramework
