/*
 * Builds the meshes of the cube's body and gadgets from simple solids and extruded outlines. Flat
 * outlines are drawn in x and y, then mostly turned by 90 degrees about x to lie on a face whose
 * outside is +y. Parts are painted before they are combined wherever they need different colours.
 * The sizes and offsets have to agree with the positions and colliders that the scene gives each
 * gadget.
 */
#include "Scripts/toys/physics/fidgetcube/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::FidgetCube {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// The body takes its colour from its material: white keeps it, grey shades it.
constexpr Color pieno = Colors::white;
const Color ombra = Color::Hex(0x9A9A9A);

/// A flat ring lying on the face, just above it.
MeshData Anello(float raggio, float larghezza, Color colore) {
    // The second circle cuts the hole, so the radius is the inner one: 0.18 and a width of 0.035
    // reach out to 0.215.
    Figure corona{Circle(raggio + larghezza), Circle(raggio)};
    return Painted(Moved(Turned(Extrude(corona, 0.02f, 0.008f, 0.3f), {90, 0, 0}), {0, 0.005f, 0}),
                   colore);
}

}  // namespace

MeshData ModelloCorpo() {
    // The edge is twice mezzoLato, which puts each face at the distance where the scene attaches
    // its gadgets.
    return Painted(RoundedBox(Vec3(2 * mezzoLato), 0.28f, 0.9f), pieno);
}

MeshData ModelloBottone() {
    // A shallow dome on a short drum.
    const MeshData tasto = Lathe({{0, 0.15f},
                                  {0.11f, 0.145f},
                                  {0.155f, 0.125f},
                                  {0.17f, 0.09f},
                                  {0.17f, 0.09f},
                                  {0.17f, -0.12f},
                                  {0, -0.12f}},
                                 0.55f);
    // Turns the dome from +y to +x, the axis that PremiBottone moves along. The top lies at 0.15,
    // so a sink of 0.1 leaves it 0.05 proud of the face.
    return Painted(Turned(tasto, {0, 0, -90}), Colors::white);
}

MeshData ModelloPozzetto(float raggio) {
    return Anello(raggio, 0.035f, ombra);
}

MeshData ModelloSfera() {
    // Bands like a marble's, so that every turn shows.
    return Painted(Sphere(0.3f, 0.6f), [](Vec3 p) {
        // The product stays between -1 and 1. Two sines of 0.6 give 0.36 and paint white, while
        // two of 0.4 give 0.16 and paint grey.
        const float banda = std::sin(9 * p.y + 4 * p.x) * std::sin(7 * p.z - 3 * p.y);
        return banda > 0.25f ? Palette::white : Color::Hex(0xD8DCE0);
    });
}

MeshData ModelloIngranaggio() {
    // The teeth run between radii 0.25 and 0.3. The hub's radius of 0.1 covers the 0.07 hole, and
    // its 0.2 length stands 0.02 out of the 0.16 thick wheel on each side.
    const Figure ruota{Star(16, 0.3f, 0.25f), Circle(0.07f, {}, 0.5f)};
    const MeshData denti = Turned(Extrude(ruota, 0.16f, 0.025f, 0.3f), {90, 0, 0});
    const MeshData mozzo = Cylinder(0.1f, 0.2f, 0.03f, 0.6f);
    return Painted(Combine({denti, mozzo}), Colors::white);
}

MeshData ModelloFessura() {
    // Each outline is a larger shape less a smaller one, leaving a border 0.03 wide here and 0.04
    // round the ball. The centres at x = 0.36 and -0.38 match where the scene puts the gears and
    // the ball.
    const Figure fessura{RoundedRectangle({0.5f, 1.22f}, 0.12f, {0.36f, 0}),
                         RoundedRectangle({0.44f, 1.16f}, 0.1f, {0.36f, 0})};
    const Figure foro{Circle(0.36f, {-0.38f, 0}), Circle(0.32f, {-0.38f, 0})};
    const auto Disteso = [](const Figure& figura) {
        return Moved(Turned(Extrude(figura, 0.02f, 0.008f, 0.3f), {90, 0, 0}), {0, 0.005f, 0});
    };
    return Painted(Combine({Disteso(fessura), Disteso(foro)}), ombra);
}

MeshData ModelloLeva() {
    const MeshData asta = Turned(Capsule(0.085f, 0.62f, 0.6f), {0, 0, -90});
    // The shift is less than half the length, so a short butt stays behind the origin, about which
    // the lever turns.
    return Painted(Moved(asta, {0.22f, 0, 0}), Colors::white);
}

MeshData ModelloBaseLeva() {
    const Figure piastra{RoundedRectangle({1.1f, 0.7f}, 0.2f)};
    const MeshData rilievo =
        Moved(Turned(Extrude(piastra, 0.06f, 0.025f, 0.6f), {90, 0, 0}), {0, 0.02f, 0});
    // The plate's top is at 0.02 + 0.03 = 0.05. The dark slot is centred on that height and shows
    // 0.005 above it.
    const MeshData fessura = Painted(
        Moved(Turned(Extrude(RoundedRectangle({0.5f, 0.2f}, 0.09f), 0.01f, 0.004f), {90, 0, 0}),
              {0, 0.05f, 0}),
        ombra.Darker(0.5f));
    return Combine({Painted(rilievo, Colors::white), fessura});
}

MeshData ModelloStick() {
    // Shifted by half its length, the shaft runs from z = 0 to -0.36. The cap's underside reaches
    // -0.35, so the two overlap and leave no gap.
    const MeshData asta =
        Moved(Turned(Cylinder(0.07f, 0.36f, 0.02f, 0.4f), {90, 0, 0}), {0, 0, -0.18f});
    // A flat thumb cap with a ring of grip.
    const MeshData cappello = Moved(Turned(Lathe({{0, 0.06f},
                                                  {0.2f, 0.05f},
                                                  {0.22f, 0.0f},
                                                  {0.2f, -0.05f},
                                                  {0.08f, -0.07f},
                                                  {0, -0.07f}},
                                                 0.5f),
                                           {-90, 0, 0}),
                                    {0, 0, -0.42f});
    // Centred on the pivot, so the foot looks the same however the stick leans.
    const MeshData sfera = Sphere(0.15f, 0.6f);
    return Painted(Combine({asta, cappello, sfera}), Colors::white);
}

MeshData ModelloBaseStick() {
    // The dark disc has the ring's inner radius and fills it, with its top at 0.005 against the
    // ring's 0.015.
    return Combine(
        {Anello(0.3f, 0.06f, ombra),
         Painted(Moved(Turned(Extrude(Circle(0.3f, {}, 0.5f), 0.01f, 0.004f, 0.3f), {90, 0, 0}),
                       {0, 0, 0}),
                 ombra.Darker(0.4f))});
}

MeshData ModelloGirello() {
    const Figure zigrino{Star(40, 0.5f, 0.47f)};
    // Moves back by half the 0.16 thickness, which brings the front to z = 0. The mark below sits
    // at +y, so it points at the finger when GiraGirello sets the angle.
    const MeshData disco = Moved(Extrude(zigrino, 0.16f, 0.04f, 0.3f), {0, 0, -0.08f});
    // A dimple for the fingertip near the rim.
    const MeshData segno = Painted(Moved(Extrude(Circle(0.07f), 0.02f, 0.008f), {0, 0.33f, 0.005f}),
                                   Color::Hex(0x6A6A6A));
    return Combine({Painted(disco, Colors::white), segno});
}

MeshData ModelloBreathe() {
    // The first coordinate goes round the oval and the second from the centre to the rim. The half
    // widths of 0.62 and 0.48 stay just inside the scene's 1.3 by 1.0 touch area.
    const MeshData conca = Surface({36, 12}, [](Vec2 uv) {
        const float angolo = 2 * pi * uv.x;
        const float r = uv.y;
        const float profondita = -0.05f * (1 - r * r);
        return Vec3(0.62f * r * std::cos(angolo), profondita + 0.012f,
                    0.48f * r * std::sin(angolo));
    });
    return Painted(conca, Colors::white);
}

}  // namespace Toys::FidgetCube
