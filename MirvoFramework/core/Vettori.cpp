/*
 * Changes, compares and converts small vectors, mostly one axis at a time. The functions that
 * change a component read it with Componente, work out the new number and hand it to Modifica,
 * which checks the axis and writes it. The Vec2 forms borrow the Vec3 code with z set to 0 and
 * drop z on return.
 */
#include "MirvoFramework/core/Vettori.h"

#include <numeric>

namespace MirvoFramework {
namespace {

bool IsValido(Asse asse) {
    return asse >= Asse::X && asse <= Asse::Z;
}

// Whatever is not X or Y reads z, even a value outside the enum, so a caller that must reject such
// an axis has to test it with IsValido or leave that to Modifica.
float Componente(Vec3 vettore, Asse asse) {
    return asse == Asse::X ? vettore.x : asse == Asse::Y ? vettore.y : vettore.z;
}

}  // namespace

Vec3 Modifica(Vec3 vettore, Asse asseDaModificare, float valore) {
    // The index needs X, Y and Z to be numbered 0, 1 and 2; the check keeps it within the vector.
    if (IsValido(asseDaModificare)) vettore[static_cast<int>(asseDaModificare)] = valore;
    return vettore;
}
Vec2 Modifica(Vec2 vettore, Asse asseDaModificare, float valore) {
    // For Z only the temporary third component changes, so the Vec2 comes back as it was.
    return Modifica(Vec3(vettore, 0), asseDaModificare, valore);
}

Vec3 Aggiungi(Vec3 vettore, Asse asseDaModificare, float valore) {
    return Modifica(vettore, asseDaModificare, Componente(vettore, asseDaModificare) + valore);
}
Vec2 Aggiungi(Vec2 vettore, Asse asseDaModificare, float valore) {
    return Aggiungi(Vec3(vettore, 0), asseDaModificare, valore);
}

Vec3 InvertiComponente(Vec3 vettore, Asse asse) {
    return Modifica(vettore, asse, -Componente(vettore, asse));
}
Vec2 InvertiComponente(Vec2 vettore, Asse asse) {
    if (asse == Asse::Z) Log::Warning("Non posso invertire la Z in un Vector2!");
    return InvertiComponente(Vec3(vettore, 0), asse);
}

Vec3 Limita(Vec3 vettore, Asse asseDaLimitare, float valoreMinimo, float valoreMassimo) {
    return Modifica(vettore, asseDaLimitare,
                    Clamp(Componente(vettore, asseDaLimitare), valoreMinimo, valoreMassimo));
}

Vec3 Centroide(std::span<const Vec3> vettori) {
    if (vettori.empty()) {
        Log::Error("Centroide richiede un array di Vector3!");
        return {};
    }
    // The empty case has returned by now, so the divisor is at least 1. (0, 0, 0) and (2, 4, 6)
    // give (1, 2, 3).
    return std::accumulate(vettori.begin(), vettori.end(), Vec3(0)) / float(vettori.size());
}

Vec2 ToVector2(Vec3 vettore, Asse asseDaEliminare) {
    switch (asseDaEliminare) {
        case Asse::X:
            return {vettore.y, vettore.z};
        // (1, 2, 3) without Y gives (1, 3).
        case Asse::Y:
            return {vettore.x, vettore.z};
        case Asse::Z:
            return {vettore.x, vettore.y};
    }
    return {};
}

Vec3 ToVector3(Vec2 vettore, Asse asseDaAggiungere) {
    switch (asseDaAggiungere) {
        case Asse::X:
            return {0, vettore.x, vettore.y};
        case Asse::Y:
            // (1, 2) becomes (1, 0, 2), which ToVector2 with the same axis turns back into (1, 2).
            return {vettore.x, 0, vettore.y};
        case Asse::Z:
            return {vettore.x, vettore.y, 0};
    }
    return {};
}

std::vector<Vec3> ConvertiInVector3(std::span<const Handle<Object>> oggetti) {
    std::vector<Vec3> posizioni;
    for (const Handle<Object>& oggetto : oggetti) posizioni.push_back(oggetto->Position());
    return posizioni;
}

float Lerpa(Vec2 vettore, float parametro, const Curve& curva) {
    return Lerp(vettore.x, vettore.y, curva.IsEmpty() ? parametro : curva.Evaluate(parametro));
}

bool IsUgualeApprossivamente(Vec3 a, Vec3 b, Vec3 differenzeMassime) {
    return IsUgualeApprossivamente(a.x, b.x, differenzeMassime.x) &&
           IsUgualeApprossivamente(a.y, b.y, differenzeMassime.y) &&
           IsUgualeApprossivamente(a.z, b.z, differenzeMassime.z);
}

Vec3 PrendiPosizioneConCoordinataMaggiore(Vec3 a, Vec3 b, Asse asse) {
    // An axis outside the enum gives `b`, just as a tie does.
    return IsValido(asse) && Componente(a, asse) > Componente(b, asse) ? a : b;
}
Vec3 PrendiPosizioneConCoordinataMinore(Vec3 a, Vec3 b, Asse asse) {
    return IsValido(asse) && Componente(a, asse) < Componente(b, asse) ? a : b;
}
float PrendiCoordinataMaggiore(Vec3 a, Vec3 b, Asse asse) {
    // The larger number is taken for each component before one is picked: (1, 5, 0) and (3, 2, 0)
    // along Y give 5.
    return Componente(glm::max(a, b), asse);
}
float PrendiCoordinataMinore(Vec3 a, Vec3 b, Asse asse) {
    return Componente(glm::min(a, b), asse);
}

float Angle360(Vec3 from, Vec3 to, Vec3 axis, bool /*normalizzoVettori*/, bool antiorario) {
    const float angolo = AngoloSignedTo360(SignedAngle(from, to, axis));
    // An angle of 90 counted anticlockwise is 270 clockwise.
    return antiorario ? angolo : 360 - angolo;
}

bool IsInside(Vec3 posizione, Vec3 centroSfera, float raggioSfera,
              bool superficieConsiderataInterno) {
    const float distanza = Distance(posizione, centroSfera);
    // A point 2 away from the centre of a sphere of radius 2 is inside only with the flag set.
    return superficieConsiderataInterno ? distanza <= raggioSfera : distanza < raggioSfera;
}

}  // namespace MirvoFramework
