/*
 * Makes the pump, hose, nozzle and balloon as meshes, with the balloon's material and the pump's
 * sounds. The two moving models carry blend shapes whose weights Balloons drives: one lowers the
 * plunger, the others inflate the limp balloon into different outlines. The balloon's shapes come
 * from one parametric surface sampled on one grid, which is what lets their vertices be blended.
 * The fixed parts are fitted to each other by shared measurements, so a change to the barrel or
 * the nozzle tip carries through to the plunger or the hose.
 */
#include "Scripts/toys/physics/palloncini/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Palloncini {

using namespace Art;
using namespace Shapes;

namespace {

constexpr float raggioCanna = 0.3f;
constexpr float altezzaCanna = 2.25f;
constexpr float piede = 0.14f;

/// One balloon's outline: how wide and tall its body is, how much wider its top half is, how far
/// its lower half draws out towards the neck, and how square its sides stand.
struct Forma {
    float raggio;
    float semialtezza;
    float pancia = 0.12f;
    float coda = 0.35f;
    float pienezza = 1;
    /// Lobes round its middle, and how deep they are.
    int lobi = 0;
    float lobo = 0;
};

constexpr float lunghezzaCollo = 0.3f;
constexpr float raggioCollo = 0.075f;
// Limp and blown shapes must all use this grid, since blending pairs vertices by their index.
constexpr Int2 maglie{40, 48};

/// A point of the balloon: `uv.x` runs round it and `uv.y` from the lip of the neck to the top.
Vec3 PuntoPalloncino(const Forma& forma, Vec2 uv, float floscio) {
    const float giro = 2 * pi * uv.x;
    constexpr float quotaCollo = 0.14f;
    float raggio, quota;
    // The two parts meet without a step: at the end of the neck and at the start of the body
    // alike, the radius is raggioCollo and the height lunghezzaCollo.
    if (uv.y < quotaCollo) {
        const float t = uv.y / quotaCollo;
        // The rolled lip, then the neck.
        raggio = raggioCollo * (1 + 0.35f * std::exp(-t * t * 30));
        quota = t * lunghezzaCollo;
    } else {
        const float t = (uv.y - quotaCollo) / (1 - quotaCollo);
        const float angolo = pi * (t - 0.5f);
        const float seno = std::sin(angolo), coseno = std::cos(angolo);
        // A fullness above 1 squares the sides, and the exponent returns to 1 at the ends so that
        // they still close roundly. With 1.4, halfway up the curve at 45 degrees, the exponent is
        // 0.75 and the cosine 0.71 becomes 0.77. The number of lobes must be whole, or the surface
        // would not meet itself after a full turn.
        const float corpo =
            forma.raggio *
            std::pow(coseno, Mix(1 / forma.pienezza, 1.0f, std::pow(std::abs(seno), 6.0f))) *
            (1 + forma.pancia * seno) * (1 + forma.lobo * std::cos(forma.lobi * giro) * coseno);
        // Joining the radii as a root of squares lets the neck melt into the body instead of
        // pinching to nothing where the body begins.
        raggio = std::sqrt((raggioCollo * (1 - t)) * (raggioCollo * (1 - t)) + corpo * corpo);
        const float sotto = seno < 0 ? 1 + forma.coda : 1;
        quota = lunghezzaCollo + forma.semialtezza * (1 + seno * sotto) +
                forma.semialtezza * forma.coda;
    }
    // Limp, it creases along its length and flops over to one side.
    const float pieghe =
        1 + floscio * 0.1f * std::sin(6 * giro + 3 * uv.y) * SmoothStep(0.1f, 0.3f, uv.y);
    Vec3 punto{raggio * pieghe * std::cos(giro), quota, raggio * pieghe * std::sin(giro)};
    // The bend grows with the square of the height above the neck, so the neck stays upright on
    // the nozzle. The limp balloon's top is 0.66 above it, which moves it 0.48 sideways and 0.2
    // down.
    const float sopra = std::max(quota - lunghezzaCollo, 0.0f);
    const float piega = floscio * sopra * sopra;
    punto.x += 1.1f * piega;
    punto.y -= 0.45f * piega;
    return punto;
}

MeshData Palloncino(const Forma& forma, float floscio = 0) {
    return Surface(maglie, [&](Vec2 uv) { return PuntoPalloncino(forma, uv, floscio); });
}

}  // namespace

MeshData ModelloCanna() {
    const Color plastica = Palette::sky, bianco = Palette::white, grigio = Color::Hex(0x8C9AA3);
    return Combine({
        // A foot plate to stand on.
        Painted(Moved(RoundedBox({1.15f, piede, 0.62f}, 0.06f), {0, piede / 2, 0}), grigio),
        Painted(Moved(Cylinder(raggioCanna * 1.12f, 0.22f, 0.05f), {0, piede + 0.11f, 0}), bianco),
        Painted(Moved(Cylinder(raggioCanna, altezzaCanna), {0, piede + altezzaCanna / 2, 0}),
                plastica),
        // Rings moulded round the barrel.
        Painted(Moved(Torus(raggioCanna, 0.018f), {0, piede + 0.9f, 0}), plastica.Darker(0.1f)),
        Painted(Moved(Torus(raggioCanna, 0.018f), {0, piede + 1.7f, 0}), plastica.Darker(0.1f)),
        Painted(
            Moved(Cylinder(raggioCanna * 1.14f, 0.2f, 0.06f), {0, piede + altezzaCanna + 0.02f, 0}),
            bianco),
        // The outlet where the hose is pushed on.
        Painted(Moved(Turned(Cylinder(0.09f, 0.26f, 0.03f), {0, 0, 90}),
                      {raggioCanna + 0.08f, piede + 0.2f, 0}),
                bianco),
    });
}

MeshPtr ModelloPompa() {
    // The top of the barrel's cap. The rod reaches 0.8 below it, more than the 0.62 of travel, so
    // it never leaves the barrel. Pressed down, the handle's centre falls from 3.27 to 2.65 and
    // its underside stops 0.01 above the cap.
    const float cima = piede + altezzaCanna + 0.12f;
    const float quotaManiglia = altezzaPompa - 0.13f;
    const MeshData mobile = Combine({
        Painted(Moved(Cylinder(0.055f, quotaManiglia - cima + 0.8f, 0.02f),
                      {0, (quotaManiglia + cima - 0.8f) / 2, 0}),
                Color::Hex(0xC9CED1)),
        Painted(Moved(Turned(Capsule(0.13f, 2 * mezzaManiglia), {0, 0, 90}), {0, quotaManiglia, 0}),
                Palette::white),
    });
    // The blend shape holds whole vertices at their final places, not offsets, in the same order
    // as the mesh. Moving them straight down leaves the normals valid.
    std::vector<Vertex> giu = mobile.vertices;
    for (Vertex& vertice : giu) vertice.position.y -= corsaPistone;
    MeshPtr mesh = Mesh::Create(mobile);
    mesh->blendShapes = {{"Giu", std::move(giu)}};
    return mesh;
}

MeshData ModelloTubo() {
    // Starts just inside the mouth of the outlet that ModelloCanna builds; the two must move
    // together.
    const Vec3 uscita = postoPompa + Vec3(raggioCanna + 0.2f, piede + 0.2f, 0);
    const Vec3 base{puntaUgello.x, 0.08f, puntaUgello.z};
    const MeshData tubo = Tube({uscita,
                                uscita + Vec3(0.3f, -0.05f, 0.05f),
                                {-0.1f, 0.08f, 0.22f},
                                {base.x - 0.45f, 0.08f, 0.12f},
                                base + Vec3(-0.18f, 0, 0)},
                               0.065f);
    // A little stand that holds the nozzle upright.
    const MeshData zoccolo = Moved(Cylinder(0.26f, 0.16f, 0.06f), {base.x, 0.08f, base.z});
    // The scene hangs the balloon 0.2 below the tip, at y = 0.42, where the nozzle is as wide as
    // the neck, 0.075; above that it tapers inside the rubber.
    const MeshData ugello = Lathe({{0.13f, 0.15f},
                                   {0.11f, 0.3f},
                                   {0.075f, 0.42f},
                                   {0.055f, puntaUgello.y - 0.02f},
                                   {0.035f, puntaUgello.y},
                                   {0, puntaUgello.y}});
    return Combine({Painted(tubo, Color::Hex(0xB9C7CC)), Painted(zoccolo, Color::Hex(0x8C9AA3)),
                    Painted(Moved(ugello, {base.x, 0, base.z}), Palette::white)});
}

MeshPtr ModelloPalloncino() {
    const std::array forme{
        // Round, long, a pear, and a flower of five lobes.
        Forma{.raggio = 0.98f, .semialtezza = 1.02f},
        Forma{
            .raggio = 0.5f, .semialtezza = 1.45f, .pancia = 0.04f, .coda = 0.12f, .pienezza = 1.4f},
        Forma{.raggio = 0.86f, .semialtezza = 1.12f, .pancia = 0.22f, .coda = 0.6f},
        Forma{.raggio = 1.02f,
              .semialtezza = 0.9f,
              .pancia = 0.06f,
              .coda = 0.3f,
              .lobi = 5,
              .lobo = 0.09f},
    };
    // The limp balloon is the mesh itself, so with all weights at zero it hangs empty.
    MeshPtr mesh = Mesh::Create(
        Palloncino({.raggio = 0.19f, .semialtezza = 0.3f, .pancia = 0.25f, .coda = 0.2f}, 1));
    // The position in this list is the index that Balloons picks as numPalloncino. It counts the
    // mesh's blend shapes, so another outline added above joins the draw by itself.
    for (size_t i = 0; i < forme.size(); ++i)
        mesh->blendShapes.push_back({fmt::format("Forma{}", i), Palloncino(forme[i]).vertices});
    return mesh;
}

MaterialPtr Lattice() {
    // No colour is given here, as Balloons sets one on the material at the start and after each
    // burst.
    return Material::Lit({.roughness = 0.3f}, Shader::Lit("lattice.glsl"));
}

Clips SuoniPompa() {
    using namespace Sounds;
    const auto ricetta = [](Dice& dice) {
        constexpr float corsa = 0.42f;
        // The band slides from 900 to 2600 Hz during the stroke, so the air rises in pitch. Its
        // peak is levelled before the gains, which keeps the air in the same balance with the
        // knock and the tick whatever the noise drew.
        Signal aria = Rush(dice, corsa).BandPass(Glide(900, 2600, corsa), 1.1f).UnitPeak();
        aria.Gain(Swell(corsa * 0.25f, corsa)).Gain(0.5f);
        return aria.Add(Knock(dice, Plastic, 0.3f), 0.35f)
            .Add(Tick(dice, 1800, 0.015f), 0.2f, 0.04f);
    };
    return Variants("pompa", ricetta, {.variants = 4});
}

}  // namespace Toys::Palloncini
