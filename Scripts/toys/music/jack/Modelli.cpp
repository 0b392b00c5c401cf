/*
 * Builds the meshes of the patch board, its cables and the amplifier, and the sounds of a plug
 * going in and out. Many round parts are drawn as a profile of radius against y and then turned to
 * lie along z, while flat parts are outlines extruded in z. Plug and socket pieces share one set
 * of units and are scaled by scalaSpina last, so their sizes can be compared directly and must be
 * changed together.
 */
#include "Scripts/toys/music/jack/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Jack {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// A lathe's y laid along +z.
MeshData LungoZ(MeshData mesh) {
    return Turned(std::move(mesh), {90, 0, 0});
}

}  // namespace

MeshData ModelloSpina() {
    // Tip, ring and sleeve, parted by two black bands, on a collar that meets the socket.
    const MeshData spina = Lathe({{0, -0.14f},
                                  {0.34f, -0.14f},
                                  {0.34f, -0.14f},
                                  {0.34f, 0},
                                  {0.34f, 0},
                                  {0.24f, 0},
                                  {0.24f, 0},
                                  {0.24f, 1.18f},
                                  {0.19f, 1.27f},
                                  {0.19f, 1.33f},
                                  {0.25f, 1.43f},
                                  {0.22f, 1.56f},
                                  {0, 1.63f}},
                                 0.35f);
    // The bands are painted before the turn and the scaling, so their limits are heights on the
    // profile. Both lie on the straight shank, which ends at 1.18.
    const Color nero = Palette::ink.Darker(0.4f);
    return Scaled(LungoZ(Striped(Striped(Painted(spina, Colors::white), 0.82f, 0.9f, nero), 1.08f,
                                 1.14f, nero)),
                  scalaSpina);
}

MeshData ModelloCappuccio() {
    // Ribbed where the fingers hold it, and easing into a boot round the cable.
    Outline profilo{{0, 0.14f}, {0.36f, 0.14f}, {0.36f, 0.14f}, {0.5f, 0.22f}, {0.55f, 0.42f}};
    // Five ribs at heights 0.7, 1, 1.3, 1.6 and 1.9, each 0.2 long and 0.03 proud. The last ends
    // at 2, so the next point at 2.2 still goes upwards.
    for (int i = 0; i < 5; ++i) {
        const float y = 0.7f + 0.3f * i;
        profilo.insert(profilo.end(), {{0.55f, y - 0.1f}, {0.58f, y}, {0.55f, y + 0.1f}});
    }
    profilo.insert(
        profilo.end(),
        {{0.55f, 2.2f}, {0.48f, 2.45f}, {0.3f, 2.62f}, {0.24f, 2.9f}, {0.2f, 3.2f}, {0, 3.2f}});
    // Turned the other way from LungoZ, so the cap runs towards -z. Its start at 0.14 meets the
    // plug's collar, which begins at z = -0.14.
    return Scaled(Turned(Lathe(profilo, 0.35f), {-90, 0, 0}), scalaSpina);
}

MeshData ModelloDado() {
    // The hole of 0.3 lets the 0.24 shank through but stops the 0.34 collar.
    const Figure dado{RegularPolygon(6, 0.56f, 0.1f), Circle(0.3f)};
    return Scaled(Moved(Extrude(dado, 0.22f, 0.06f, 0.5f), {0, 0, 0.11f}), scalaSpina);
}

MeshData ModelloForo() {
    return Scaled(Moved(Fill(Circle(0.31f)), {0, 0, 0.2f}), scalaSpina);
}

MeshData ModelloAnello() {
    const Figure anello{Circle(1.0f), Circle(0.72f)};
    return Scaled(Moved(Extrude(anello, 0.12f, 0.05f, 0.5f), {0, 0, 0.16f}), scalaSpina);
}

// Its inner radius of 0.95 overlaps the coloured ring's outer 1.0, which leaves no strip of board
// between them.
MeshData ModelloGhiera() {
    // A dark rim, so that even a white ring stands out from the board.
    const Figure ghiera{Circle(1.1f), Circle(0.95f)};
    return Painted(Scaled(Moved(Extrude(ghiera, 0.06f, 0.02f, 0.5f), {0, 0, 0.2f}), scalaSpina),
                   Palette::ink.Lighter(0.15f));
}

MeshData ModelloMembrana(float raggio) {
    const float cupola = 0.3f * raggio, cono = 0.88f * raggio;
    // Depth by distance from the centre, in three parts that meet. For a radius of 1 it is 0.04 at
    // the centre, 0.1 where the dome ends at 0.3, 0.02 where the cone ends at 0.88, -0.01 halfway
    // across the surround and 0.02 at the rim. A change to one part must keep these joints, or the
    // surface gets a step.
    const auto profondita = [=](float r) {
        if (r < cupola)
            return 0.1f * raggio - 0.06f * raggio * std::sqrt(1 - r * r / (cupola * cupola));
        if (r < cono) return Mix(0.1f * raggio, 0.02f * raggio, (r - cupola) / (cono - cupola));
        // The soft roll of the surround.
        return 0.02f * raggio - 0.03f * raggio * std::sin(pi * (r - cono) / (raggio - cono));
    };
    MeshData membrana = Surface({48, 28}, [&](Vec2 uv) {
        const float r = raggio * uv.y, angolo = -2 * pi * uv.x;
        return Vec3(r * std::cos(angolo), r * std::sin(angolo), profondita(r));
    });
    return Painted(std::move(membrana), [=](Vec3 p) {
        const float r = Length(Vec2(p));
        const Color carta = Color::Hex(0x3E3B3A);
        if (r < cupola) return carta.Lighter(0.2f);
        // Pressed rings in the paper.
        const float anelli = 0.5f + 0.5f * std::cos(r / raggio * 60);
        // The cosine repeats about every 0.105 of the radius, which gives between five and six
        // rings on the cone at any size.
        return r > cono ? carta.Darker(0.2f) : carta.Lighter(0.08f * anelli);
    });
}

MeshData ModelloFilo(const std::vector<Vec3>& percorso) {
    return Tube(percorso, raggioFilo, {.smooth = false, .cap = 0.3f, .detail = 0.5f});
}

MeshData ModelloCassa(Vec2 misure, float bordo, float profondo) {
    // The opening loses bordo on both sides: a width of 20 with a border of 1 leaves 18. The
    // border must stay below half the shorter side.
    const Figure guscio{RoundedRectangle(misure, 1.3f),
                        RoundedRectangle(misure - Vec2(2 * bordo), 0.45f)};
    return Extrude(guscio, profondo, 0.4f);
}

MeshData ModelloCordone(Vec2 misure, float raggioAngoli, float raggio) {
    Path percorso;
    for (const Vec2& punto : RoundedRectangle(misure, raggioAngoli))
        percorso.push_back(Vec3(punto, 0));
    return Tube(percorso, raggio, {.ends = Ends::Closed, .detail = 0.6f});
}

MeshData ModelloGriglia(Vec2 misure, Vec2 centroForo, float raggioForo) {
    const Figure griglia{RoundedRectangle(misure, 0.3f), Circle(raggioForo, centroForo)};
    return Moved(Extrude(griglia, 0.3f, 0.08f, 0.5f), {0, 0, 0.15f});
}

// Same depth and shift as the grille, so that their faces are level.
MeshData ModelloPannello(Vec2 misure) {
    return Moved(Extrude(RoundedRectangle(misure, 0.3f), 0.3f, 0.1f, 0.5f), {0, 0, 0.15f});
}

MeshData ModelloGonnaManopola() {
    // A fluted metal skirt, and the dark line of the cap's seat on it.
    const MeshData gonna = Lathe({{0, 0},
                                  {1.0f, 0},
                                  {1.0f, 0},
                                  {1.0f, 0.12f},
                                  {0.92f, 0.22f},
                                  {0.74f, 0.24f},
                                  {0.74f, 0.24f},
                                  {0, 0.24f}},
                                 0.5f);
    return Turned(gonna, {-90, 0, 0});
}

MeshData ModelloTestaManopola() {
    // Knurled round its side so that fingers hold it, and domed, with a line that points.
    MeshData testa = Lathe({{0, 0.2f},
                            {0.7f, 0.2f},
                            {0.7f, 0.2f},
                            {0.68f, 0.8f},
                            {0.6f, 0.95f},
                            {0.3f, 1.02f},
                            {0, 1.04f}},
                           0.6f);
    // Knurled while y is still the axis, and before the line is added, which stays smooth. The
    // inner part and the dome above 0.85 are left alone.
    testa = Deformed(std::move(testa), [](Vec3 p) {
        const float r = Length(Vec2(p.x, p.z));
        if (r < 0.55f || p.y > 0.85f) return p;
        // A whole number of ridges, 28, so the wave meets itself where atan2 jumps. At radius 0.7
        // it reaches 0.7245, still inside the skirt's 0.74 seat.
        const float rilievo = 1 + 0.035f * std::cos(28 * std::atan2(p.z, p.x));
        return Vec3(p.x * rilievo, p.y, p.z * rilievo);
    });
    // It lies along +z from the centre, which the last turn brings to +y.
    const MeshData linea =
        Painted(Placed(RoundedBox({0.12f, 0.1f, 0.46f}, 0.04f, 0.4f), {0, 0.99f, 0.3f}, {8, 0, 0}),
                Palette::ink);
    testa = Combine({Painted(std::move(testa), Palette::white), linea});
    return Turned(std::move(testa), {-90, 0, 0});
}

MeshData ModelloTacche(const std::vector<Vec2>& centri) {
    // Eleven marks over three quarters of a turn, the first and last a little larger.
    std::vector<MeshData> tacche;
    for (const Vec2& centro : centri) {
        for (int i = 0; i <= 10; ++i) {
            // Clockwise from lower left: 225 degrees at i = 0, 90 at 5, straight up, and -45 at
            // 10, which leaves a quarter open at the bottom. The marks' circle of 1.3 clears the
            // skirt's radius of 1.
            const float angolo = (225 - 27.0f * i) * pi / 180;
            const float raggio = i == 0 || i == 10 ? 0.11f : 0.07f;
            tacche.push_back(Fill(
                Circle(raggio, centro + 1.3f * Vec2(std::cos(angolo), std::sin(angolo)), 0.3f)));
        }
    }
    return Combine(tacche);
}

MeshData ModelloGhieraSpia() {
    return Turned(Lathe({{0.5f, 0},
                         {0.85f, 0},
                         {0.85f, 0},
                         {0.85f, 0.18f},
                         {0.72f, 0.3f},
                         {0.55f, 0.3f},
                         {0.55f, 0.3f},
                         {0.5f, 0.2f}},
                        0.45f),
                  {-90, 0, 0});
}

// Its radius of 0.58 goes past the bezel's inner 0.5, so the joint is covered when both share a
// centre.
MeshData ModelloGemmaSpia() {
    // Cut in facets, so that it glints even unlit.
    MeshData gemma =
        Revolve({{0, 0}, {0.58f, 0}, {0.58f, 0.2f}, {0.4f, 0.52f}, {0, 0.6f}}, 0.02f, 0.25f);
    return Turned(std::move(gemma), {-90, 0, 0});
}

MeshData ModelloManiglia(float larghezza) {
    const float mezzo = larghezza / 2;
    // The arch needs a larghezza above 3.6, or the points 1.8 in from each end cross over. For 10
    // they stand at -5, -4.5, -3.2, 3.2, 4.5 and 5.
    const Path arco = Spline3({{-mezzo, 0, 0},
                               {-mezzo + 0.5f, 0.9f, 0},
                               {-mezzo + 1.8f, 1.45f, 0},
                               {mezzo - 1.8f, 1.45f, 0},
                               {mezzo - 0.5f, 0.9f, 0},
                               {mezzo, 0, 0}});
    // A flat strap: a tube pressed thin, and wide along the cabinet's depth.
    return Scaled(Tube(arco, 0.36f, {.cap = 0.3f, .detail = 0.6f}), {1, 0.8f, 2.4f});
}

MeshData ModelloAttacchiManiglia(float larghezza) {
    const MeshData attacco = RoundedBox({1.1f, 0.45f, 2.1f}, 0.2f, 0.4f);
    return Combine({Moved(attacco, {-larghezza / 2, 0, 0}), Moved(attacco, {larghezza / 2, 0, 0})});
}

MeshData ModelloMarchio() {
    return Fill(Letters("calmora", 0.6f, 0.6f));
}

MeshData ModelloTarga() {
    // The corner radius is half the height, which rounds each end into a half circle.
    return Extrude(RoundedRectangle({3.9f, 1.15f}, 0.575f), 0.16f, 0.06f);
}

Clips SuonoInserimento() {
    return Sounds::Variants("inserimento", [](Sounds::Dice& dice) {
        // The tip riding over the spring contact, then the sleeve seating with a firm click.
        Sounds::Signal scatto = Sounds::Knock(dice, Sounds::Metal, 0.12f);
        Sounds::Signal strisciata =
            Sounds::Hiss(dice, 0.05f).BandPass(Sounds::About(dice, 3800), 2).Decay(0.05f);
        // The scrape starts first, and the tick and two knocks follow within 0.01 of each other,
        // so they are heard as one click.
        return strisciata.Gain(0.25f)
            .Add(Sounds::Tick(dice, Sounds::About(dice, 5200)), 0.5f, 0.035f)
            .Add(scatto, 1, 0.04f)
            .Add(Sounds::Knock(dice, Sounds::Plastic, 0.3f), 0.5f, 0.042f);
    });
}

Clips SuonoStaccato() {
    return Sounds::Variants("staccato", [](Sounds::Dice& dice) {
        // A duller pop as the sleeve lets go, and the contact scraping off the tip.
        Sounds::Signal strisciata =
            Sounds::Hiss(dice, 0.06f).BandPass(Sounds::About(dice, 2600), 2).Decay(0.06f);
        // The order is reversed from the insertion: the knock comes first and the scrape follows.
        return Sounds::Knock(dice, Sounds::Plastic, 0.35f)
            .Add(Sounds::Tick(dice, Sounds::About(dice, 3400)), 0.3f)
            .Add(strisciata, 0.3f, 0.02f);
    });
}

}  // namespace Toys::Jack
