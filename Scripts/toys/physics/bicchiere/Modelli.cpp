/*
 * Builds the cup game's meshes in code, from outlines that are spun, extruded or filled and from
 * boxes that are joined. The functions share no state, but some of their numbers must agree: the
 * cup's outside and inside meet at the lip, the sky fills the window's opening, and the leaves
 * root in the pot's soil. Colours are painted by the position a point has at that moment, so
 * painting before or after a move or a scaling gives different results. The room lies towards
 * negative z, so whatever is to show in front gets the smaller z.
 */
#include "Scripts/toys/physics/bicchiere/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Bicchiere {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// The cup's outer radius at a height.
float RaggioA(float y) {
    // A straight taper: at half height, 0.85, it gives (0.46 + 0.72) / 2 = 0.59.
    return Mix(raggioFondo, raggioBocca, y / altezzaBicchiere);
}

}  // namespace

MeshData ModelloEsterno() {
    // Two low steps near the foot and one under the lip, as a moulded cup has.
    Outline profilo{{0.05f, 0}, {raggioFondo - 0.02f, 0}, {raggioFondo, 0.02f}};
    // The outline is spun in the order of its points, so these heights must keep rising, from the
    // foot's 0.02 to the lip's first point at 1.64.
    for (const float y : {0.3f, 0.34f, 0.62f, 0.66f, 1.38f, 1.42f}) {
        const bool sopra = (static_cast<int>(y * 100) / 2) % 2 == 1;
        profilo.emplace_back(RaggioA(y) + (sopra ? 0.024f : 0.0f), y);
    }
    const float lip = altezzaBicchiere;
    // The lip swells to radius 0.77, rolls over at height 1.715 and ends at radius 0.71, height
    // 1.71. ModelloInterno starts from that same point, so the two meshes meet without a gap;
    // change both together.
    profilo.insert(profilo.end(), {{RaggioA(lip - 0.06f) + 0.024f, lip - 0.06f},
                                   {raggioBocca + 0.05f, lip - 0.03f},
                                   {raggioBocca + 0.04f, lip + 0.015f},
                                   {raggioBocca - 0.01f, lip + 0.01f}});
    return Lathe(profilo, 0.9f);
}

MeshData ModelloInterno() {
    const float lip = altezzaBicchiere;
    const float bocca = raggioBocca - 0.01f;
    // Goes on from the lip down to the axis, with the wall set in by the plastic's thickness: at
    // height 0.4 the radius is 0.521 - 0.035 = 0.486.
    const Outline profilo{{bocca, lip + 0.01f},
                          {bocca - spessore, lip - 0.02f},
                          {RaggioA(0.4f) - spessore, 0.4f},
                          {raggioFondo - spessore, quotaFondo + 0.02f},
                          {raggioFondo - spessore - 0.04f, quotaFondo},
                          {0, quotaFondo}};
    const MeshData dentro = Lathe(profilo, 1.4f);
    // The disc is turned to lie flat, then lifted by 0.002 so that it does not share a plane with
    // the foot or the table top and flicker.
    const MeshData sotto = Turned(Fill(Circle(raggioFondo - 0.01f, {}, 1.4f)), {90, 0, 0});
    return Painted(Combine({dentro, Moved(sotto, {0, 0.002f, 0})}), Palette::white);
}

MeshData ModelloPallina() {
    return Painted(Sphere(raggioPallina, 0.8f), [](Vec3 p) {
        // The edges are given in reverse, so the weight is 1 on the equator, a half at 0.006 from
        // it and 0 from 0.012 on.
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
        // The pages are 0.01 thicker than the gap between the boards, so they sink 0.005 into each
        // and leave no slit. Shifted by -0.01, they also run into the spine and stop 0.045 short
        // of the opposite edge.
        const Vec3 blocco = misure - Vec3(0.07f, 2 * tavola - 0.01f, 0.07f);
        const MeshData pagine =
            Painted(Moved(RoundedBox(blocco, 0.01f), {-0.01f, 0, 0}), Color::Hex(0xF4EEDF));
        // A book is built round its centre, so half its thickness is added to stand it on y.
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
    // The quarter turn points each bracket's upper leg out into the room. It reaches 0.7, so a
    // shallower board would leave it sticking out in front.
    for (const float x : {-0.3f, 0.3f}) {
        Append(mensola, Placed(Extrude(squadra, 0.09f, 0.02f), {x * lunghezza, -spessoreAsse, 0},
                               {0, 90, 0}));
    }
    return Painted(std::move(mensola), Palette::white);
}

MeshData ModelloParete() {
    constexpr Vec2 misure{24, 30};
    // Its stripes are the shader's; the rows carry its shade from below to above.
    MeshData muro = Turned(Plane(misure, {1, 12}), {-90, 0, 0});
    // The wall now spans -0.5 to 29.5, its foot hidden below the floor. Its rows are 2.5 apart,
    // which puts four of them inside the blend from 1 to 11.
    muro = Moved(std::move(muro), {0, misure.y / 2 - 0.5f, 0});
    const Color sotto = Color::Hex(0x7FB2AE), sopra = Color::Hex(0x9CC7C0);
    return Painted(std::move(muro),
                   [&](Vec3 p) { return Mix(sotto, sopra, SmoothStep(1, 11, p.y)); });
}

MeshData ModelloPannelli(float altezza) {
    constexpr float larghezza = 40, passo = 1.2f;
    MeshData pannelli =
        Moved(Turned(Plane({larghezza, altezza}), {-90, 0, 0}), {0, altezza / 2, -0.005f});
    // Raised fields, each with a soft bevel that catches the light from above.
    const float alto = altezza - 0.34f - 0.2f;
    // Starts half a step in, so that each field is centred in its own strip: 33 of them, from
    // -19.4 to 19, with gaps of 0.26.
    for (float x = -larghezza / 2 + passo / 2; x < larghezza / 2; x += passo)
        Append(pannelli, Moved(RoundedBox({passo - 0.26f, alto, 0.05f}, 0.025f, 0.34f),
                               {x, 0.34f + 0.1f + alto / 2, -0.02f}));
    Append(pannelli, Moved(RoundedBox({larghezza, 0.1f, 0.09f}, 0.035f), {0, altezza, -0.045f}));
    Append(pannelli, Moved(RoundedBox({larghezza, 0.34f, 0.1f}, 0.03f), {0, 0.12f, -0.05f}));
    return Painted(std::move(pannelli), Palette::white);
}

MeshData ModelloFinestra(Vec2 luce) {
    constexpr float telaio = 0.13f, profondo = 0.08f;
    const Vec2 fuori = luce + Vec2(2 * telaio);
    // The second outline cuts the opening out of the first.
    const Figure cornice{RoundedRectangle(fuori, 0.05f), RoundedRectangle(luce, 0.02f)};
    MeshData finestra = Moved(Extrude(cornice, profondo, 0.025f), {0, luce.y / 2 + telaio, 0});
    // The bars, a cross that parts the glass into four panes.
    Append(finestra, Moved(RoundedBox({0.07f, luce.y, 0.05f}, 0.02f), {0, luce.y / 2 + telaio, 0}));
    Append(finestra,
           Moved(RoundedBox({luce.x, 0.07f, 0.05f}, 0.02f), {0, luce.y * 0.55f + telaio, 0}));
    // The sill, which stands out a little into the room.
    Append(finestra, Moved(RoundedBox({fuori.x + 0.3f, 0.09f, 0.22f}, 0.035f), {0, 0.02f, -0.07f}));
    // The sill reaches back to z = 0.04, so this shift of 0.04 sets its back exactly on the wall.
    return Painted(Moved(std::move(finestra), {0, 0, -profondo / 2}), Palette::white);
}

MeshData ModelloCielo(Vec2 luce) {
    // The 0.13 is the width of ModelloFinestra's frame, so the sky spans the opening exactly: 0.13
    // to 1.53 for a height of 1.4.
    const float sopra = luce.y + 0.13f;
    MeshData cielo = Moved(Turned(Plane(luce, {12, 16}), {-90, 0, 0}), {0, sopra - luce.y / 2, 0});
    const Color alto = Color::Hex(0x8EC3DC), basso = Color::Hex(0xF6DDBB);
    cielo = Painted(std::move(cielo), [&](Vec3 p) {
        return Mix(basso, alto, SmoothStep(sopra - luce.y, sopra, p.y));
    });
    // A far green hill along the bottom of the view, and a cloud.
    MeshData collina = Fill(Spline({{-luce.x / 2, 0},
                                    {-luce.x / 2, 0.38f},
                                    {-0.1f, 0.55f},
                                    {luce.x / 2, 0.3f},
                                    {luce.x / 2, 0}}));
    // The half turn faces the hill to the room and also mirrors it: the crest drawn at x = -0.1
    // shows at 0.1. Hill and cloud stand at -0.004 and -0.006, so each covers what is behind it.
    Append(cielo,
           Painted(Moved(Turned(collina, {0, 180, 0}), {0, 0.13f, -0.004f}), Color::Hex(0xA7C79A)));
    MeshData nuvola;
    // Here z holds a puff's radius, not a depth.
    for (const Vec3& bolla :
         {Vec3(-0.18f, 0, 0.12f), Vec3(0.02f, 0.06f, 0.16f), Vec3(0.2f, 0.0f, 0.11f)})
        Append(nuvola, Fill(Circle(bolla.z, {bolla.x, bolla.y})));
    Append(cielo, Painted(Moved(Turned(nuvola, {0, 180, 0}), {0.25f, sopra - 0.45f, -0.006f}),
                          Color::Hex(0xFDF7EC)));
    return cielo;
}

MeshData ModelloTenda(float altezza) {
    // Soft folds that gather towards the tie-back and open again below it.
    constexpr float larghezza = 0.55f;
    MeshData tenda = Surface({20, 24}, [&](Vec2 t) {
        const float y = altezza * (1 - t.y);
        // The width narrows to 0.45 of itself at t.y = 0.62 and is back to about 0.8 of it 0.12
        // further up or down. The tie-back's ring sits at 0.38 of the height, which is 1 - 0.62,
        // so the two must move together.
        const float stretta = 1 - 0.55f * std::exp(-(t.y - 0.62f) * (t.y - 0.62f) / 0.0144f);
        const float x = (t.x - 0.5f) * larghezza * stretta;
        const float piega = 0.05f * std::sin(t.x * 5 * 2 * pi) * stretta;
        return Vec3(x, y, -0.1f + piega);
    });
    // Doubled so that the cloth shows from both sides. This comes before the ring and the pole are
    // added, as they are closed shapes and need no second side.
    tenda = Combine({tenda, InsideOut(tenda)});
    Append(tenda,
           Moved(Turned(Torus(0.09f, 0.025f, 0.6f), {0, 0, 90}), {0, altezza * 0.38f, -0.13f}));
    // The pole it hangs from.
    Append(tenda,
           Moved(Turned(Capsule(0.035f, 2.4f), {0, 0, 90}), {0.95f, altezza + 0.02f, -0.12f}));
    return tenda;
}

MeshData ModelloVaso() {
    const Outline profilo{{0, 0},         {0.2f, 0},      {0.24f, 0.05f},
                          {0.27f, 0.42f}, {0.31f, 0.44f}, {0.31f, 0.52f},
                          {0.27f, 0.54f}, {0.25f, 0.5f},  {0, 0.48f}};
    // Painted after the scaling, so the blend's heights are those of the finished pot, which is
    // 0.62 tall.
    return Painted(Scaled(Lathe(profilo, 1.2f), 1.15f), [](Vec3 p) {
        return Mix(Color::Hex(0xC9754F), Color::Hex(0xE0946A), SmoothStep(0.05f, 0.6f, p.y));
    });
}

MeshData ModelloFoglie() {
    MeshData foglie;
    // Long leaves fanning out from the soil, the outer ones bowed further over.
    constexpr int quante = 9;
    for (int i = 0; i < quante; ++i) {
        // Runs evenly from -0.89 to 0.89 with 0 for the middle leaf, so its sign gives the side
        // and its size how far out the leaf is.
        const float t = (i + 0.5f) / quante * 2 - 1;
        const float lunghezza = 1.05f - 0.35f * std::abs(t);
        MeshData foglia = Surface({6, 14}, [&](Vec2 u) {
            // Zero at root and tip; the power moves the widest point below the middle, to about
            // 0.42 of the length.
            const float larga = 0.13f * std::sin(pi * std::pow(u.y, 0.8f));
            // Grows with the square of the length, so the root stays upright. At the tip it is
            // 0.18 for the middle leaf and 0.58 for the outermost.
            const float arco = u.y * u.y * 0.45f * (0.4f + std::abs(t));
            return Vec3((u.x - 0.5f) * 2 * larga, u.y * lunghezza - arco * 0.6f,
                        -arco * 0.2f + 0.04f * std::abs(u.x - 0.5f));
        });
        // Painted while the leaf still stands upright at its own size, so that the shade runs from
        // root to tip however far it leans later.
        foglia = Painted(std::move(foglia), [&](Vec3 p) {
            return Mix(Color::Hex(0x4F8A5B), Color::Hex(0x8CC79A), SmoothStep(0, 0.9f, p.y));
        });
        foglia = Combine({foglia, InsideOut(foglia)});
        // The root goes to 0.53, just under the soil, whose middle is at 0.48 * 1.15 = 0.552 in
        // ModelloVaso.
        Append(foglie,
               Placed(Scaled(std::move(foglia), 1.3f), {0, 0.53f, 0}, {0, 15.0f * i, -62 * t}));
    }
    return foglie;
}

}  // namespace Toys::Bicchiere
