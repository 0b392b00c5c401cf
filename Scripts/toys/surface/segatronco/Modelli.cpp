/*
 * Shapes the slice, saw and trestles, and synthesises the rasp of the teeth. Parts are drawn in
 * whatever pose is easiest, the slice upright and the saw along x, and turned into the scene's
 * axes as the last step. Slice and saw are joined with Sections, whose order the scene must follow
 * when it lists materials. The bark uses one function, Fessura, for both relief and colour, so
 * that the two agree.
 */
#include "Scripts/toys/surface/segatronco/Modelli.h"

#include "Art/Palette.h"
#include "Art/sounds/Workshop.h"

namespace Toys::SegaTronco {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color corteccia = Color::Hex(0x7A5A43);
constexpr Color fessura = Color::Hex(0x3F2C21);
constexpr float spessoreCorteccia = 0.05f;

/// Turns what stands along y to lie along x.
MeshData Coricato(MeshData mesh) {
    return Turned(std::move(mesh), {0, 0, -90});
}

/// How deep the fissure is at this angle round the log, 0..1.
float Fessura(float angolo, float lungo) {
    // The wave makes 17 ridges round the log, and the noise bends them along its length.
    const float onda = std::sin(angolo * 17 + 2.5f * Noise(angolo * 3.1f, lungo * 4));
    // Cubing keeps the fissures narrow: a wave at its middle gives 0.5 cubed, or 0.125, and only
    // its crest reaches 1.
    return std::pow(0.5f + 0.5f * onda, 3.0f);
}

MeshData Corteccia(float larghezza) {
    constexpr float interno = raggioTronco - spessoreCorteccia;
    const float h = larghezza / 2;
    // The profile covers the two end rings and the outer wall. The inner wall is left open, since
    // the wood of ModelloTrancio fills it.
    const Outline profilo{{interno, -h}, {raggioTronco, -h}, {raggioTronco, -h},
                          {raggioTronco, h}, {raggioTronco, h}, {interno, h}};
    const MeshData guscio = Deformed(Lathe(profilo, 1.3f), [](Vec3 p) {
        const float r = Length(Vec2(p.x, p.z));
        if (r < raggioTronco - 0.01f) return p;
        // Ridges swell to at most 0.6 * 1.035 = 0.621 while the deepest fissures stay at 0.6. As
        // nothing moves inwards, the same radius test still tells the outer wall apart when the
        // colours are painted, and scaling x and z alike leaves the angle unchanged.
        const float gonfio = 1 + 0.035f * (1 - Fessura(std::atan2(p.z, p.x), p.y));
        return Vec3(p.x * gonfio, p.y, p.z * gonfio);
    });
    return Painted(guscio, [](Vec3 p) {
        const float r = Length(Vec2(p.x, p.z));
        // The cambium shows as a dark band at the cut faces.
        if (r < raggioTronco - 0.01f) return Color::Hex(0x8C6A4C);
        return Mix(corteccia, fessura, Fessura(std::atan2(p.z, p.x), p.y));
    });
}

Outline ProfiloLama() {
    constexpr float passo = 0.115f, profondita = 0.085f;
    Outline lama{{-mezzaLama, profondita}};
    // The 0.001 absorbs rounding in the summed x. A length of 3.9 holds 33 whole teeth, ending at
    // x = 1.845, and the rest up to 1.95 stays flat. Each tooth spends 70% of its pitch going down
    // to the tip and 30% coming back, which gives it its rake.
    for (float x = -mezzaLama; x + passo <= mezzaLama + 0.001f; x += passo) {
        lama.emplace_back(x + passo * 0.7f, 0);
        lama.emplace_back(x + passo, profondita);
    }
    lama.emplace_back(mezzaLama, profondita);
    // The back slopes from 0.84 at the handle to 0.52 at the toe.
    lama.emplace_back(mezzaLama, 0.52f);
    lama.emplace_back(-mezzaLama, 0.84f);
    return lama;
}

MeshData Lama() {
    const MeshData lama = Extrude(ProfiloLama(), 0.028f, 0.006f, 0.6f);
    return Painted(lama, [](Vec3 p) {
        // The sharpened teeth, the ground band above them, and the polished rest.
        if (p.y < 0.09f) return Color::Hex(0xB9C0C6);
        if (p.y < 0.16f) return Color::Hex(0xE6EBEF);
        return Color::Hex(0xD3D9DE);
    });
}

MeshData Impugnatura() {
    // Both outlines are drawn with the blade's end at x = 0 and then shifted there. The grip laps
    // the blade by up to 0.3, while the hole stops at -0.02, so no steel shows through it.
    const Outline esterno = Placed(RoundCorners({{0.25f, -0.02f},
                                                 {0.3f, 0.98f},
                                                 {-0.2f, 1.22f},
                                                 {-1.0f, 1.08f},
                                                 {-1.15f, 0.55f},
                                                 {-0.8f, -0.12f}},
                                                0.22f),
                                   {-mezzaLama, 0});
    const Outline foro = Placed(RoundCorners({{-0.02f, 0.24f},
                                              {-0.02f, 0.8f},
                                              {-0.42f, 0.9f},
                                              {-0.8f, 0.72f},
                                              {-0.75f, 0.3f},
                                              {-0.48f, 0.14f}},
                                             0.16f),
                                {-mezzaLama, 0});
    return Extrude(Figure{esterno, foro}, 0.24f, 0.07f, 0.8f);
}

MeshData Viti() {
    MeshData viti;
    for (const float y : {0.28f, 0.74f}) {
        // The screws are 0.3 long in a grip 0.24 thick, so each end stands out by 0.03. They sit
        // at 0.13, within the lap of grip and blade.
        Append(viti, Placed(Cylinder(0.065f, 0.3f, 0.02f, 0.5f), {0.13f - mezzaLama, y, 0}, {90, 0, 0}));
    }
    return viti;
}

// A beam between two points, with `sezione` as its size along x and across. It turns about x
// alone, so both points must share the same x; a direction of (0, 1, 1) gives 45 degrees.
MeshData Asse(Vec3 da, Vec3 a, Vec2 sezione) {
    const Vec3 verso = a - da;
    const float lunghezza = Length(verso);
    const float gradi = std::atan2(verso.z, verso.y) * 180 / pi;
    return Placed(RoundedBox({sezione.x, lunghezza, sezione.y}, 0.03f, 0.5f), (da + a) * 0.5f,
                  {gradi, 0, 0});
}

}  // namespace

MeshData ModelloTrancio(float larghezza) {
    // The wood reaches 0.006 into the bark and stands 0.002 proud of it at each end, so that no
    // gap opens and no faces coincide.
    constexpr float interno = raggioTronco - spessoreCorteccia + 0.006f;
    const MeshData legno = Cylinder(interno, larghezza + 0.004f, 0.012f, 0.9f);
    return Coricato(Sections({legno, Corteccia(larghezza)}));
}

MeshData ModelloSega() {
    return Turned(Sections({Lama(), Impugnatura(), Viti()}), {0, -90, 0});
}

MeshData ModelloCavalletto(std::span<const float> posti) {
    // Each trestle is an X whose upper arms cradle the log.
    constexpr float apertura = 34 * pi / 180;
    // The 0.559 is the sine of 34 degrees and must follow `apertura`. A circle resting in a V of
    // that half angle has its centre radius / sine above the crossing: 0.6 / 0.559 = 1.073, which
    // puts the crossing at about 0.427.
    constexpr float incrocio = altezzaTronco - raggioTronco / 0.559f;
    const Vec3 braccio(0, std::cos(apertura), std::sin(apertura));
    MeshData cavalletto;
    for (const float x : posti) {
        for (const float lato : {-1.0f, 1.0f}) {
            // The two arms are 0.14 thick and stand 0.08 to either side of x, so they pass each
            // other with a gap of 0.02.
            const Vec3 centro(x + 0.08f * lato, incrocio, 0);
            const Vec3 asse(0, braccio.y, braccio.z * lato);
            // Dividing by the cosine carries the lower end down to exactly y = 0; the upper end
            // reaches about 1.88.
            Append(cavalletto, Asse(centro - asse * (incrocio / braccio.y), centro + asse * 1.75f,
                                    {0.14f, 0.2f}));
        }
    }
    // `posti` must hold at least one place, since front() and back() are read without a check.
    const float da = posti.front(), a = posti.back();
    Append(cavalletto,
           Placed(RoundedBox({std::abs(a - da) + 0.5f, 0.16f, 0.16f}, 0.03f, 0.5f),
                  {(da + a) / 2, incrocio, 0}));
    return cavalletto;
}

ClipPtr SuonoSega() {
    using namespace Sounds;
    const auto ricetta = [](Dice& dice) {
        // One wandering rate drives both the clicks of the steel and the knocks of the wood, so
        // they speed up and slow down together.
        const Control denti = Wander(dice, 95, 150, 2.5f);
        Signal scatti = Pulses(dice, loopSeconds, denti, 0.35f);
        scatti.Resonate({{2300, 0.012f}, {3700, 0.009f, 0.8f}, {5400, 0.006f, 0.5f}});
        Signal legno = Pulses(dice, loopSeconds, denti, 0.5f);
        legno.Resonate({{190, 0.04f}, {420, 0.03f, 0.7f}, {880, 0.02f, 0.4f}});
        // Swells the rush between 0.5 and 1 of its level, seven times a second.
        const auto grana = [](float t) { return 0.75f + 0.25f * std::sin(2 * pi * 7 * t); };
        return Rush(dice, loopSeconds)
            .BandPass(3100, 0.8f)
            .Gain(grana)
            .UnitRms()
            .Add(scatti.UnitRms(), 0.7f)
            .Add(legno.UnitRms(), 0.45f)
            .Add(Rush(dice, loopSeconds).BandPass(6800, 1.5f).UnitRms(), 0.25f);
    };
    return Loop("sega", ricetta);
}

}  // namespace Toys::SegaTronco
