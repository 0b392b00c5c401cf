/*
 * Keeps a box and a cubic curve in step with whatever defines them, and answers queries on them. A
 * box holds both corners and extremes: `Aggiorna` derives one from the other according to its
 * type, and the queries here read the extremes as they stand. So a box whose markers or corners
 * change must be updated before it is asked again. The curve instead refreshes itself from its
 * markers at each evaluation.
 */
#include "MirvoFramework/core/Geometria.h"

#include <tuple>

#include "Engine/math/Geometry.h"
#include "Engine/math/Random.h"
#include "Engine/render/LineRenderer.h"

namespace MirvoFramework {

Box::Box(float xMinima, float xMassima, float yMinima, float yMassima, float zMinima,
         float zMassima)
    : tipoBox(TipoBox::Coordinate),
      xMinima(xMinima),
      xMassima(xMassima),
      yMinima(yMinima),
      yMassima(yMassima),
      zMinima(zMinima),
      zMassima(zMassima) {}

Box::Box(Vec3 verticeUno, Vec3 verticeDue)
    : tipoBox(TipoBox::Vertici), verticeAngoloUno(verticeUno), verticeAngoloDue(verticeDue) {
    Aggiorna();
}

// The type keeps its default, `Transform`, so each later `Aggiorna` follows the markers.
Box::Box(Handle<Object> verticeUno, Handle<Object> verticeDue)
    : verticeTransformUno(verticeUno), verticeTransformDue(verticeDue) {
    Aggiorna();
}

void Box::Aggiorna() {
    if (tipoBox == TipoBox::Coordinate) return CalcolaVettoriVertici();
    // If either marker is gone, neither corner is read, and the box is worked out from the corners
    // it had last.
    if (tipoBox == TipoBox::Transform && verticeTransformUno && verticeTransformDue) {
        verticeAngoloUno = verticeTransformUno->Position();
        verticeAngoloDue = verticeTransformDue->Position();
    }
    CalcolaCoordinate();
}

void Box::CalcolaVettoriVertici() {
    // The first corner takes the maxima and the second the minima, just as they are given:
    // extremes in the wrong order are not sorted here.
    verticeAngoloUno = {xMassima, yMassima, zMassima};
    verticeAngoloDue = {xMinima, yMinima, zMinima};
}

// Sorts each axis by itself, so any two opposite corners will do: (3, 0, 5) and (1, 2, 4) give
// minima (1, 0, 4) and maxima (3, 2, 5).
void Box::CalcolaCoordinate() {
    std::tie(xMinima, xMassima) = std::minmax(verticeAngoloUno.x, verticeAngoloDue.x);
    std::tie(yMinima, yMassima) = std::minmax(verticeAngoloUno.y, verticeAngoloDue.y);
    std::tie(zMinima, zMassima) = std::minmax(verticeAngoloUno.z, verticeAngoloDue.z);
}

bool Box::IsPositionInside(Vec3 punto) const {
    return Bounds{{xMinima, yMinima, zMinima}, {xMassima, yMassima, zMassima}}.Contains(punto);
}

// Limits each axis separately, which gives the nearest point of the box and leaves a point inside
// unchanged. The minima must not exceed the maxima.
Vec3 Box::Clampa(Vec3 punto) const {
    return {Clamp(punto.x, xMinima, xMassima), Clamp(punto.y, yMinima, yMassima),
            Clamp(punto.z, zMinima, zMassima)};
}

Vec3 Box::Random() const {
    // Qualified because the plain name would find this method.
    Dice& dadi = Engine::Random();
    return {dadi.Range(xMinima, xMassima), dadi.Range(yMinima, yMassima),
            dadi.Range(zMinima, zMassima)};
}

CurvaBezier::CurvaBezier(Vec3 inizio, Vec3 manigliaInizio, Vec3 manigliaFine, Vec3 fine)
    : puntoIniziale(inizio),
      manigliaIniziale(manigliaInizio),
      manigliaFinale(manigliaFine),
      puntoFinale(fine) {}

CurvaBezier::CurvaBezier(Handle<Object> inizio, Handle<Object> manigliaInizio,
                         Handle<Object> manigliaFine, Handle<Object> fine) {
    AssegnaTransform(inizio, manigliaInizio, manigliaFine, fine);
    Aggiorna();
}

// Only stores the markers and switches to them; the points change at the next `Aggiorna`, which
// `GetPosizione` calls itself.
void CurvaBezier::AssegnaTransform(Handle<Object> inizio, Handle<Object> manigliaInizio,
                                   Handle<Object> manigliaFine, Handle<Object> fine) {
    puntoInizialeTransform = inizio;
    manigliaInizialeTransform = manigliaInizio;
    manigliaFinaleTransform = manigliaFine;
    puntoFinaleTransform = fine;
    usaTransform = true;
}

void CurvaBezier::Aggiorna() {
    if (!usaTransform) return;
    if (puntoInizialeTransform) puntoIniziale = puntoInizialeTransform->Position();
    if (manigliaInizialeTransform) manigliaIniziale = manigliaInizialeTransform->Position();
    if (manigliaFinaleTransform) manigliaFinale = manigliaFinaleTransform->Position();
    if (puntoFinaleTransform) puntoFinale = puntoFinaleTransform->Position();
}

// Not const, since the refresh may overwrite the stored points. The four weights add up to 1; at
// 0.5 they are 1/8, 3/8, 3/8 and 1/8, so x values of 0, 0, 8 and 8 give 4.
Vec3 CurvaBezier::GetPosizione(float percentuale) {
    Aggiorna();
    const float t = percentuale;
    const float u = 1 - t;
    return u * u * u * puntoIniziale + 3 * u * u * t * manigliaIniziale +
           3 * u * t * t * manigliaFinale + t * t * t * puntoFinale;
}

void CurvaBezier::Disegna(LineRenderer& linea, int risoluzione) {
    // Old points are dropped first, so a resolution of 0 or less leaves the line empty.
    linea.points.clear();
    for (int i = 0; i < risoluzione; ++i)
        linea.points.push_back(GetPosizione(float(i) / risoluzione));
}

}  // namespace MirvoFramework
