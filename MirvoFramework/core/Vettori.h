// Helpers for vectors. All take them by value and return new ones.
#pragma once

#include <span>
#include <vector>

#include "Engine/math/Curve.h"
#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/Oggetti.h"

namespace MirvoFramework {

// One component. An axis that the vector does not have leaves it as it is.

Vec2 Modifica(Vec2 vettore, Asse asseDaModificare, float valore);
// The other helpers that change a single component end up here, so its range check on the axis
// covers them too.
Vec3 Modifica(Vec3 vettore, Asse asseDaModificare, float valore);
// With Z the sum lands in a temporary third component that is dropped, so (1, 2) stays (1, 2).
Vec2 Aggiungi(Vec2 vettore, Asse asseDaModificare, float valore);
// A negative `valore` subtracts: (1, 2, 3) along Y with -5 gives (1, -3, 3).
Vec3 Aggiungi(Vec3 vettore, Asse asseDaModificare, float valore);
/// Warns about `Z`.
Vec2 InvertiComponente(Vec2 vettore, Asse asse);
Vec3 InvertiComponente(Vec3 vettore, Asse asse);
// Leaves the other two components alone: (5, 5, 5) limited on Y to 0..2 gives (5, 2, 5).
Vec3 Limita(Vec3 vettore, Asse asseDaLimitare, float valoreMinimo, float valoreMassimo);
// By default this flattens the vector onto the XY plane. Distanza2D relies on it to leave one axis
// out of a distance.
inline Vec3 AzzeraAsse(Vec3 vettore, Asse asseDaEscludere = Asse::Z) {
    return Modifica(vettore, asseDaEscludere, 0);
}

/// A vector of two or of three numbers.
template <class V>
concept Vettore = std::same_as<V, Vec2> || std::same_as<V, Vec3>;

// V is deduced from the argument and so picks the Vec2 or Vec3 overload of Modifica. A braced list
// gives nothing to deduce from; the default then makes it a Vec3.
template <Vettore V = Vec3>
V ModificaX(V v, float valore) {
    return Modifica(v, Asse::X, valore);
}
template <Vettore V = Vec3>
V ModificaY(V v, float valore) {
    return Modifica(v, Asse::Y, valore);
}
// No template here, unlike for X and Y, because a Vec2 has no z to write.
inline Vec3 ModificaZ(Vec3 v, float valore) {
    return Modifica(v, Asse::Z, valore);
}

// Adds to the component where ModificaX replaces it: (1, 2) with 3 gives (4, 2).
template <Vettore V = Vec3>
V AggiungiX(V v, float valore) {
    return Aggiungi(v, Asse::X, valore);
}
template <Vettore V = Vec3>
V AggiungiY(V v, float valore) {
    return Aggiungi(v, Asse::Y, valore);
}
inline Vec3 AggiungiZ(Vec3 v, float valore) {
    return Aggiungi(v, Asse::Z, valore);
}

// A Vec2 goes through the overload that warns about Z, which X does not trigger.
template <Vettore V = Vec3>
V InvertiX(V v) {
    return InvertiComponente(v, Asse::X);
}
template <Vettore V = Vec3>
V InvertiY(V v) {
    return InvertiComponente(v, Asse::Y);
}
inline Vec3 InvertiZ(Vec3 v) {
    return InvertiComponente(v, Asse::Z);
}

// With the default limits an x of 1.7 becomes 1 and one of -0.2 becomes 0.
template <Vettore V = Vec3>
V ClampaX(V v, float minimo = 0, float massimo = 1) {
    return ModificaX(v, Clamp(v.x, minimo, massimo));
}
template <Vettore V = Vec3>
V ClampaY(V v, float minimo = 0, float massimo = 1) {
    return ModificaY(v, Clamp(v.y, minimo, massimo));
}
inline Vec3 ClampaZ(Vec3 v, float minimo = 0, float massimo = 1) {
    return ModificaZ(v, Clamp(v.z, minimo, massimo));
}

// Gives the same result as ClampaX, but takes only a Vec3 and has no default limits.
inline Vec3 LimitaX(Vec3 v, float minimo, float massimo) {
    return ClampaX(v, minimo, massimo);
}
inline Vec3 LimitaY(Vec3 v, float minimo, float massimo) {
    return ClampaY(v, minimo, massimo);
}
inline Vec3 LimitaZ(Vec3 v, float minimo, float massimo) {
    return ClampaZ(v, minimo, massimo);
}

inline Vec3 AzzeraAsseX(Vec3 v) {
    return ModificaX(v, 0);
}
inline Vec3 AzzeraAsseY(Vec3 v) {
    return ModificaY(v, 0);
}
inline Vec3 AzzeraAsseZ(Vec3 v) {
    return ModificaZ(v, 0);
}

// Whole vectors

template <Vettore V = Vec3>
V ClampaComponenti(V vettore, float minimo = 0, float massimo = 1) {
    // The length is 2 or 3 according to V, and one pair of limits serves all components: (-1, 0.5,
    // 2) within 0..1 gives (0, 0.5, 1).
    for (int i = 0; i < V::length(); ++i) vettore[i] = Clamp(vettore[i], minimo, massimo);
    return vettore;
}
template <Vettore V = Vec3>
V Inverti(V vettore) {
    // Flips all components, where InvertiComponente flips one: (1, -2, 3) gives (-1, 2, -3).
    return -vettore;
}
// V has no default here, so a braced list does not compile; pass a typed vector.
template <Vettore V>
V Abs(V vettore) {
    return glm::abs(vettore);
}
/// Component by component.
template <Vettore V = Vec3>
V Moltiplica(V vettore, V vettoreMoltiplicando) {
    // Neither a dot nor a cross product: (1, 2, 3) and (4, 5, 6) give (4, 10, 18).
    return vettore * vettoreMoltiplicando;
}
inline Vec3 PuntoMedio(Vec3 vettoreUno, Vec3 vettoreDue) {
    return Mix(vettoreUno, vettoreDue, 0.5f);
}
/// The mean point. No points is an error, and gives zero.
Vec3 Centroide(std::span<const Vec3> vettori);
// An axis outside the enum gives a zero vector, whereas the helpers that change one component hand
// their input back.
Vec2 ToVector2(Vec3 vettore, Asse asseDaEliminare = Asse::Z);
/// Inserts a zero.
Vec3 ToVector3(Vec2 vettore, Asse asseDaAggiungere = Asse::Z);
/// The objects' world positions.
std::vector<Vec3> ConvertiInVector3(std::span<const Handle<Object>> oggetti);
/// Blends from x to y, clamped. The parameter first goes through the curve, if that has keys.
float Lerpa(Vec2 vettore, float parametro, const Curve& curva = {});

// Distances, comparisons and extremes

inline float Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere = Asse::Z) {
    // Zeroing the axis in the difference removes it from the length: from (0, 0, 0) to (3, 4, 9)
    // without Z is 5.
    return Length(AzzeraAsse(a - b, asseDaEscludere));
}
/// By distance.
inline bool IsUgualeApprossivamente(Vec3 a, Vec3 b, float differenzaMassima) {
    // Stricter than the form below for the same limit: points 0.08 apart on both x and y are about
    // 0.113 apart, so 0.1 fails here but passes axis by axis.
    return Distance(a, b) <= differenzaMassima;
}
/// Axis by axis.
bool IsUgualeApprossivamente(Vec3 a, Vec3 b, Vec3 differenzeMassime = Vec3(0.1f));

/// The whole position that lies further along the axis; on a tie, `b`.
Vec3 PrendiPosizioneConCoordinataMaggiore(Vec3 a, Vec3 b, Asse asse);
// The comparison is strict here too, so a tie gives `b`.
Vec3 PrendiPosizioneConCoordinataMinore(Vec3 a, Vec3 b, Asse asse);
// Returns the bare number, not the position it came from.
float PrendiCoordinataMaggiore(Vec3 a, Vec3 b, Asse asse);
float PrendiCoordinataMinore(Vec3 a, Vec3 b, Asse asse);

// The shorthands for a fixed axis keep the rule for ties, so swapping the arguments can change the
// result.
inline Vec3 PrendiPosizioneConCoordinataMaggioreX(Vec3 a, Vec3 b) {
    return PrendiPosizioneConCoordinataMaggiore(a, b, Asse::X);
}
inline Vec3 PrendiPosizioneConCoordinataMaggioreY(Vec3 a, Vec3 b) {
    return PrendiPosizioneConCoordinataMaggiore(a, b, Asse::Y);
}
inline Vec3 PrendiPosizioneConCoordinataMaggioreZ(Vec3 a, Vec3 b) {
    return PrendiPosizioneConCoordinataMaggiore(a, b, Asse::Z);
}

inline Vec3 PrendiPosizioneConCoordinataMinoreX(Vec3 a, Vec3 b) {
    return PrendiPosizioneConCoordinataMinore(a, b, Asse::X);
}
inline Vec3 PrendiPosizioneConCoordinataMinoreY(Vec3 a, Vec3 b) {
    return PrendiPosizioneConCoordinataMinore(a, b, Asse::Y);
}
inline Vec3 PrendiPosizioneConCoordinataMinoreZ(Vec3 a, Vec3 b) {
    return PrendiPosizioneConCoordinataMinore(a, b, Asse::Z);
}

inline float PrendiCoordinataMaggioreX(Vec3 a, Vec3 b) {
    return PrendiCoordinataMaggiore(a, b, Asse::X);
}
inline float PrendiCoordinataMaggioreY(Vec3 a, Vec3 b) {
    return PrendiCoordinataMaggiore(a, b, Asse::Y);
}
inline float PrendiCoordinataMaggioreZ(Vec3 a, Vec3 b) {
    return PrendiCoordinataMaggiore(a, b, Asse::Z);
}

inline float PrendiCoordinataMinoreX(Vec3 a, Vec3 b) {
    return PrendiCoordinataMinore(a, b, Asse::X);
}
inline float PrendiCoordinataMinoreY(Vec3 a, Vec3 b) {
    return PrendiCoordinataMinore(a, b, Asse::Y);
}
inline float PrendiCoordinataMinoreZ(Vec3 a, Vec3 b) {
    return PrendiCoordinataMinore(a, b, Asse::Z);
}

/// 0..360. Clockwise, equal vectors give 360. Lengths never matter, whatever `normalizzoVettori`.
float Angle360(Vec3 from, Vec3 to, Vec3 axis, bool normalizzoVettori = true,
               bool antiorario = false);

// Objects, boxes and spheres

/// The object nearest to a point, among objects or the owners of components; the first on a tie.
template <class T>
Handle<Object> TrovaPiuVicino(Vec3 posizione, const std::vector<Handle<T>>& lista) {
    // Only warns: the loop then has nothing to visit and an empty handle is returned. The same
    // happens, without the warning, when all handles in the list are empty, so callers must test
    // the result.
    if (lista.empty()) Log::Warning("TROVA PIU VICINO: hai passato un array vuoto");
    Handle<Object> migliore;
    // Lets the first object at a finite distance win without a special case.
    float distanzaMigliore = infinity;
    for (const Handle<T>& elemento : lista) {
        if (!elemento) continue;
        // Gives the object for either kind of element, so one loop serves objects and components.
        Object& oggetto = OggettoDi(*elemento);
        const float distanza = Distance(posizione, oggetto.Position());
        // Equal distances are skipped to keep the earlier one: with 3, 2 and 2 the second element
        // wins.
        if (distanza >= distanzaMigliore) continue;
        distanzaMigliore = distanza;
        migliore = oggetto;
    }
    return migliore;
}

// Has no flag for the surface, unlike the sphere forms; the box itself decides about its edge.
inline bool IsInside(Vec3 posizione, const Box& box) {
    return box.IsPositionInside(posizione);
}
bool IsInside(Vec3 posizione, Vec3 centroSfera, float raggioSfera,
              bool superficieConsiderataInterno = true);
inline bool IsInside(Vec3 posizione, const Sfera& sfera, bool superficieConsiderataInterno = true) {
    return IsInside(posizione, sfera.origineSfera, sfera.raggioSfera, superficieConsiderataInterno);
}
inline Vec3 ClampBox(Vec3 vettoreDaClampare, const Box& boxContainer) {
    return boxContainer.Clampa(vettoreDaClampare);
}

}  // namespace MirvoFramework
