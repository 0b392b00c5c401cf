/*
 * Builds the music box's meshes from flat outlines and turned solids. Small helpers draw each
 * ornament about the origin, facing -z or standing along y, and the public functions turn the
 * pieces into place, paint them and join them. Where a model needs several materials its parts
 * stay apart as sections, whose order the scene relies on. Parts that must meet, such as the comb
 * and the cylinder, are placed from the same constants.
 */
#include "Scripts/toys/music/carillon/Modelli.h"

#include "Art/Materials.h"
#include "Art/Shapes.h"
#include "Engine/math/Random.h"

namespace Toys::Carillon {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float parete = 0.24f;
constexpr float raccordo = 0.3f;
constexpr float yPiedi = 0.26f;
constexpr float lunghezzaCilindro = 2.2f;
constexpr float raggioCilindro = 0.4f;

constexpr Color ciliegio = Color::Hex(0xC98456);
constexpr Color noce = Color::Hex(0x96603F);
constexpr Color bluNotte = Color::Hex(0x3A4583);
constexpr Color prugna = Color::Hex(0xA8506C);
constexpr Color acciaio = Color::Hex(0xC9D2DC);
constexpr Color ottone = Color::Hex(0xE6BC6A);

/// Rotations for what is drawn facing -z.
constexpr Vec3 inSu{90, 0, 0};
constexpr Vec3 inGiu{-90, 0, 0};

/// The plan of the box, grown by `margine` all round.
Outline Pianta(float margine) {
    // The corner radius follows the margin, so that nested outlines stay parallel, but not below
    // 0.1: the inner wall, at -0.24, would otherwise get 0.06.
    return RoundedRectangle(pianta + 2 * margine, std::max(raccordo + margine, 0.1f), {}, 0.7f);
}

/// A level slab between two heights.
MeshData Strato(const Figure& figura, float da, float a, float smusso, Color colore = {}) {
    // The extrusion is centred on its own thickness, hence the move to the midpoint: from 0.26 to
    // 3.05 it is 2.79 thick and sits at 1.655.
    return Painted(Placed(Extrude(figura, a - da, smusso, 0.7f), {0, (da + a) / 2, 0}, inSu),
                   colore);
}

/// A figure in low relief on z = 0.
MeshData Rilievo(const Outline& figura, Color colore = {}, float altezza = 0.04f) {
    // Twice the height, because the back half lies behind z = 0, sunk into whatever carries the
    // figure.
    return Painted(Extrude(figura, 2 * altezza, altezza, 0.35f), colore);
}

/// A wire let into z = 0.
MeshData Filetto(const Outline& linea, float raggio = 0.028f) {
    Path percorso;
    for (const Vec2& punto : linea) percorso.emplace_back(punto, 0);
    return Tube(percorso, raggio, {.ends = Ends::Closed, .smooth = false, .detail = 0.35f});
}

MeshData Stellina(Vec2 posto, float raggio, Color colore = {}) {
    // The turn depends on the place, so that neighbouring stars do not all point the same way: at
    // x = 1.4 it is about 52 degrees.
    return Painted(
        Extrude(Placed(Star(5, raggio, raggio * 0.48f), posto, 37 * posto.x), 0.07f, 0.03f, 0.2f),
        colore);
}

Outline Luna(float raggio) {
    // The outer edge runs the long way round a unit circle, and the bite comes back along a
    // smaller one centred at x = 0.5. The two circles cross at 60 and 300 degrees; the bite starts
    // and stops 6 degrees short of there, which leaves the horns slightly blunt.
    Outline falce = Arc(1, 60, 300);
    const Outline morso = Arc(0.866f, 264, 96, {0.5f, 0});
    falce.insert(falce.end(), morso.begin(), morso.end());
    for (Vec2& punto : falce) punto *= raggio;
    return falce;
}

Outline Nuvola(float larghezza) {
    return Fitted(SvgPath("M0 0 a10 10 0 0 1 0 -20 a14 14 0 0 1 24 -9 a11 11 0 0 1 19 7 "
                          "a11 11 0 0 1 2 22 z",
                          1, 0.6f),
                  larghezza)
        .front();
}

/// An arrow that runs clockwise round the origin, between two angles.
Outline Freccia(float raggio, float da, float a) {
    // `da` must be the larger angle. The shaft stops 12 degrees before `a` to leave room for the
    // head: from 115 to 25, it ends at 37 and the point lies at 25.
    Outline freccia = Arc(raggio + 0.035f, da, a + 12);
    freccia.push_back(Direction(a + 12) * (raggio + 0.11f));
    freccia.push_back(Direction(a) * raggio);
    freccia.push_back(Direction(a + 12) * (raggio - 0.11f));
    const Outline dentro = Arc(raggio - 0.035f, a + 12, da);
    freccia.insert(freccia.end(), dentro.begin(), dentro.end());
    return freccia;
}

MeshData AsseX(MeshData solido, float x) {
    return Placed(std::move(solido), {x, 0, 0}, {0, 0, 90});
}

// Tips a solid that was built up the y axis so that it stands out of the front, towards -z.
MeshData AsseZ(MeshData solido, Vec3 posto) {
    return Placed(std::move(solido), posto, inGiu);
}

// The front: an enamel dial behind the crank, in a frame of brass wire with stars.

MeshData OttoniFronte() {
    // The ring has the radius of the enamel dial in `Quadrante`, so the wire covers its edge;
    // change both together.
    MeshData ottoni =
        Combine({Filetto(Circle(0.98f), 0.05f),
                 Filetto(RoundedRectangle({pianta.x - 0.66f, 2.14f}, 0.2f, {}, 0.6f))});
    for (const float lato : {-1.0f, 1.0f}) {
        Append(ottoni, Stellina({1.4f * lato, 0}, 0.25f));
        for (const float y : {-0.66f, 0.66f}) Append(ottoni, Stellina({1.32f * lato, y}, 0.14f));
    }
    return Moved(std::move(ottoni), postoManovella);
}

MeshData Quadrante() {
    // Each arrow spans 90 degrees and the copies are 120 apart, which leaves gaps of 30. They lie
    // at -0.04, just proud of the enamel's face at -0.03.
    const MeshData frecce = Radial(Fill(Freccia(0.7f, 115, 25)), 3, Axis::forward);
    return Moved(Combine({Rilievo(Circle(0.98f), Color::Hex(0x7DBDC0), 0.03f),
                          Painted(Moved(frecce, {0, 0, -0.04f}), Palette::white)}),
                 postoManovella);
}

MeshData Piedi() {
    MeshData piedi;
    const MeshData piede = Ellipsoid({0.3f, 0.18f, 0.3f}, 0.4f);
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f})
            Append(piedi,
                   Moved(piede, {x * (pianta.x / 2 - 0.2f), 0.17f, z * (pianta.y / 2 - 0.2f)}));
    return piedi;
}

MeshData Cerniere() {
    // The barrels lie on the line that the lid turns about, so they stay in place against it at
    // any opening.
    const MeshData perno = Capsule(0.075f, 0.7f, 0.35f);
    return Moved(Combine({AsseX(perno, -1.2f), AsseX(perno, 1.2f)}), postoCerniera);
}

// The lid's two pictures, each drawn about the lid's middle with y up as it is seen.

MeshData IntarsioLuna() {
    // The oval wire borders the enamel oval of the same size that `ModelloCoperchio` lays beneath
    // it.
    return Combine({Rilievo(Placed(Luna(0.62f), {-0.22f, 0}, 20), {}, 0.06f),
                    Stellina({0.38f, 0.14f}, 0.28f), Stellina({0.92f, -0.24f}, 0.15f),
                    Stellina({-1.12f, 0.1f}, 0.12f), Stellina({0.95f, 0.34f}, 0.1f),
                    Filetto(Ellipse({1.5f, 1}), 0.05f),
                    Filetto(RoundedRectangle(pianta - 0.62f, 0.2f, {}, 0.6f))});
}

MeshData CieloDipinto() {
    MeshData cielo = Combine({Rilievo(Placed(Luna(0.42f), {-1.15f, 0.72f}, 25), Palette::white),
                              Rilievo(Placed(Nuvola(1.3f), {-1.1f, -0.92f}), Palette::lavender),
                              Rilievo(Placed(Nuvola(1.05f), {1.2f, -0.98f}), Palette::lavender)});
    Dice dadi(4);
    for (int i = 0; i < 40; ++i) {
        // The dots are evenly spread across, about 0.09 apart, and only their height and size are
        // random, so no part of the width is left bare. One that falls behind the moon is hidden
        // by its relief.
        const Vec2 posto{Mix(-1.75f, 1.75f, i / 39.0f), dadi.Range(-0.5f, 1.25f)};
        const MeshData puntino = Fill(Circle(dadi.Range(0.012f, 0.03f), posto, 0.2f));
        Append(cielo, Painted(Moved(puntino, {0, 0, -0.01f}), Palette::white));
    }
    return cielo;
}

MeshData Pettine() {
    constexpr int lamelle = 16;
    constexpr float y = yPiano + 0.3f;
    // The tips stop 0.06 short of the cylinder's surface, at z = 0.26.
    constexpr float zPunte = postoCilindro.z - raggioCilindro - 0.06f;
    // The front edge of the base slants, so the free part of the teeth shrinks from left to right,
    // from about 0.8 to under 0.5, as on a real comb whose longer teeth sound lower.
    MeshData pettine = Strato(
        {RoundCorners({{-1.1f, -0.85f}, {1.1f, -0.85f}, {1.1f, -0.2f}, {-1.1f, -0.55f}}, 0.06f)},
        yPiano, y + 0.035f, 0.03f);
    for (int i = 0; i < lamelle; ++i) {
        // Spreads the teeth from -1.02 to 1.02. `ModelloCilindro` places its columns of pins by
        // the same rule, so a change here must be made there too.
        const float x = (lunghezzaCilindro - 0.16f) * (i / (lamelle - 1.0f) - 0.5f);
        Append(pettine,
               Moved(RoundedBox({0.092f, 0.05f, 0.9f}, 0.02f, 0.2f), {x, y, zPunte - 0.45f}));
    }
    return Painted(std::move(pettine), acciaio);
}

Outline Ingranaggio(int denti, float raggio) {
    Outline profilo;
    // Four points make a tooth, two at the tip and two at the root. With 18 teeth there are 72
    // points, 5 degrees apart.
    for (int i = 0; i < 4 * denti; ++i)
        profilo.push_back(Direction(90.0f * i / denti) * (i % 4 < 2 ? raggio : raggio - 0.08f));
    return profilo;
}

}  // namespace

MeshData ModelloCassa() {
    // The second outline cuts a hole through the first, leaving walls 0.24 thick; the two single
    // outlines below add the stepped skirting.
    const MeshData legno =
        Combine({Strato({Pianta(0), Pianta(-parete)}, yPiedi, yBordo, 0.05f, ciliegio),
                 Strato({Pianta(0.16f)}, yPiedi, yPiedi + 0.2f, 0.08f, noce),
                 Strato({Pianta(0.07f)}, yPiedi, yPiedi + 0.31f, 0.06f, noce)});
    // The velvet is 0.01 wider than the opening, so its edge sinks into the wood and no gap shows.
    // The lining stops just under the rim.
    const MeshData velluto =
        Combine({Strato({Pianta(-parete + 0.01f)}, yPiano - 0.1f, yPiano, 0.01f, prugna),
                 Strato({Pianta(-parete + 0.01f), Pianta(-parete - 0.09f)}, yPiano - 0.05f,
                        yBordo - 0.04f, 0.045f, prugna)});
    // The scene lists its materials in this same order.
    return Sections({legno, Combine({OttoniFronte(), Piedi(), Cerniere()}), Quadrante(), velluto});
}

MeshData ModelloCoperchio() {
    // The height at which the panel closes the frame. The picture lies 0.02 below it, clear of the
    // wood, and shows when the lid is raised.
    constexpr float yCielo = 0.2f;
    constexpr Vec3 sopra{0, spessoreCoperchio, 0}, sotto{0, yCielo - 0.02f, 0};
    const MeshData legno =
        Combine({Strato({Pianta(0.06f), Pianta(-parete)}, 0.01f, 0.3f, 0.07f, noce),
                 Strato({Pianta(-0.05f)}, yCielo, spessoreCoperchio, 0.12f, ciliegio)});
    const MeshData ottoni =
        Combine({Placed(IntarsioLuna(), sopra, inSu),
                 Placed(Filetto(Pianta(-parete - 0.06f), 0.04f), sotto, inGiu),
                 Moved(Rilievo(Heart(0.44f), {}, 0.06f), {0, 0.1f, zFronte - 0.09f})});
    const MeshData smalto =
        Combine({Placed(Rilievo(Ellipse({1.5f, 1}), bluNotte, 0.015f), sopra, inSu),
                 Placed(CieloDipinto(), sotto, inGiu)});
    const MeshData velluto = Painted(Placed(Fill(Pianta(-parete + 0.02f)), sotto, inGiu), bluNotte);
    // Drawn about the middle of the box, then moved forward by half its depth, so that the origin
    // falls on the hinge at the back.
    return Moved(Sections({legno, ottoni, smalto, velluto}), {0, 0, zFronte});
}

MeshData ModelloMeccanismo() {
    MeshData telaio = Strato({RoundedRectangle({3.25f, 2.25f}, 0.25f, {0, 0.12f}, 0.5f)}, yPiano,
                             yPiano + 0.07f, 0.03f);
    Append(telaio, Moved(AsseX(Capsule(0.06f, 3.2f, 0.3f), 0), postoCilindro));
    for (const float lato : {-1.0f, 1.0f}) {
        // The bearing blocks reach down to 2.44, below the top of the bedplate, so they look fixed
        // to it.
        Append(telaio, Moved(RoundedBox({0.16f, 0.48f, 0.44f}, 0.07f, 0.5f),
                             postoCilindro + Vec3(1.44f * lato, -0.06f, 0)));
        Append(telaio, Moved(Ellipsoid({0.11f, 0.06f, 0.11f}, 0.3f),
                             {1.38f * lato, yPiano + 0.08f, -0.1f}));
    }
    return Combine({Painted(std::move(telaio), ottone.Darker(0.12f)), Pettine()});
}

MeshData ModelloCilindro() {
    const MeshData spina = Painted(Capsule(0.026f, 0.15f, 0.15f), acciaio);
    const MeshData ruota = Extrude(Ingranaggio(18, raggioCilindro + 0.1f), 0.14f, 0.015f, 0.2f);
    MeshData cilindro =
        Painted(Combine({AsseX(Cylinder(raggioCilindro, lunghezzaCilindro, 0.04f, 0.7f), 0),
                         Placed(ruota, {lunghezzaCilindro / 2 + 0.11f, 0, 0}, {0, 90, 0})}),
                ottone);
    Dice dadi(2);
    for (int i = 0; i < 64; ++i) {
        // Sixteen columns, one for each tooth of the comb, and four pins in each.
        const float x = (lunghezzaCilindro - 0.16f) * (i % 16 / 15.0f - 0.5f);
        // The integer division gives the pin's quarter of the turn. As the random part ends at 75,
        // two pins of a column stay at least 15 degrees apart, even from the last quarter to the
        // first.
        const float angolo = 90.0f * (i / 16) + dadi.Range(0.0f, 75.0f);
        Append(cilindro, Turned(Moved(spina, {x, raggioCilindro, 0}), {angolo, 0, 0}));
    }
    return cilindro;
}

MeshData ModelloManovella() {
    constexpr float zBraccio = -0.3f;
    const Vec2 fine(postoPomello);
    // Square to the arm, and added on one side and taken off on the other, this bends it into a
    // gentle S.
    const Vec2 curva = Vec2(-fine.y, fine.x) * 0.09f;
    const Path braccio{{0, 0, zBraccio},
                       {fine * 0.3f + curva, zBraccio},
                       {fine * 0.7f - curva, zBraccio},
                       {fine, zBraccio}};
    const MeshData mozzo = Lathe({{0.3f, 0},
                                  {0.27f, 0.08f},
                                  {0.14f, 0.12f},
                                  {0.13f, 0.2f},
                                  {0.2f, 0.28f},
                                  {0.17f, 0.4f},
                                  {0, 0.45f}},
                                 0.55f);
    const MeshData pomello = Lathe(
        {{0.12f, 0}, {0.13f, 0.12f}, {0.27f, 0.32f}, {0.29f, 0.48f}, {0.18f, 0.63f}, {0, 0.67f}},
        0.7f);
    // The ball rounds off the end of the arm where the knob sits on it.
    return Sections({Combine({AsseZ(mozzo, {}), Tube(braccio, 0.085f, {.detail = 0.7f}),
                              Moved(Sphere(0.16f, 0.4f), {fine, zBraccio})}),
                     AsseZ(pomello, {fine, zBraccio - 0.08f})});
}

MeshData ModelloStella() {
    return Extrude(Star(5, 0.56f, 0.3f, 0.07f), 0.26f, 0.13f, 0.5f);
}

MeshData ModelloNota() {
    const Figure croma = SvgPath(
        "M30 2 Q34 -2 37 3 C40 16 62 20 59 44 Q56 54 53 44 C51 34 45 31 38 29 L38 74 "
        "C38 96 0 104 -2 85 C-3 71 16 63 29 67 z",
        1, 0.5f);
    return Extrude(Fitted(croma, 1), 0.12f, 0.04f, 0.3f);
}

}  // namespace Toys::Carillon
