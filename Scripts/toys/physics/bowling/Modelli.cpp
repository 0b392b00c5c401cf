/*
 * Makes the meshes of the bowling alley: the pin, the boards, the marks painted on them and the
 * hall around. Small helpers build blocks, flat figures and wall bands, which are then combined.
 * The hall is modelled on its right side only and mirrored across x = 0, while the sign already
 * spans the full width. Boards and gutters share NelBuio, so that they darken alike towards the
 * back of the pit.
 */
#include "Scripts/toys/physics/bowling/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Bowling {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float lunghezza = zFondo - zInizio;
constexpr float zCentro = (zFondo + zInizio) / 2;
constexpr float altezzaNicchia = 3.3f;
/// Wide enough to fill a landscape window.
constexpr float mezzaSala = 24;

// The size is max - min, so min must hold the smaller value on each axis.
MeshData Blocco(Vec3 min, Vec3 max, Color colore, float smusso = 0.12f) {
    return Painted(Moved(RoundedBox(max - min, smusso, 0.7f), (min + max) / 2.0f), colore);
}

// Lays an upright figure on the floor: its y becomes z, which is why the marks below pass zLancio
// as a y.
MeshData Disteso(const Outline& figura) {
    return Turned(Fill(figura), {90, 0, 0});
}

/// The pit is unlit: whatever runs into it fades to black.
Color NelBuio(Color colore, Vec3 punto) {
    // Leaves colours alone up to 0.3 past zParete, then eases to 0.8 darker at zFondo.
    return colore.Darker(0.8f * SmoothStep(zParete + 0.3f, zFondo, punto.z));
}

MeshData Canale() {
    MeshData conca = Surface({10, 30}, [](Vec2 uv) {
        // Sweeps the lower half of a circle, from 180 to 360 degrees. Halfway, at 270, the point
        // is (0, -1): the middle of the gutter at its full depth.
        const Vec2 arco = Direction(180 + 180 * uv.x);
        return Vec3(mezzaPista + larghezzaCanale * (1 + arco.x) / 2, profonditaCanale * arco.y,
                    zInizio + lunghezza * uv.y);
    });
    return Painted(std::move(conca), [](Vec3 p) { return NelBuio(Color::Hex(0x6C9FAB), p); });
}

MeshData LatoDestro() {
    const float bordo = mezzaCorsia + 0.7f;
    return Combine(
        {Canale(),
         Blocco({mezzaCorsia, -0.5f, zInizio}, {bordo, 0.42f, zFondo}, Palette::teal, 0.18f),
         Blocco({bordo - 0.1f, -0.5f, zInizio}, {mezzaSala, 0, zFondo}, Palette::mint),
         Blocco({mezzaCorsia - 0.25f, 0.3f, zParete}, {mezzaSala, altezzaNicchia + 0.2f, zFondo},
                Palette::teal, 0.2f),
         Blocco({mezzaCorsia - 0.1f, -0.5f, zParete + 0.05f}, {mezzaSala, 0.6f, zFondo},
                Palette::teal)});
}

// Heights are measured from the top of the niche, and sporgenza brings the front towards the
// player.
MeshData Fascia(float da, float a, float sporgenza, Color colore) {
    return Blocco({-mezzaSala, altezzaNicchia + da, zParete - sporgenza},
                  {mezzaSala, altezzaNicchia + a, zParete + 0.3f}, colore);
}

MeshData Insegna() {
    // A wave that runs the width of the hall, so that nothing on the wall can be read as a count.
    // Eleven points a wave draw it as smoothly as more: the hall is drawn again whenever a pin
    // moves.
    constexpr float quota = altezzaNicchia + 1.95f, onda = 0.09f, spessore = 0.22f, passo = 2.2f;
    Outline nastro;
    for (float x = -mezzaSala; x <= mezzaSala; x += 0.2f)
        nastro.emplace_back(x, quota + onda * std::sin(2 * pi * x / passo));
    // The lower edge runs back from right to left with the same wave, so the outline closes
    // without crossing itself and the ribbon keeps an even thickness.
    for (float x = mezzaSala; x >= -mezzaSala; x -= 0.2f)
        nastro.emplace_back(x, quota - spessore + onda * std::sin(2 * pi * x / passo));
    // The bands overlap in height, and each lower one stands further out, so no gap shows. The
    // ribbon's lowest point is 1.95 - 0.22 - 0.09 = 1.64 above the niche, clear of the butter
    // band's top at 1.5.
    return Combine(
        {Fascia(0, 0.85f, 0.25f, Palette::coral), Fascia(0.8f, 1.5f, 0.12f, Palette::butter),
         Fascia(1.3f, 20, 0, Palette::teal),
         Painted(Moved(Extrude(nastro, 0.08f, 0.02f), {0, 0, zParete}), Palette::white)});
}

}  // namespace

MeshData ModelloBirillo(float dettaglio) {
    const MeshData legno = Lathe({{0, 0},
                                  {0.13f, 0},
                                  {0.13f, 0},
                                  {0.235f, 0.22f},
                                  {0.283f, 0.4f},
                                  {0.3f, 0.56f},
                                  {0.284f, 0.72f},
                                  {0.24f, 0.88f},
                                  {0.125f, 1.17f},
                                  {0.112f, 1.32f},
                                  {0.16f, 1.56f},
                                  {0.12f, 1.71f},
                                  {0, 1.77f}},
                                 0.62f * dettaglio);
    const Color rosso = Color::Hex(0xD9503F);
    // Two red stripes about the neck, with 0.07 of white between them.
    return Striped(Striped(Painted(legno, Palette::white), 1.13f, 1.2f, rosso), 1.27f, 1.34f,
                   rosso);
}

MeshData ModelloTavole() {
    // Cut along its length but not across, since the darkening depends on z alone.
    return Painted(Moved(Plane({2 * mezzaPista, lunghezza}, {1, 54}), {0, 0, zCentro}),
                   [](Vec3 p) { return NelBuio({}, p); });
}

MeshData ModelloSegni() {
    MeshData segni = Disteso(RoundedRectangle({2 * mezzaPista, 0.1f}, 0.01f, {0, zLancio}));
    for (int i = -2; i <= 2; ++i) {
        const float x = 0.7f * i;
        const Outline freccia = RoundCorners({{-0.13f, 0}, {0.13f, 0}, {0, 0.6f}}, 0.015f);
        // The arrows form a V that points down the lane: the middle one starts 4 past the line,
        // its neighbours 3.35 and the outer two 2.7.
        Append(segni, Disteso(Placed(freccia, {x, zLancio + 4 - 0.65f * std::abs(i)})));
        Append(segni, Disteso(Circle(0.055f, {x, -0.4f}, 0.5f)));
    }
    return segni;
}

MeshData ModelloSala() {
    const MeshData destra = LatoDestro();
    return Combine({destra, Scaled(destra, {-1, 1, 1}), Insegna()});
}

}  // namespace Toys::Bowling
