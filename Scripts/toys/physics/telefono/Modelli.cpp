/*
 * Builds the telephone's meshes from extruded outlines, lathed profiles and tubes, each call
 * returning a new one. Plate, wheel and stop place their details through the same angle function,
 * so digits, holes and hook line up. Many numbers are tied to the header's constants and to the
 * colliders the scene adds, so a shape moved here may need those moved too.
 */
#include "Scripts/toys/physics/telefono/Modelli.h"

#include <string>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Telefono {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// A slab facing along z, with its middle at `z`.
MeshData Lastra(const Figure& figura, float spessore, float z, float smusso = 0.015f) {
    return Moved(Extrude(figura, spessore, smusso, 0.6f), {0, 0, z});
}

}  // namespace

Vec2 SulDial(float gradi, float raggio) {
    // 0 points straight down and 90 to the left; 258, the hole of the 1, gives x about 0.98 and y
    // about 0.21 of the radius, on the right and a little up.
    const float angolo = gradi * pi / 180;
    return Vec2(-std::sin(angolo), -std::cos(angolo)) * raggio;
}

MeshData ModelloGuscio() {
    // The side view: a low back, a flat top for the cradle and the sloping front.
    const Outline profilo = RoundCorners(
        {{-1.95f, 0}, {1.75f, 0}, {1.7f, 1.25f}, {1.25f, 1.85f}, {-0.35f, 1.85f}, {-2.0f, 0.3f}},
        0.32f);
    // The turn lays the outline's x along z, its negative end to the front. The slope from (-2,
    // 0.3) to (-0.35, 1.85) passes z = -1.21 at a height of about 1.04, next to `centroDial`,
    // which must follow if the slope changes.
    return Turned(Extrude(profilo, 3.3f, 0.4f), {0, -90, 0});
}

MeshData ModelloCorpo() {
    // The two forks of the cradle, each with a notch that the handle settles in.
    MeshData forcelle;
    for (const float x : {-xForcella, xForcella}) {
        const Outline forcella = RoundCorners(
            {{-0.34f, 0}, {0.34f, 0}, {0.3f, 0.42f}, {0.12f, 0.2f}, {-0.12f, 0.2f}, {-0.3f, 0.42f}},
            0.08f);
        // The forks start at 1.78, sunk 0.07 into the flat top at 1.85, so no gap shows.
        Append(forcelle, Moved(Turned(Extrude(forcella, 0.36f, 0.1f), {0, -90, 0}),
                               {x, quotaPiano, postoCornetta.z}));
    }
    // A rubber foot all round.
    const MeshData piede = Painted(
        Moved(Turned(Extrude(RoundedRectangle({3.2f, 3.5f}, 0.5f), 0.08f, 0.03f), {90, 0, 0}),
              {0, 0.03f, -0.1f}),
        Palette::ink);
    return Combine({Painted(Combine({ModelloGuscio(), forcelle}), Colors::white), piede});
}

MeshData ModelloPiatto() {
    const MeshData piatto =
        Painted(Lastra(Figure{Circle(raggioDial - 0.02f)}, 0.04f, 0.15f), Palette::white);
    MeshData cifre;
    for (int i = 0; i < 10; ++i) {
        // Index 0 gives 1 and index 9 gives 0, the order of `angoliFori`.
        const std::string cifra = std::to_string((i + 1) % 10);
        const Vec2 centro = SulDial(angoliFori[i], raggioCerchioFori);
        Figure lettere = Letters(cifra, 0.11f, 0.5f);
        for (Outline& contorno : lettere) contorno = Placed(contorno, centro - Vec2(0.03f, 0.055f));
        // The plate's near face is at 0.15 - 0.02 = 0.13, where the digits' backs lie, so they
        // stand on it.
        Append(cifre, Moved(Extrude(lettere, 0.01f, 0.003f, 0.4f), {0, 0, 0.125f}));
    }
    // The card in the middle, and its chrome ring.
    const MeshData carta =
        Painted(Lastra(Figure{Circle(0.3f)}, 0.03f, 0.03f), Color::Hex(0xF6EFDF));
    const MeshData anello = Painted(
        Lastra(Figure{Circle(0.34f), Circle(0.29f)}, 0.05f, 0.025f, 0.015f), Color::Hex(0xC9CED2));
    return Combine({piatto, Painted(cifre, Palette::ink), carta, anello});
}

MeshData ModelloRuota() {
    Figure ruota{Circle(raggioDial), Circle(0.36f, {}, 0.7f)};
    for (const float angolo : angoliFori) {
        // The wheel's own frame looks the other way, so its x is mirrored.
        const Vec2 centro = SulDial(angolo, raggioCerchioFori) * Vec2(-1, 1);
        ruota.push_back(Circle(raggioForo, centro, 0.6f));
    }
    // In the dial's frame this is z = 0.05: the wheel fills 0.02 to 0.08, clear of the digits,
    // which begin at 0.12.
    return Painted(Lastra(ruota, 0.06f, -0.05f, 0.02f), Colors::white);
}

MeshData ModelloFermo() {
    // Just past 300, the controller's `angoloMassimo`, where a finger in a hole comes to its stop.
    const Vec2 fuori = SulDial(312, raggioDial + 0.08f);
    const Vec2 dentro = SulDial(306, raggioCerchioFori + 0.02f);
    const Path gancio = {{fuori.x, fuori.y, 0.2f},
                         {fuori.x, fuori.y, 0.02f},
                         {(fuori.x + dentro.x) / 2, (fuori.y + dentro.y) / 2, -0.01f},
                         {dentro.x, dentro.y, 0.01f}};
    return Tube(gancio, 0.035f, {.cap = 1, .detail = 0.6f});
}

MeshData ModelloCornetta() {
    const MeshData manico = Turned(Capsule(0.2f, 2.6f, 0.8f), {0, 0, 90});
    // Round cups for the ear and the mouth, rising into the handle.
    const MeshData coppa = Lathe({{0, -0.34f},
                                  {0.3f, -0.33f},
                                  {0.4f, -0.28f},
                                  {0.42f, -0.2f},
                                  {0.32f, 0.02f},
                                  {0.2f, 0.12f},
                                  {0, 0.16f}},
                                 0.8f);
    const MeshData grata =
        Painted(Moved(Turned(Extrude(Circle(0.2f), 0.02f, 0.008f), {90, 0, 0}), {0, -0.345f, 0}),
                Color::Hex(0xB0B0B0));
    MeshData cornetta = Painted(manico, Colors::white);
    // The scene's cup colliders and the cord's end use the same 1.3.
    for (const float x : {-1.3f, 1.3f})
        Append(cornetta, Moved(Combine({Painted(coppa, Colors::white), grata}), {x, 0, 0}));
    return cornetta;
}

// Needs two points or more, with neighbours apart, since each stretch gives a direction to
// normalise.
MeshData ModelloCavo(const std::vector<Vec3>& percorso) {
    // A helix wound round the path, turn after turn.
    Path spire;
    float lunghezza = 0;
    for (size_t i = 1; i < percorso.size(); ++i)
        lunghezza += Distance(percorso[i - 1], percorso[i]);
    const int passi = std::max(60, static_cast<int>(lunghezza * 160));
    for (int k = 0; k <= passi; ++k) {
        const float t = static_cast<float>(k) / passi * (percorso.size() - 1);
        // At the last step t equals the last index; the cap keeps i + 1 in the list, and t - i
        // becomes 1, the end point.
        const size_t i = std::min(static_cast<size_t>(t), percorso.size() - 2);
        const Vec3 a = percorso[i], b = percorso[i + 1];
        const Vec3 punto = Mix(a, b, t - i);
        const Vec3 lungo = Normalized(b - a);
        // Within about 26 degrees of vertical the cross product with up shrinks towards nothing,
        // so right takes its place.
        const Vec3 lato =
            Normalized(Cross(lungo, std::abs(lungo.y) > 0.9f ? Axis::right : Axis::up));
        const Vec3 sopra = Cross(lungo, lato);
        // Twelve steps make a turn: a length of 3 gives 480 steps and 40 coils.
        const float giro = 2 * pi * k / 12.0f;
        spire.push_back(punto + (lato * std::cos(giro) + sopra * std::sin(giro)) * 0.07f);
    }
    return Painted(Tube(spire, 0.022f, {.smooth = false, .detail = 0.35f}), Colors::white);
}

}  // namespace Toys::Telefono
