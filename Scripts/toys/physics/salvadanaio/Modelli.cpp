/*
 * Builds the toy's look and voice in code: the pig is sculpted as one lump of clay with a separate
 * tail, the coins are turned on a lathe, and the grunts are synthesised. The private constants at
 * the top tie the sculpture to the sizes in the header, so the slot is cut exactly where the scene
 * puts its trigger. Colour is painted into the meshes themselves. The scene asks for the pig's
 * mesh three times, for the visible body, its collider and the larger surface that coins ride
 * over, so a change of shape here alters all three.
 */
#include "Scripts/toys/physics/salvadanaio/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Salvadanaio {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color rosa = Color::Hex(0xF4A9C0);
constexpr Color rosaScuro = Color::Hex(0xDB7E9C);
constexpr Color interno = Color::Hex(0x4A2230);
constexpr Color oro = Color::Hex(0xF0C76A);
constexpr Color argento = Color::Hex(0xD9DDE2);

/// The pig's body, whose back the slot is cut in.
constexpr Vec3 centroCorpo{0, 1.4f, 0};
// The upper radius is 2.3 - 1.4 = 0.9, so the top of the back lies exactly at `altezzaMaiale`, the
// height of `postoFessura`.
constexpr Vec3 raggiCorpo{1.45f, altezzaMaiale - 1.4f, 1};
constexpr Vec3 centroGrugno{1.47f, 1.5f, 0};

// The lower end is centred 0.22 above `piede` with a radius of 0.22, so the rounded foot just
// touches the ground.
Solid Zampa(Vec3 piede) {
    return Solid::Limb(piede + Vec3(0, 0.22f, 0), piede + Vec3(0, 0.95f, 0), 0.22f, 0.27f);
}

/// A flat curl seen from the side, in the x-y plane.
Path Riccio() {
    Path punti;
    for (int i = 0; i <= 10; ++i) {
        // The curl turns through 4.2 radians while its radius shrinks from 0.16 to 0.1 and it
        // drifts backwards. It starts at (-1.38, 1.71, 0), inside the rump, and the small swing in
        // z keeps it from lying quite flat.
        const float t = i / 10.0f, angolo = 4.2f * t;
        const float raggio = 0.16f - 0.06f * t;
        punti.emplace_back(-1.38f - 0.24f * t - raggio * std::sin(angolo),
                           1.55f + raggio * std::cos(angolo) + 0.05f * t, 0.05f * std::sin(6 * t));
    }
    return punti;
}

}  // namespace

MeshData ModelloMaiale() {
    return Kept("maiale", [] {
        Clay argilla;
        argilla.Add(Solid::Egg(centroCorpo, raggiCorpo), rosa)
            .Add(Solid::Drum(centroGrugno, 0.43f, 0.42f, 0.1f).Turned({0, 0, 90}), rosa, 0.22f)
            .Add(Solid::Egg({0.72f, 2.22f, 0.5f}, {0.07f, 0.3f, 0.22f})
                     .Turned({-25, 0, -30})
                     .Paired(),
                 rosa, 0.1f)
            .Paint(Solid::Egg({0.78f, 2.25f, 0.5f}, {0.05f, 0.22f, 0.15f})
                       .Turned({-25, 0, -30})
                       .Paired(),
                   rosaScuro, 0.05f);
        for (const float x : {0.85f, -0.8f}) argilla.Add(Zampa({x, 0, 0.56f}).Paired(), rosa, 0.2f);
        // Cutting and painting come after the last shape is added, so the snout is already there
        // when the nostrils are cut. The slot's block is centred on the top of the back, so half
        // of it stands clear above and the cut is open upwards.
        argilla
            .Carve(Solid::Ball(centroGrugno + Vec3(0.22f, 0.02f, 0.14f), 0.075f).Paired(), 0.03f,
                   interno)
            .Paint(Solid::Drum(centroGrugno + Vec3(0.2f, 0, 0), 0.36f, 0.08f).Turned({0, 0, 90}),
                   rosaScuro, 0.04f)
            .Carve(Solid::Block(postoFessura, {lunghezzaFessura, 0.6f, 0.11f}, 0.05f), 0.05f,
                   interno);
        // Too thin for the clay: a tube of its own, rooted in the rump.
        return Combine({argilla.Build(1.0f), Painted(Tube(Riccio(), 0.06f), rosa)});
    });
}

MeshData ModelloOcchiAperti() {
    const MeshData occhio = Painted(Sphere(0.095f, 0.6f), Palette::ink);
    return Combine({Moved(occhio, postoOcchio), Moved(occhio, postoOcchio * Vec3(1, 1, -1))});
}

MeshData ModelloOcchiChiusi() {
    Path arco;
    for (int i = 0; i <= 8; ++i) {
        // `t` runs from -0.5 to 0.5, so the stroke is 0.17 wide, its ends at height 0 and its
        // middle sagging to -0.05.
        const float t = i / 8.0f - 0.5f;
        arco.emplace_back(0.17f * t, -0.05f * (1 - 4 * t * t), 0);
    }
    const MeshData palpebra = Painted(Tube(arco, 0.032f), Palette::ink);
    // `lato` is 1 or -1 and flips the place, the outward shift and the turn together, so both lids
    // come from one mesh.
    const auto posto = [&](float lato) {
        return Placed(palpebra, postoOcchio * Vec3(1, 1, lato) + Vec3(0.03f, 0.01f, 0.05f * lato),
                      {0, lato * 34, 0});
    };
    return Combine({posto(1), posto(-1)});
}

MeshData ModelloMoneta(const Conio& conio) {
    const float r = conio.raggio, h = spessoreMoneta / 2;
    // The profile runs from the axis below, round the rim and back to the axis above. With h =
    // 0.0375 the faces lie at 0.03, a little below the rim at 0.0375.
    MeshData disco = Lathe({{0, -0.8f * h},
                            {0.84f * r, -0.8f * h},
                            {0.9f * r, -h},
                            {0.97f * r, -h},
                            {r, -0.7f * h},
                            {r, 0.7f * h},
                            {0.97f * r, h},
                            {0.9f * r, h},
                            {0.84f * r, 0.8f * h},
                            {0, 0.8f * h}},
                           0.6f);
    const float confine = 0.64f * r;
    const Color anello = conio.anelloDOro ? oro : argento;
    const Color centro = conio.centroDOro ? oro : argento;
    disco = Painted(std::move(disco),
                    [=](Vec3 p) { return Length(Vec2(p.x, p.z)) < confine ? centro : anello; });

    // The value stands proud of both faces, in the middle's metal.
    MeshData cifra =
        Turned(Extrude(Letters(conio.valore, 0.5f * r, 0.5f), 0.02f, 0.006f, 0.4f), {90, 0, 0});
    const Bounds ingombro = cifra.CalculateBounds();
    // Measured by its own bounds, the numeral is set with its lowest point at 0.03 - 0.008 =
    // 0.022, sunk slightly into the face so that no gap shows beneath it.
    cifra = Painted(Moved(std::move(cifra), {0, 0.8f * h - 0.008f - ingombro.min.y, 0}), centro);
    return Combine({disco, cifra, Turned(cifra, {0, 0, 180})});
}

Clips Grugniti() {
    return Sounds::Variants(Sounds::Label("grugnito"), [](Sounds::Dice& dice) {
        using namespace Sounds;
        const float durata = About(dice, 0.3f, 0.2f);
        const float tono = About(dice, 105, 0.15f);
        // The pitch falls during the grunt: a `tono` of 100 glides from 125 down to 80.
        const Signal gola = Pulses(dice, durata, Glide(tono * 1.25f, tono * 0.8f, durata), 0.18f);
        // The filters change the signal they are called on, so each band starts from a fresh copy
        // of `gola`.
        Signal voce = Signal(gola).BandPass(About(dice, 520), 2.5f);
        voce.Add(Signal(gola).BandPass(About(dice, 1250), 4), 0.6f);
        voce.Add(Signal(gola).LowPass(300), 0.5f);
        voce.Add(Rush(dice, durata).BandPass(900, 1.5f), 0.08f);
        // Through the nose: no click of the pulses gets past the snout.
        voce.LowPass(1700).LowPass(2200);
        return voce.UnitPeak().Gain(Swell(0.05f, durata)).Room(dice, 0.1f);
    });
}

}  // namespace Toys::Salvadanaio
