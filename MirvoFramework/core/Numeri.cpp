/*
 * Steps bounded counters and snaps coordinates to a grid, where the vector forms apply the scalar
 * one to each axis.
 */
#include "MirvoFramework/core/Numeri.h"

#include "Engine/platform/Log.h"

namespace MirvoFramework {

int Incrementa(int& numero, int tettoMassimo, TipoIncremento tipoIncremento, int tettoMinimo) {
    // The upper bound is exclusive: with a maximum of 3, stepping from 2 gives 0 in a loop and 2
    // when clamped.
    if (++numero >= tettoMassimo) {
        numero = tipoIncremento == TipoIncremento::Loop ? tettoMinimo : tettoMassimo - 1;
    }
    return numero;
}

int Decrementa(int& numero, int tettoMassimo, TipoIncremento tipoIncremento, int tettoMinimo) {
    // With bounds 0 and 3, stepping down from 0 gives 2 in a loop and 0 when clamped.
    if (--numero < tettoMinimo) {
        numero = tipoIncremento == TipoIncremento::Loop ? tettoMassimo - 1 : tettoMinimo;
    }
    return numero;
}

float Snap(float coordinata, float dimensioneGriglia, TipoSnap tipoSnap) {
    if (dimensioneGriglia == 0) {
        Log::Error("SNAP: hai assegnato ZERO come dimensione griglia!");
        return coordinata;
    }
    const float passo = Abs(dimensioneGriglia);
    const float resto = Modulo(coordinata, passo);
    // Without this exit, `Ceil` would move 6 on a grid of 3 to 9.
    if (resto == 0) return coordinata;

    // `Modulo` drops the sign, so negatives need their own formula: -7 on a grid of 3 leaves 1,
    // giving -9 below and -6 above.
    const float sotto = coordinata >= 0 ? coordinata - resto : coordinata + resto - passo;
    const float sopra = coordinata >= 0 ? sotto + passo : coordinata + resto;
    if (tipoSnap == TipoSnap::Floor) return sotto;
    if (tipoSnap == TipoSnap::Ceil) return sopra;
    return Mix(sotto, sopra, 0.5f) <= coordinata ? sopra : sotto;
}

Vec2 Snap(Vec2 punto, float dimensioneGrigliaX, float dimensioneGrigliaY, TipoSnap tipoSnap) {
    return {Snap(punto.x, dimensioneGrigliaX, tipoSnap),
            Snap(punto.y, dimensioneGrigliaY, tipoSnap)};
}

Vec3 Snap(Vec3 punto, float dimensioneGrigliaX, float dimensioneGrigliaY, float dimensioneGrigliaZ,
          TipoSnap tipoSnap) {
    return {Snap(Vec2(punto), dimensioneGrigliaX, dimensioneGrigliaY, tipoSnap),
            Snap(punto.z, dimensioneGrigliaZ, tipoSnap)};
}

}  // namespace MirvoFramework
