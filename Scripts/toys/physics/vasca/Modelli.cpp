#include "Scripts/toys/physics/vasca/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Engine/math/Random.h"

namespace Toys::Vasca {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float raggioAngoli = 2.3f;
constexpr Color giallo = Color::Hex(0xF6C63E);
constexpr Color becco = Color::Hex(0xEE8A3A);

/// The basin's outline, as seen from above with z running up the figure.
Outline Interno() {
    return RoundedRectangle(misureInterno, raggioAngoli - 0.7f, {0, zInterno});
}

/// A figure drawn with z running up it, lying flat and facing up.
MeshData DiPiatto(MeshData figura) {
    return Turned(std::move(figura), {90, 0, 0});
}

}  // namespace

MeshData ModelloVasca() {
    // Mirrored along z, since turning the slab up turns its figure over.
    Outline dentro = Interno();
    for (Vec2& punto : dentro) punto.y = -punto.y;
    const MeshData guscio = Extrude(Figure{RoundedRectangle(misureVasca, raggioAngoli), dentro},
                                    altezzaVasca, 0.34f, 1.1f);
    // The enamel greys a little down the inside, where the daylight reaches less.
    return Painted(Moved(Turned(guscio, {-90, 0, 0}), {0, -altezzaVasca / 2, 0}),
                   [](Vec3 p) { return Colors::white.Darker(0.12f * SmoothStep(0, -1.2f, p.y)); });
}

MeshData ModelloAcqua() {
    return Moved(DiPiatto(Fill(Interno())), {0, livelloAcqua, 0});
}

MeshData ModelloPaperella() {
    const MeshData corpo =
        Combine({Placed(Ellipsoid({0.72f, 0.5f, 0.92f}), {0, 0.18f, 0}),
                 Placed(Ellipsoid({0.26f, 0.18f, 0.36f}), {0, 0.45f, -0.8f}, {-40, 0, 0}),
                 Placed(Sphere(0.47f), {0, 0.98f, 0.42f})});
    MeshData ali;
    for (const float lato : {-1.0f, 1.0f})
        Append(ali, Placed(Ellipsoid({0.14f, 0.3f, 0.52f}, 0.6f), {lato * 0.64f, 0.36f, -0.06f},
                           {-12, 0, lato * -18}));
    const MeshData labbra =
        Combine({Placed(Ellipsoid({0.27f, 0.09f, 0.32f}, 0.6f), {0, 0.93f, 0.86f}, {-8, 0, 0}),
                 Placed(Ellipsoid({0.22f, 0.07f, 0.26f}, 0.6f), {0, 0.83f, 0.82f}, {6, 0, 0})});
    MeshData occhi;
    for (const float lato : {-1.0f, 1.0f})
        Append(occhi, Placed(Sphere(0.075f, 0.4f), {lato * 0.24f, 1.1f, 0.79f}));
    return Combine({Painted(Combine({corpo, ali}), giallo), Painted(labbra, becco),
                    Painted(occhi, Palette::ink)});
}

MeshData ModelloSaponetta() {
    const MeshData pane = RoundedBox(misureSaponetta, 0.22f, 0.8f);
    // A soft oval pressed into its top.
    const MeshData impronta =
        Moved(DiPiatto(Fill(Ellipse({0.5f, 0.24f}))), {0, misureSaponetta.y / 2 + 0.004f, 0});
    return Combine({Painted(pane, Colors::white), Painted(impronta, Colors::white.Darker(0.07f))});
}

MeshData ModelloRubinetto() {
    const float z = misureVasca.y / 2 - 0.28f;
    const Path beccuccio{
        {0, 0, z}, {0, 1.0f, z}, {0, 1.4f, z - 0.35f}, {0, 1.32f, z - 0.95f}, {0, 1.1f, z - 1.2f}};
    MeshData rubinetto = Combine({Tube(beccuccio, 0.17f, {.cap = 0.3f}),
                                  Placed(Cylinder(0.3f, 0.14f, 0.05f), {0, 0.07f, z})});
    for (const float lato : {-1.0f, 1.0f}) {
        const Vec3 posto(lato * 1.05f, 0, z);
        Append(rubinetto, Placed(Cylinder(0.22f, 0.3f, 0.06f), posto + Vec3(0, 0.15f, 0)));
        Append(rubinetto, Placed(RoundedBox({0.62f, 0.12f, 0.14f}, 0.05f),
                                 posto + Vec3(0, 0.34f, 0), {0, lato * 30, 0}));
    }
    return rubinetto;
}

MeshData ModelloIncrespature(float raggio) {
    MeshData anelli;
    for (const float r : {raggio, 1.35f * raggio})
        Append(anelli, DiPiatto(Fill(Figure{Circle(r + 0.05f, {}, 1.5f), Circle(r, {}, 1.5f)})));
    return anelli;
}

MeshData ModelloSchiuma() {
    Dice dado(7);
    MeshData schiuma;
    const Vec2 mezzo = misureInterno / 2.0f - Vec2(0.3f);
    for (int ciuffo = 0; ciuffo < 22; ++ciuffo) {
        // Round the sides, leaving the middle clear for the duck.
        const float t = ciuffo / 22.0f + dado.Range(0.0f, 0.04f);
        const float angolo = 360 * t;
        Vec2 lato = Direction(angolo);
        lato /= std::max(std::abs(lato.x) / mezzo.x, std::abs(lato.y) / mezzo.y);
        const Vec3 centro(lato.x, livelloAcqua, lato.y + zInterno);
        // A raft of froth on the water, bubbles heaped on it.
        const float largo = dado.Range(0.4f, 0.6f);
        Append(schiuma, Placed(Ellipsoid({largo, 0.07f, largo * 0.85f}, 0.4f), centro,
                               {0, dado.Range(0.0f, 180.0f), 0}));
        const int bolle = dado.Range(9, 16);
        for (int i = 0; i < bolle; ++i) {
            // Small bubbles heaped on larger ones, higher in the middle of the tuft.
            const Vec2 scarto = dado.InsideCircle() * 0.55f;
            const float r = dado.Range(0.06f, 0.17f) * (1.3f - Length(scarto));
            const Vec3 posto =
                centro + Vec3(scarto.x, r * 0.2f + 0.12f * (0.55f - Length(scarto)), scarto.y);
            Append(schiuma, Placed(Ellipsoid(Vec3(r, 0.75f * r, r), 0.3f), posto));
        }
    }
    return Painted(schiuma, Colors::white);
}

}  // namespace Toys::Vasca
