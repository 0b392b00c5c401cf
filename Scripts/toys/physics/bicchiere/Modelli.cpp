#include "Scripts/toys/physics/bicchiere/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Bicchiere {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// The cup's outer radius at a height.
float RaggioA(float y) {
    return Mix(raggioFondo, raggioBocca, y / altezzaBicchiere);
}

}  // namespace

MeshData ModelloEsterno() {
    // Two low steps near the foot and one under the lip, as a moulded cup has.
    Outline profilo{{0.05f, 0}, {raggioFondo - 0.02f, 0}, {raggioFondo, 0.02f}};
    for (const float y : {0.3f, 0.34f, 0.62f, 0.66f, 1.38f, 1.42f}) {
        const bool sopra = (static_cast<int>(y * 100) / 2) % 2 == 1;
        profilo.emplace_back(RaggioA(y) + (sopra ? 0.012f : 0.0f), y);
    }
    const float lip = altezzaBicchiere;
    profilo.insert(profilo.end(), {{RaggioA(lip - 0.06f) + 0.012f, lip - 0.06f},
                                   {raggioBocca + 0.04f, lip - 0.03f},
                                   {raggioBocca + 0.03f, lip + 0.01f},
                                   {raggioBocca - 0.01f, lip + 0.01f}});
    return Lathe(profilo, 1.4f);
}

MeshData ModelloInterno() {
    const float lip = altezzaBicchiere;
    const float bocca = raggioBocca - 0.01f;
    const Outline profilo{{bocca, lip + 0.01f},
                          {bocca - spessore, lip - 0.02f},
                          {RaggioA(0.4f) - spessore, 0.4f},
                          {raggioFondo - spessore, quotaFondo + 0.02f},
                          {raggioFondo - spessore - 0.04f, quotaFondo},
                          {0, quotaFondo}};
    const MeshData dentro = Lathe(profilo, 1.4f);
    const MeshData sotto = Turned(Fill(Circle(raggioFondo - 0.01f, {}, 1.4f)), {90, 0, 0});
    return Painted(Combine({dentro, Moved(sotto, {0, 0.002f, 0})}), Palette::white);
}

MeshData ModelloPallina() {
    return Painted(Sphere(raggioPallina, 0.8f), [](Vec3 p) {
        const float cucitura = SmoothStep(0.012f, 0.0f, std::abs(p.y));
        return Mix(Palette::white, Palette::white.Darker(0.12f), cucitura);
    });
}

MeshData ModelloAnello() {
    return Moved(Torus(0.2f, 0.05f, 0.6f), {0, 0.05f, 0});
}

MeshData ModelloLibri(float larghezza, float altezza) {
    const float h = altezza / 2;
    // Two boards and a spine round a block of pages, which shows on the three other sides.
    const auto libro = [&](Vec3 misure, float y, float giro, Color copertina) {
        constexpr float tavola = 0.05f;
        const MeshData asse = RoundedBox({misure.x, tavola, misure.z}, 0.02f);
        const MeshData dorso =
            Moved(RoundedBox({0.08f, misure.y, misure.z}, 0.035f), {0.04f - misure.x / 2, 0, 0});
        const MeshData coperta =
            Painted(Combine({Moved(asse, {0, (tavola - misure.y) / 2, 0}),
                             Moved(asse, {0, (misure.y - tavola) / 2, 0}), dorso}),
                    copertina);
        const Vec3 blocco = misure - Vec3(0.07f, 2 * tavola - 0.01f, 0.07f);
        const MeshData pagine =
            Painted(Moved(RoundedBox(blocco, 0.01f), {-0.01f, 0, 0}), Color::Hex(0xF4EEDF));
        return Placed(Combine({coperta, pagine}), {0, y + misure.y / 2, 0}, {0, giro, 0});
    };
    return Combine({libro({larghezza, h, 1.5f}, 0, 0, Color::Hex(0x5E8F84)),
                    libro({larghezza * 0.9f, h, 1.3f}, h, 4, Palette::coral)});
}

MeshData ModelloMensola(float lunghezza, float profondita) {
    constexpr float spessoreAsse = 0.14f;
    MeshData mensola = Moved(RoundedBox({lunghezza, spessoreAsse, profondita}, 0.05f),
                             {0, -spessoreAsse / 2, -profondita / 2});
    // Two rounded triangles under the board, flat against the wall.
    const Outline squadra = RoundCorners({{0, 0}, {0.7f, 0}, {0, -0.7f}}, 0.06f);
    for (const float x : {-0.3f, 0.3f}) {
        Append(mensola, Placed(Extrude(squadra, 0.09f, 0.02f), {x * lunghezza, -spessoreAsse, 0},
                               {0, 90, 0}));
    }
    return Painted(std::move(mensola), Palette::white);
}

MeshData ModelloParete() {
    constexpr Vec2 misure{40, 30};
    MeshData muro = Turned(Plane(misure, {1, 24}), {-90, 0, 0});
    muro = Moved(std::move(muro), {0, misure.y / 2 - 0.5f, 0});
    const MeshData battiscopa = Painted(
        Moved(RoundedBox({misure.x, 0.34f, 0.1f}, 0.03f), {0, 0.12f, -0.05f}), Palette::white);
    const Color sotto = Palette::mint.Darker(0.08f), sopra = Palette::mint.Lighter(0.12f);
    const auto colore = [&](Vec3 p) { return Mix(sotto, sopra, SmoothStep(0, 10, p.y)); };
    return Combine({Painted(std::move(muro), colore), battiscopa});
}

}  // namespace Toys::Bicchiere
