#include "Scripts/toys/physics/bilancia/Modelli.h"

#include <string>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Bilancia {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color crema = Color::Hex(0xF7F0E1);
constexpr Color rosso = Color::Hex(0xD9503F);
constexpr Color cromo = Color::Hex(0xD5DADF);

/// A flat print lying at depth z, facing the camera.
MeshData Stampa(const Figure& figura, float z, Color colore) {
    return Painted(Moved(Fill(figura), {0, 0, z}), colore);
}

/// A rounded rectangle along the dial's radius at `gradi` clockwise from the top.
Outline Tacca(float gradi, float da, float a, float larghezza) {
    const Vec2 centro = Direction(90 - gradi) * ((da + a) / 2);
    return Placed(RoundedRectangle({larghezza, a - da}, larghezza / 2), centro, -gradi);
}

}  // namespace

MeshData ModelloCorpo() {
    const MeshData corpo = Moved(Extrude(RoundedRectangle(misureCorpo, 1.25f), altezzaCorpo, 0.32f),
                                 {0, 0, -altezzaCorpo / 2});
    const MeshData cornice =
        Painted(Moved(Turned(Torus(raggioQuadrante + 0.08f, 0.11f), {90, 0, 0}),
                      Vec3(centroQuadrante, -altezzaCorpo - 0.02f)),
                cromo);
    // A dark groove round the dial's window.
    const MeshData solco =
        Stampa(Figure{Circle(raggioQuadrante + 0.27f), Circle(raggioQuadrante + 0.12f)},
               -altezzaCorpo - 0.005f, Color::Hex(0x5E8F6A));
    return Combine(
        {Painted(corpo, Colors::white), Moved(solco, Vec3(centroQuadrante, 0)), cornice});
}

MeshData ModelloPiatto() {
    // From the foot of the rim in to the middle of the floor.
    const Outline profilo{{raggioPiatto - 0.25f, 0},
                          {raggioPiatto, 0.2f},
                          {raggioPiatto - 0.02f, 0.27f},
                          {raggioPiatto - 0.1f, 0.26f},
                          {raggioPiatto - 0.3f, 0.12f},
                          {raggioPiatto - 0.5f, 0.08f},
                          {0, 0.08f}};
    // The floor is brushed in rings, which catch the light unevenly.
    return Painted(Turned(Lathe(profilo, 1.6f), {-90, 0, 0}), [](Vec3 p) {
        const float r = Length(Vec2(p));
        const float anelli = 0.5f + 0.5f * std::sin(r * 19.0f) * std::sin(r * 7.0f + 1.3f);
        const float luce = 0.04f * (p.y - p.x) / raggioPiatto;
        return Colors::white.Darker(
            Clamp01(0.06f + 0.1f * anelli - luce + 0.06f * r / raggioPiatto));
    });
}

MeshData ModelloQuadrante() {
    const float z = -0.01f;
    MeshData quadrante = Stampa(Figure{Circle(raggioQuadrante, {}, 1.5f)}, 0, crema);
    // A coloured band near the rim, and the ticks across it.
    Append(quadrante, Stampa(Figure{Circle(raggioQuadrante - 0.07f, {}, 1.5f),
                                    Circle(raggioQuadrante - 0.3f, {}, 1.5f)},
                             z, Palette::sky.Lighter(0.35f)));
    Figure tacche;
    for (int i = 0; i < 40; ++i) {
        const bool grande = i % 5 == 0;
        tacche.push_back(Tacca(9.0f * i, raggioQuadrante - (grande ? 0.42f : 0.3f),
                               raggioQuadrante - 0.1f, grande ? 0.055f : 0.03f));
    }
    Append(quadrante, Stampa(tacche, 2 * z, Palette::ink));
    for (int dita = 0; dita < 8; ++dita) {
        const float gradi = 45.0f * dita;
        Figure cifra = Letters(std::to_string(dita), 0.36f);
        for (Outline& contorno : cifra)
            contorno = Placed(contorno, Direction(90 - gradi) * (raggioQuadrante - 0.68f), -gradi);
        Append(quadrante, Stampa(cifra, 2 * z, dita == 0 ? rosso : Palette::ink));
    }
    return quadrante;
}

MeshData ModelloLancetta() {
    // Over the rim of the dial, so that it never hides the number that it points at.
    const Outline punta = RoundCorners({{-0.16f, raggioQuadrante + 0.04f},
                                        {0.16f, raggioQuadrante + 0.04f},
                                        {0, raggioQuadrante - 0.42f}},
                                       0.03f);
    return Painted(Extrude(punta, 0.04f, 0.015f), rosso);
}

}  // namespace Toys::Bilancia
