/*
 * Builds the snow globe's meshes from simple solids, painting the pieces before they are joined,
 * since a coat over the whole would cover the details. Private helpers make the small parts, and
 * the public functions fit them together into models that the scene places. The base and its rings
 * take their heights from yTavolo and yOrlo, the snow from yNeve. AltezzaNeve both shapes the
 * landscape and answers for single points, so the ground that is drawn and the ground that is
 * asked about follow one formula.
 */
#include "Scripts/toys/physics/palledineve/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::PalleDiNeve {

using namespace Art;
using namespace Shapes;

namespace {

constexpr Color neve = Color::Hex(0xF3F7FC);
constexpr Color carbone = Color::Hex(0x2E3640);
constexpr Color lana = Color::Hex(0xE0604F);
// The base's rim, 0.17 under the snow line. The glass has a radius of 2.22 here, so the base's
// lip, which ends at 2.1, reaches just inside it.
constexpr float yOrlo = -2.02f;
/// Where the snow meets the glass, seen from above.
const float raggioNeve = std::sqrt(raggioGlobo * raggioGlobo - yNeve * yNeve) - 0.03f;

MeshData Perla(Vec3 posto, float raggio, Color colore) {
    return Painted(Moved(Sphere(raggio, 0.25f), posto), colore);
}

/// Standing on its origin, 2 units tall, with snow on each tier.
MeshData Abete() {
    MeshData abete = Painted(Cylinder(0.1f, 0.8f, 0, 0.2f), Color::Hex(0x7D5438));
    for (int i = 0; i < 3; ++i) {
        // The tiers narrow from 0.66 to 0.51 and 0.36 and sit 0.45 apart; as each is over 0.7
        // tall, they overlap without a gap.
        const float raggio = 0.66f - 0.15f * i, altezza = 0.9f - 0.08f * i;
        MeshData palco = Painted(Cone(raggio, 0.02f, altezza, 0.07f, 0.42f), Color::Hex(0x4F9A7C));
        if (i == 2) palco = Striped(palco, 0.02f, 1, neve);
        Append(abete, Moved(palco, {0, 0.7f + 0.45f * i, 0}));
    }
    return abete;
}

MeshData Braccio() {
    const TubeOptions ramo{.detail = 0.3f};
    return Painted(
        Combine({Tube({{0.5f, 1.5f, 0}, {1, 1.7f, -0.05f}, {1.48f, 2.15f, -0.1f}}, 0.045f, ramo),
                 Tube({{1.2f, 1.87f, -0.07f}, {1.56f, 1.9f, -0.1f}}, 0.033f, ramo),
                 Tube({{1.22f, 1.88f, -0.07f}, {1.22f, 2.2f, -0.1f}}, 0.033f, ramo)}),
        Color::Hex(0x8A5C3A));
}

MeshData Sciarpa() {
    MeshData lembo = Painted(RoundedBox({0.3f, 0.8f, 0.1f}, 0.05f, 0.4f), lana);
    // The bands go on while the flap is still upright, so that they tilt with it when it is
    // placed.
    for (float y : {-0.3f, -0.14f}) lembo = Striped(lembo, y, y + 0.07f, Palette::white);
    return Combine({Painted(Moved(Torus(0.42f, 0.15f, 0.5f), {0, altezzaCollo, 0}), lana),
                    Placed(lembo, {0.36f, 1.58f, -0.58f}, {18, -22, 14})});
}

MeshData Cilindro() {
    const MeshData tuba =
        Revolve({{0, 0}, {0.6f, 0}, {0.6f, 0.07f}, {0.36f, 0.07f}, {0.41f, 0.66f}, {0, 0.66f}},
                0.035f, 0.55f);
    return Striped(Painted(tuba, Color::Hex(0x39465A)), 0.1f, 0.24f, lana);
}

}  // namespace

MeshData ModelloBase() {
    return Revolve({{2.72f, yTavolo},
                    {2.8f, yTavolo + 0.16f},
                    {2.72f, yTavolo + 0.38f},
                    {2.56f, yTavolo + 0.42f},
                    {2.3f, yOrlo - 0.32f},
                    {2.44f, yOrlo - 0.26f},
                    {2.44f, yOrlo},
                    {2.1f, yOrlo}},
                   0.1f, 1.2f);
}

MeshData ModelloOttoni() {
    const auto anello = [](float raggio, float y) {
        return Revolve({{raggio - 0.1f, y - 0.06f},
                        {raggio + 0.06f, y - 0.06f},
                        {raggio + 0.06f, y + 0.06f},
                        {raggio - 0.1f, y + 0.06f}},
                       0.06f, 1.1f);
    };
    MeshData ottoni = Combine({anello(2.34f, yOrlo + 0.05f), anello(2.58f, yTavolo + 0.45f)});
    const MeshData stella = Extrude(Star(5, 0.36f, 0.17f, 0.03f), 0.1f, 0.04f, 0.3f);
    for (int i = -2; i <= 2; ++i) {
        // The base narrows from 2.56 to 2.3 over a height of 1.09 here, a slope of about 13
        // degrees that the stars' lean follows. Each star is set at the front first and then
        // turned about the globe's axis, ending between -54 and 54 degrees.
        const MeshData posata =
            Placed(Scaled(stella, i == 0 ? 1.15f : 0.6f), {0, -2.87f, -2.44f}, {13, 0, 0});
        Append(ottoni, Turned(posata, {0, 27.0f * i, 0}));
    }
    return ottoni;
}

// The point's y is the world's z. The mound starts behind z = -0.75 and the drift in front of
// -1.05, so the strip between them, where the balls move, stays at yNeve. At (0, 0.5) the mound is
// full and the drift absent: -1.85 + 0.5 = -1.35.
float AltezzaNeve(Vec2 punto) {
    const float distanza = std::min(Length(punto) / raggioNeve, 1.0f);
    const float cumulo = SmoothStep(-0.75f, 0.3f, punto.y) * SmoothStep(0, 0.45f, 1 - distanza);
    // In front of the balls the snow has drifted against the glass, in three soft waves.
    const float onde = 0.75f + 0.25f * std::cos(3.4f * std::atan2(punto.x, -punto.y));
    // Both heaps fade to nothing at the glass, which keeps the edge at yNeve. The waves do not
    // close round the circle, but their break falls at the back, where the drift is zero.
    const float deriva = SmoothStep(-1.05f, -1.7f, punto.y) * SmoothStep(0.55f, 0.92f, distanza) *
                         SmoothStep(0, 0.06f, 1 - distanza) * onde;
    return yNeve + 0.5f * cumulo + 0.3f * deriva;
}

MeshData ModelloPaesaggio() {
    const MeshData suolo = Surface({56, 12}, [=](Vec2 uv) {
        // The first two of the 12 rows share the rim: row 0 is capped at 1 and row 1 gives 0.917 *
        // 1.09 = 0.999. Row 0 alone then drops by about 0.21, making an upright skirt that ends
        // below yOrlo. Another row count needs these numbers matched again.
        const float distanza = std::min((1 - uv.y) * 1.09f, 1.0f);
        Vec3 punto = Euler(0, -360 * uv.x, 0) * Axis::forward * (raggioNeve * distanza);
        // The outermost ring drops into the base.
        punto.y = AltezzaNeve(Vec2(punto.x, punto.z)) - 2.5f * std::max(0.085f - uv.y, 0.0f);
        return punto;
    });
    return Combine({Painted(suolo, neve), Moved(Scaled(Abete(), 1.05f), {-1.6f, -1.65f, 0.95f}),
                    Moved(Scaled(Abete(), 0.82f), {1.7f, -1.7f, 0.75f}),
                    Moved(Scaled(Abete(), 1.15f), {1.05f, -1.6f, 1.6f})});
}

MeshData ModelloCorpo() {
    MeshData corpo = Painted(Lathe({{0, -0.15f},
                                    {0.65f, 0.05f},
                                    {0.88f, 0.55f},
                                    {0.78f, 0.95f},
                                    {0.6f, 1.15f},
                                    {0.6f, 1.15f},
                                    {0.66f, 1.42f},
                                    {0.52f, 1.8f},
                                    {0, 2.05f}},
                                   0.7f),
                             neve);
    Append(corpo, Combine({Perla({0, 1.48f, -0.65f}, 0.075f, carbone),
                           Perla({0, 0.98f, -0.76f}, 0.08f, carbone),
                           Perla({0, 0.62f, -0.87f}, 0.08f, carbone), Braccio(),
                           Scaled(Braccio(), {-1, 1, 1}), Sciarpa()}));
    return corpo;
}

MeshData ModelloTesta() {
    constexpr float raggio = 0.58f;
    // A point of the face, by degrees to the right and up.
    const auto sulViso = [](float destra, float su) {
        return Euler(su, -destra, 0) * Axis::back * raggio;
    };

    MeshData testa = Painted(Sphere(raggio, 0.85f), [&](Vec3 punto) {
        // Folding x to one side lets a single centre serve both cheeks. This needs the sphere
        // centred on the origin, so the head is raised to its neck only at the end.
        const float guancia = Distance(Vec3(std::abs(punto.x), punto.y, punto.z), sulViso(42, -4));
        return Mix(Color::Hex(0xF6B9B9), neve, SmoothStep(0.03f, 0.19f, guancia));
    });
    for (float destra : {-21.0f, 21.0f}) Append(testa, Perla(sulViso(destra, 22), 0.065f, carbone));
    // The square lifts the ends into a smile: 20 degrees down in the middle, 11.2 at the corners.
    for (int i = -2; i <= 2; ++i)
        Append(testa, Perla(sulViso(12.0f * i, -20 + 2.2f * i * i), 0.036f, carbone));

    const MeshData carota =
        Painted(Moved(Cone(0.1f, 0.02f, 0.55f, 0.02f, 0.35f), {0, 0.24f, 0}), Color::Hex(0xF28A35));
    Append(testa, Placed(carota, sulViso(0, 6), {-84, -32, 0}));
    Append(testa, Placed(Cilindro(), {-0.09f, 0.42f, 0.08f}, {12, 0, 12}));
    // The sphere's lowest point stays 0.1 below the origin, so the head still overlaps the body
    // when it is scaled about its neck.
    return Moved(testa, {0, 0.48f, 0});
}

MeshData ModelloPalla() {
    return Painted(Roughened(Sphere(1, 0.5f), 0.08f, 0.55f), neve);
}

MeshData ModelloFiocco() {
    // Flat, with both faces, as a hundred of them fall at once.
    const MeshData faccia = Fill(Snowflake(0.5f));
    MeshData fiocco = Combine({faccia, Turned(faccia, {0, 180, 0})});
    // Normals that lean outwards make the arms take the light unlike the middle.
    for (Vertex& vertice : fiocco.vertices)
        vertice.normal = Normalized(vertice.normal + 0.7f * Vec3(Vec2(vertice.position), 0));
    return Painted(fiocco, Color::Hex(0xFDFEFF));
}

}  // namespace Toys::PalleDiNeve
