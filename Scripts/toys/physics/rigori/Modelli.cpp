/*
 * Builds the meshes of the pitch, goal, net, ball, boards, stand and sky. Small helpers lay flat
 * outlines on the grass or sweep tubes along paths, and the larger shapes are combined from these,
 * from boxes and from sampled surfaces. Frame and net are both derived from the header's goal
 * measures, so a change there moves them together.
 */
#include "Scripts/toys/physics/rigori/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Rigori {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float larghezzaLinea = 0.12f;
/// Half the width of the ground.
constexpr float mezzoStadio = 60;

// Outlines are drawn in x and y; the turn makes their y the z of the pitch.
MeshData Disteso(const Outline& figura) {
    return Turned(Fill(figura), {90, 0, 0});
}

/// A painted line between two points of the grass, given as (x, z).
MeshData Linea(Vec2 da, Vec2 a) {
    const Vec2 centro = (da + a) / 2.0f;
    // Sized as the box around both points, so it suits only lines parallel to x or z. The added
    // width carries each end half a line past its point, which fills the corners where two lines
    // meet.
    const Vec2 misure(std::abs(a.x - da.x) + larghezzaLinea, std::abs(a.y - da.y) + larghezzaLinea);
    return Disteso(RoundedRectangle(misure, 0.02f, centro));
}

/// The three lines of a box in front of the goal, `mezzaLarghezza` each side and `profondita` deep.
MeshData Area(float mezzaLarghezza, float profondita) {
    const float fuori = -profondita;
    return Combine({Linea({-mezzaLarghezza, 0}, {-mezzaLarghezza, fuori}),
                    Linea({mezzaLarghezza, 0}, {mezzaLarghezza, fuori}),
                    Linea({-mezzaLarghezza, fuori}, {mezzaLarghezza, fuori})});
}

MeshData Tubo(const Path& percorso, float raggio) {
    return Tube(percorso, raggio, {.smooth = false, .cap = 1, .detail = 0.6f});
}

}  // namespace

float AltezzaRete(float z) {
    // Level as far as 0.9 m, then straight down to the ground at 2 m: at z = 1.45 the height is
    // 1.22. Beyond 2 m the clamp holds it at 0.
    if (z <= profonditaTetto) return altezzaPorta;
    return altezzaPorta * Clamp01((profonditaRete - z) / (profonditaRete - profonditaTetto));
}

MeshData ModelloPrato() {
    return Plane({2 * mezzoStadio, 2 * mezzoStadio}, {24, 24});
}

MeshData ModelloLinee() {
    // Set half a width forward, so that the line's back edge lies at z = 0. The boxes are measured
    // from the posts, which puts their sides at 9.16 and 20.16 m from the middle.
    return Combine({Linea({-mezzoStadio, -larghezzaLinea / 2}, {mezzoStadio, -larghezzaLinea / 2}),
                    Area(mezzaPorta + 5.5f, 5.5f), Area(mezzaPorta + 16.5f, 16.5f),
                    Disteso(Circle(0.035f, {0, zDischetto}))});
}

MeshData ModelloPorta() {
    // The tubes' centre lines lie one radius outside the opening, which leaves it exactly 7.32 by
    // 2.44 m.
    const float x = mezzaPorta + raggioPalo, y = altezzaPorta + raggioPalo;
    const MeshData pali =
        Painted(Combine({Tubo({{-x, 0, 0}, {-x, y, 0}, {x, y, 0}, {x, 0, 0}}, raggioPalo)}),
                Palette::white);
    // The frame behind, thinner and grey, which the net hangs from.
    MeshData telaio;
    // From the crossbar back to the roof's edge, then down to the ground; 0.03 m there keeps a
    // tube of radius 0.025 clear of the grass.
    for (const float lato : {-x, x}) {
        Append(telaio, Tubo({{lato, y, 0},
                             {lato, altezzaPorta, profonditaTetto},
                             {lato, 0.03f, profonditaRete}},
                            0.025f));
    }
    Append(telaio, Tubo({{-x, 0.03f, profonditaRete}, {x, 0.03f, profonditaRete}}, 0.025f));
    return Combine({pali, Painted(telaio, Color::Hex(0xB9C2C6))});
}

MeshData ModelloRete() {
    // Up the back and then forward under the roof, so that the cords can be counted in metres.
    const float lunghezzaRetro = Length(Vec2(altezzaPorta, profonditaRete - profonditaTetto));
    const float lunghezza = lunghezzaRetro + profonditaTetto;
    // Gives (z, y) for a share `v` of the way. The back is about 2.68 m of 3.58, so v = 0 is the
    // ground at z = 2, v = 0.75 about the bend, and v = 1 the crossbar at z = 0.
    const auto lungo = [=](float v) {
        const float s = v * lunghezza;
        if (s < lunghezzaRetro) {
            const float t = s / lunghezzaRetro;
            return Vec2(profonditaRete - t * (profonditaRete - profonditaTetto), t * altezzaPorta);
        }
        return Vec2(profonditaTetto - (s - lunghezzaRetro), altezzaPorta);
    };
    MeshData retro = Surface({40, 24}, [&](Vec2 uv) {
        const Vec2 zy = lungo(uv.y);
        return Vec3(mezzaPorta * (2 * uv.x - 1), zy.y, zy.x);
    });
    retro = Mapped(std::move(retro), [&](Vec3 p) {
        // Finds the distance along the net again from the position: by height on the back, by z on
        // the level roof. The small margin keeps roof points on the second branch despite
        // rounding; both give the same value at the bend.
        const float s = p.y < altezzaPorta - 1e-3f ? p.y / altezzaPorta * lunghezzaRetro
                                                   : lunghezzaRetro + profonditaTetto - p.z;
        return Vec2(p.x, s);
    });
    std::vector<MeshData> parti{retro};
    for (const float lato : {-mezzaPorta, mezzaPorta}) {
        MeshData fianco = Surface({10, 12}, [&](Vec2 uv) {
            const float z = uv.x * profonditaRete;
            // Each column is squeezed to the net's height at its z, down to nothing at the back
            // edge.
            return Vec3(lato, uv.y * AltezzaRete(z), z);
        });
        parti.push_back(Mapped(std::move(fianco), [](Vec3 p) { return Vec2(p.z, p.y); }));
    }
    return Combine(parti);
}

MeshData ModelloPallone() {
    return Sphere(raggioPalla, 0.8f);
}

MeshData ModelloStadio() {
    // Boards in the accent colours, each with a soft white wave that reads as no word.
    std::vector<MeshData> parti;
    constexpr float larghezzaCartellone = 6, altezzaCartellone = 0.9f;
    int i = 0;
    // Twenty boards, each 0.08 m short of its 6 m, which leaves a gap between neighbours.
    for (float x = -mezzoStadio; x < mezzoStadio; x += larghezzaCartellone, ++i) {
        // Steps of three set neighbours apart in the palette; with a size divisible by three, only
        // a third of the colours would appear.
        const Color colore = Palette::accents[(i * 3) % Palette::accents.size()];
        const Vec3 centro(x + larghezzaCartellone / 2, altezzaCartellone / 2, zCartelloni);
        parti.push_back(Painted(
            Moved(RoundedBox({larghezzaCartellone - 0.08f, altezzaCartellone, 0.14f}, 0.05f, 0.5f),
                  centro),
            colore));
        Outline onda;
        // Along the top edge, then back 0.12 lower to close the ribbon. The slack in both limits
        // keeps the last point when the steps of 0.05 add up inexactly.
        for (float t = 0; t <= 1.001f; t += 0.05f)
            onda.emplace_back(larghezzaCartellone * 0.8f * (t - 0.5f),
                              0.09f * std::sin(2 * pi * t * 1.5f));
        for (float t = 1; t >= -0.001f; t -= 0.05f)
            onda.emplace_back(larghezzaCartellone * 0.8f * (t - 0.5f),
                              0.09f * std::sin(2 * pi * t * 1.5f) - 0.12f);
        // The board's face is 0.07 in front of its centre, so 0.075 puts the wave just clear of
        // it.
        parti.push_back(
            Painted(Moved(Fill(onda), centro + Vec3(0, 0.05f, -0.075f)), Palette::white));
    }
    return Combine(parti);
}

MeshData ModelloTribuna() {
    // Steps that rise to the top of the view, in the blue of the home side.
    std::vector<MeshData> gradini;
    constexpr float pedata = 0.9f, zTribuna = zCartelloni + 3;
    for (int g = 0; g < numeroGradini; ++g) {
        // Each step is a box from the ground up, hence centred at y / 2: the first is 1.15 m high,
        // the last 19.3. The extra 0.02 of depth overlaps the next and closes the seams.
        const float y = 0.6f + (g + 1) * alzataGradino, z = zTribuna + g * pedata;
        gradini.push_back(Moved(RoundedBox({2 * mezzoStadio, y, pedata + 0.02f}, 0.04f, 0.4f),
                                {0, y / 2, z + pedata / 2}));
    }
    // A wall that shuts the bottom row off from the boards.
    gradini.push_back(
        Moved(RoundedBox({2 * mezzoStadio, 0.6f, 0.3f}, 0.05f, 0.4f), {0, 0.3f, zTribuna - 0.15f}));
    return Painted(Combine(gradini), Color::Hex(0x4C7FA3));
}

MeshData ModelloCielo() {
    constexpr float altezza = 240;
    // Stands at z = 80 from y = -2, so its foot is hidden below the grass. The rows, 20 m apart,
    // give the colour blend points to follow; above 60 m it stays the same blue.
    MeshData cielo = Moved(Grid({400, altezza}, {1, 12}), {0, altezza / 2 - 2, 80});
    return Painted(std::move(cielo), [](Vec3 p) {
        return Lerp(Color::Hex(0xE4EEF0), Color::Hex(0x8FC6DE), SmoothStep(0.0f, 60.0f, p.y));
    });
}

}  // namespace Toys::Rigori
