/*
 * Builds the gears, the knob and the hint's arrow as flat outlines of polar points, pushed out
 * along z. A gear's silhouette serves twice: its mesh extrudes it, and the scene fills it flat for
 * the shadow. The knob's depths start from the gears' thickness, so it stays in front of them if
 * that changes.
 */
#include "Scripts/toys/physics/ingranaggi/Modelli.h"

#include <cmath>

#include "Art/Shapes.h"

namespace Toys::Ingranaggi {

using namespace Art::Shapes;

namespace {

Vec2 Polare(float raggio, float angolo) {
    return {raggio * std::cos(angolo), raggio * std::sin(angolo)};
}

/// A slab of `figura` between z = `fronte` and `fronte` + `spessore`.
/// Coarse round the bevels: the train turns under a moving light, and its shadows are made again
/// every frame.
MeshData Lastra(const Figure& figura, float fronte, float spessore, float smusso) {
    return Moved(Extrude(figura, spessore, smusso, 0.45f), {0, 0, fronte + spessore / 2});
}

}  // namespace

Figure SagomaIngranaggio(int denti) {
    const float primitivo = RaggioPrimitivo(denti);
    // The root lies 1.25 modules in and the tip 1 out, so a tip clears its mate's root by 0.055.
    // For 24 teeth: pitch 2.64, tip 2.86, root 2.365.
    const float testa = primitivo + modulo;
    const float piede = primitivo - 1.25f * modulo;
    const float passo = 2 * pi / static_cast<float>(denti);
    Outline bordo;
    for (int k = 0; k < denti; ++k) {
        // A tooth that narrows to its tip, and the rounded gap before the next.
        const float centro = passo * static_cast<float>(k);
        // Tooth 0 is centred on angle 0, which the scene's phases count on. Where gears meet, a
        // tooth fills about 0.42 of the pitch, under half, which leaves play.
        bordo.push_back(Polare(piede, centro - 0.3f * passo));
        bordo.push_back(Polare(testa, centro - 0.14f * passo));
        bordo.push_back(Polare(testa, centro + 0.14f * passo));
        bordo.push_back(Polare(piede, centro + 0.3f * passo));
        bordo.push_back(Polare(piede - 0.04f, centro + 0.5f * passo));
    }
    Figure figura{RoundCorners(bordo, modulo * 0.18f, Ends::Closed, 0.5f)};
    // 24 teeth get six holes, 14 and 18 get five, 10 none. They start at 0.36 of the root radius,
    // outside the hub's 0.3 at most.
    if (denti >= 14) {
        const int fori = denti >= 20 ? 6 : 5;
        for (int i = 0; i < fori; ++i) {
            const float angolo = 2 * pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(fori);
            figura.push_back(Circle(piede * 0.2f, Polare(piede * 0.56f, angolo)));
        }
    }
    return figura;
}

MeshData ModelloIngranaggio(int denti) {
    const float piede = RaggioPrimitivo(denti) - 1.25f * modulo;
    // Each layer sinks 0.04 into the one behind: gear -0.32 to 0, hub -0.42 to -0.28, cap -0.5 to
    // -0.38.
    return Combine({Lastra(SagomaIngranaggio(denti), -spessoreIngranaggio, spessoreIngranaggio,
                           0.045f),
                    Lastra({Circle(std::min(0.5f, piede * 0.3f))}, -spessoreIngranaggio - 0.1f,
                           0.14f, 0.05f),
                    Lastra({Circle(0.16f)}, -spessoreIngranaggio - 0.18f, 0.12f, 0.05f)});
}

MeshData ModelloManopola() {
    // -0.44, just clear of the hub's front at -0.42; the axle cap ends up inside the knob.
    constexpr float fronte = -spessoreIngranaggio - 0.12f;
    // Ridged all round, for the fingers' grip.
    Outline zigrinatura;
    constexpr int creste = 30;
    for (int i = 0; i < 2 * creste; ++i)
        zigrinatura.push_back(Polare(i % 2 == 0 ? 0.95f : 0.89f, pi * static_cast<float>(i) / creste));
    return Combine({Lastra({zigrinatura}, fronte - 0.42f, 0.42f, 0.05f),
                    Lastra({Circle(0.78f)}, fronte - 0.5f, 0.1f, 0.05f),
                    Lastra({Circle(0.21f, {0.5f, 0})}, fronte - 1.05f, 0.6f, 0.1f)});
}

MeshData ModelloFreccia(float raggio) {
    constexpr float mezzaLarghezza = 0.07f;
    constexpr float inizio = 0.35f, fine = 1.7f * pi;
    Outline freccia;
    for (int i = 0; i <= 36; ++i)
        freccia.push_back(Polare(raggio + mezzaLarghezza, Mix(inizio, fine, i / 36.0f)));
    // The head joins the outer arc to the inner one, which runs backwards so that the outline does
    // not cross itself.
    freccia.push_back(Polare(raggio + 2.6f * mezzaLarghezza, fine));
    freccia.push_back(Polare(raggio, fine + 0.28f));
    freccia.push_back(Polare(raggio - 2.6f * mezzaLarghezza, fine));
    for (int i = 36; i >= 0; --i)
        freccia.push_back(Polare(raggio - mezzaLarghezza, Mix(inizio, fine, i / 36.0f)));
    return Extrude(freccia, 0.05f, 0.02f);
}

}  // namespace Toys::Ingranaggi
