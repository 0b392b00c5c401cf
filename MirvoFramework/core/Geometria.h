// Shapes in world space that other code samples, tests or follows.
#pragma once

#include "Engine/scene/Object.h"

namespace Engine {
class LineRenderer;
}

namespace MirvoFramework {

using namespace Engine;

/// An axis-aligned box. Every test and draw reads the minima and maxima; `Aggiorna` brings them and
/// the corners into agreement.
struct Box {
    /// What the box is given by: two marker objects, two corners, or its minima and maxima.
    enum class TipoBox { Transform, Vertici, Coordinate };

    TipoBox tipoBox = TipoBox::Transform;
    Handle<Object> verticeTransformUno;
    Handle<Object> verticeTransformDue;
    Vec3 verticeAngoloUno;
    Vec3 verticeAngoloDue;
    float xMinima = 0, xMassima = 0;
    float yMinima = 0, yMassima = 0;
    float zMinima = 0, zMassima = 0;

    Box() = default;
    /// The corners, and so the centre, stay at zero until `Aggiorna`.
    Box(float xMinima, float xMassima, float yMinima, float yMassima, float zMinima = 0,
        float zMassima = 0);
    /// Opposite corners, in any order.
    Box(Vec3 verticeUno, Vec3 verticeDue);
    Box(Handle<Object> verticeUno, Handle<Object> verticeDue);

    void Aggiorna();

    /// The faces count as inside.
    bool IsPositionInside(Vec3 punto) const;
    bool IsPositionOutside(Vec3 punto) const { return !IsPositionInside(punto); }
    Vec3 Clampa(Vec3 punto) const;
    Vec3 Random() const;

    float Width() const { return xMassima - xMinima; }
    float Height() const { return yMassima - yMinima; }
    float Depth() const { return zMassima - zMinima; }
    Vec3 GetDimensioni() const { return {Width(), Height(), Depth()}; }
    Vec3 GetCentro() const { return Mix(verticeAngoloUno, verticeAngoloDue, 0.5f); }

private:
    void CalcolaVettoriVertici();
    void CalcolaCoordinate();
};

/// A ball, by its centre and radius.
struct Sfera {
    Vec3 origineSfera;
    float raggioSfera = 0;
};

/// The segment between two points.
struct Linea {
    Vec3 puntoA;
    Vec3 puntoB;

    float Lunghezza() const { return Distance(puntoA, puntoB); }
};

/// A cubic Bézier curve through fixed points, or through marker objects that may move.
struct CurvaBezier {
    /// Takes the four points from the markers before every evaluation.
    bool usaTransform = false;
    Vec3 puntoIniziale;
    Vec3 manigliaIniziale;
    Vec3 manigliaFinale;
    Vec3 puntoFinale;
    Handle<Object> puntoInizialeTransform;
    Handle<Object> manigliaInizialeTransform;
    Handle<Object> manigliaFinaleTransform;
    Handle<Object> puntoFinaleTransform;

    CurvaBezier() = default;
    CurvaBezier(Vec3 inizio, Vec3 manigliaInizio, Vec3 manigliaFine, Vec3 fine);
    CurvaBezier(Handle<Object> inizio, Handle<Object> manigliaInizio, Handle<Object> manigliaFine,
                Handle<Object> fine);

    void AssegnaTransform(Handle<Object> inizio, Handle<Object> manigliaInizio,
                          Handle<Object> manigliaFine, Handle<Object> fine);
    /// A point whose marker is gone stays where it was.
    void Aggiorna();
    /// Outside 0..1 the curve runs on along its cubic.
    Vec3 GetPosizione(float percentuale);
    /// Gives the line that many points; the last is one step short of the end.
    void Disegna(LineRenderer& linea, int risoluzione);
};

}  // namespace MirvoFramework
