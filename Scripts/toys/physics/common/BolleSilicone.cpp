/*
 * Builds the look and sound of a push-bubble board: its sheet and rim, the bubble with its two
 * blend shapes, the striped material, the easing of a push and the noise of a turn. The bubble and
 * the material share the constants of one dome profile, so the shader is given the same ellipse
 * that shapes the mesh. `CentriBolle` places the holes of the sheet.
 */
#include "Scripts/toys/physics/common/BolleSilicone.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys {

using namespace Art;
using namespace Shapes;

namespace {

constexpr float raggioCupola = 0.385f;
constexpr float altezzaCupola = 0.27f;
/// The dome's profile is a quarter of an ellipse of these half-axes, its middle this far down.
constexpr float semiasseCupola = altezzaCupola / 0.8f;
// The half-axis is 0.27 / 0.8 = 0.3375 and the centre lies at -0.0675, which puts the top of the
// dome back at 0.27.
constexpr float centroCupola = -0.2f * semiasseCupola;
/// How deep the groove round a dome sinks.
constexpr float solco = 0.012f;
/// A dome in a shallow groove. From below, that is a hollow with a raised lip.
MeshData Cupola() {
    constexpr int spicchi = 28, anelli = 7;
    Outline profilo;
    for (int i = 0; i < anelli; ++i) {
        // Stopping at 74 degrees leaves the last ring at radius 0.37 and height 0.026, from where
        // the inserted points drop into the groove.
        const float angolo = Radians(74) * i / (anelli - 1);
        profilo.push_back(
            {raggioCupola * std::sin(angolo), semiasseCupola * std::cos(angolo) + centroCupola});
    }
    profilo.insert(
        profilo.end(),
        {{0.388f, -solco}, {0.41f, -solco - 0.002f}, {0.45f, -0.003f}, {raggioColletto, 0}});

    MeshData cupola;
    const int ultimo = std::ssize(profilo) - 1;
    for (int i = 0; i <= ultimo; ++i) {
        const bool inPiano = i == 0 || i == ultimo;
        // The first and last points have a neighbour on one side only, and both must have upright
        // normals: one is the dome's tip, the other joins the flat sheet.
        const Vec2 tangente = inPiano ? Vec2(1, 0) : Normalized(profilo[i + 1] - profilo[i - 1]);
        for (int k = 0; k < spicchi; ++k) {
            const Quat giro = Euler(0, 360.0f * k / spicchi, 0);
            cupola.vertices.push_back({.position = giro * Vec3(profilo[i], 0),
                                       .normal = giro * Vec3(-tangente.y, tangente.x, 0)});
            const uint32_t qui = i * spicchi + k, dopo = i * spicchi + (k + 1) % spicchi;
            if (i > 0) cupola.AddQuad(qui - spicchi, qui, dopo, dopo - spicchi);
        }
    }
    return cupola;
}

Outline Contorno(Vec2 ingombro, float rientro) {
    // The corner radius shrinks with the inset, which keeps nested outlines parallel.
    return RoundedRectangle(ingombro - 2 * rientro, 0.72f - rientro);
}

}  // namespace

std::vector<Vec2> CentriBolle(Int2 griglia) {
    std::vector<Vec2> centri;
    // For a 2 by 3 grid the first centre is (-0.5, 1) and the last (0.5, -1).
    for (int riga = griglia.y - 1; riga >= 0; --riga) {
        for (int colonna = 0; colonna < griglia.x; ++colonna)
            centri.push_back(Vec2(colonna, riga) - Vec2(griglia - 1) / 2.0f);
    }
    return centri;
}

MeshData ModelloPlancia(Int2 griglia) {
    const Vec3 ingombro = IngombroPlancia(griglia);
    const Vec2 pianta(ingombro.x, ingombro.z);
    Figure foglio{Contorno(pianta, 0.1f)};
    for (Vec2 centro : CentriBolle(griglia))
        foglio.push_back(Circle(raggioColletto - 0.012f, centro, 0.5f));
    // The sheet ends 0.1 inside the edge, within the 0.19 wide rim, so no gap opens between them.
    const MeshData bordo =
        Extrude(Figure{Contorno(pianta, 0), Contorno(pianta, 0.19f)}, ingombro.y, 0.095f);
    const MeshData gradino =
        Extrude(Figure{Contorno(pianta, 0.1f), Contorno(pianta, 0.26f)}, 0.1f, 0.05f);
    return Turned(Combine({Fill(foglio), bordo, gradino}), {90, 0, 0});
}

MeshPtr ModelloBolla() {
    const MeshData su = Cupola();
    MeshData piatta = su, giu = su;
    for (Vertex& vertice : piatta.vertices) {
        vertice.position.y = 0;
        vertice.normal = Axis::up;
    }
    for (Vertex& vertice : giu.vertices) {
        vertice.position.y *= -1;
        // Mirroring alone would turn the normal downwards; it is negated as well to suit the
        // unchanged winding, so (0.6, 0.8, 0) becomes (-0.6, 0.8, 0).
        vertice.normal *= Vec3(-1, 1, -1);
    }
    MeshPtr bolla = Mesh::Create(std::move(piatta));
    bolla->blendShapes = {{"Up", su.vertices}, {"Down", giu.vertices}};
    return bolla;
}

MaterialPtr SiliconeARighe(int righe) {
    Image arcobaleno({righe, 1});
    for (int riga = 0; riga < righe; ++riga)
        arcobaleno.At(riga, 0) = Pixel::From(Palette::accents[riga % Palette::accents.size()]);

    MaterialPtr silicone = Material::Lit({.roughness = 0.44f}, Shader::Lit("silicone.glsl"));
    // Where the dome's surface is, and where it meets the sheet, for the shadows that it casts.
    const float orlo = raggioCupola * std::sqrt(1 - centroCupola * centroCupola /
                                                        (semiasseCupola * semiasseCupola));
    // `orlo` is 0.385 * sqrt(1 - 0.04), about 0.377: the radius at which the ellipse crosses y =
    // 0.
    silicone->Set("_Arcobaleno", Texture::Create(std::move(arcobaleno)))
        .Set("_Righe", float(righe))
        .Set("_Cupola", Vec4(raggioCupola, semiasseCupola, centroCupola, orlo))
        .Set("_Solco", solco);
    silicone->state.twoSided = true;
    return silicone;
}

Curve CurvaPremuta() {
    return Curve::Smooth({{0, 0.1f}, {0.14f, 0.6f}, {0.4f, 1.1f}, {0.72f, 0.94f}, {1, 1}});
}

ClipPtr SuonoGirata() {
    using namespace Sounds;
    const auto ricetta = [](Dice& dice) {
        // Played at pitch 0.7, these 0.21 s last 0.3 s, the time that `GiraPlancia` takes to turn
        // the board.
        constexpr float volo = 0.3f * 0.7f;
        Signal aria = Rush(dice, volo).BandPass(Glide(600, 2200, volo), 1.3f).UnitPeak();
        aria.Gain(Swell(volo * 0.4f, volo)).Gain(0.45f);
        return aria.Add(Knock(dice, Rubber, 0.25f), 0.3f)
            .Add(Knock(dice, Rubber, 0.45f), 1, volo)
            .Add(Tick(dice, 2200, 0.02f), 0.35f, volo);
    };
    return Variants("girata", ricetta, {.variants = 1}).front();
}

}  // namespace Toys
