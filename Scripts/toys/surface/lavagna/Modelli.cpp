/*
 * Builds the blackboard's meshes from rounded boxes and a tube, sized by the constants in the
 * header. Parts that need different materials are kept as separate sections, whose order the
 * scene's material lists have to follow.
 */
#include "Scripts/toys/surface/lavagna/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Lavagna {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// How far the frame stands out of the slate, and how deep the board is behind it.
constexpr float rilievoCornice = 0.2f, profonditaPannello = 0.14f;

}  // namespace

MeshData ModelloCornice() {
    const float profondita = rilievoCornice + profonditaPannello;
    // The depth is 0.34 and the centre -0.03, so the frame runs from z = -0.2 in front to 0.14 at
    // the back.
    const float z = profonditaPannello - profondita / 2;
    const Vec2 fuori = dimensioniLavagna + 2 * larghezzaCornice;
    const auto listello = [&](Vec2 dimensioni, Vec2 posto) {
        return Moved(RoundedBox({dimensioni.x, dimensioni.y, profondita}, 0.07f), {posto, z});
    };
    // The stiles run the whole height, and the rails sit between them with their grain across.
    const float x = (fuori.x - larghezzaCornice) / 2, y = (fuori.y - larghezzaCornice) / 2;
    // A rail is 4.62 long in a gap of 4.6, so it enters each stile by 0.01 and leaves no crack.
    const Vec2 montante(larghezzaCornice, fuori.y),
        traversa(dimensioniLavagna.x + 0.02f, larghezzaCornice * 0.94f);
    const MeshData montanti = Combine({listello(montante, {-x, 0}), listello(montante, {x, 0})});
    const MeshData traverse = Combine({listello(traversa, {0, y}), listello(traversa, {0, -y})});
    return Occluded(Sections({montanti, traverse}));
}

// The extra 0.1 tucks 0.05 of the board behind the frame on each side, and the 0.005 keeps its
// face behind the slate's surface.
MeshData ModelloPannello() {
    return Moved(
        RoundedBox({dimensioniLavagna.x + 0.1f, dimensioniLavagna.y + 0.1f, profonditaPannello},
                   0.02f),
        {0, 0, profonditaPannello / 2 + 0.005f});
}

MeshData ModelloMensola(float lunghezza) {
    constexpr float spessore = 0.14f, profondita = 0.9f, labbro = 0.1f;
    const MeshData piano =
        Moved(RoundedBox({lunghezza, spessore, profondita}, 0.05f), {0, -spessore / 2, 0});
    // The lip spans y = -0.14 to 0.1: flush with the shelf's underside, and 0.1 above its top to
    // stop a chalk rolling off.
    const MeshData bordo = Moved(RoundedBox({lunghezza, labbro + spessore, 0.08f}, 0.035f),
                                 {0, (labbro - spessore) / 2, 0.04f - profondita / 2});
    return Occluded(Combine({piano, bordo}));
}

MeshData ModelloGesso() {
    const float mezzo = lunghezzaGesso / 2 - raggioGesso * 0.3f;
    MeshData gesso =
        Tube({{-mezzo, 0, 0}, {mezzo, 0, 0}}, raggioGesso, {.cap = 0.3f, .detail = 0.6f});
    // Written with, one end has worn to a slant.
    return Deformed(std::move(gesso), [](Vec3 p) {
        // Wear grows from nothing at x = 0.15 to full at 0.34, and with height: there the top edge
        // is pulled back by 0.2 * 0.35 = 0.07, while the bottom edge stays.
        const float consumo = SmoothStep(0.15f, 0.34f, p.x) * (p.y + raggioGesso);
        return p - Vec3(consumo * 0.35f, 0, 0);
    });
}

MeshData ModelloCancellino() {
    const Vec3 d = dimensioniCancellino;
    constexpr float feltro = 0.12f;
    const MeshData dorso =
        Moved(RoundedBox({d.x, d.y - feltro, d.z}, 0.07f), {0, feltro + (d.y - feltro) / 2, 0});
    // The felt spans y = -0.01 to 0.13 and the back starts at 0.12, so the two overlap and show no
    // gap.
    const MeshData panno =
        Moved(RoundedBox({d.x - 0.04f, feltro + 0.02f, d.z - 0.04f}, 0.04f), {0, feltro / 2, 0});
    return Sections({Occluded(dorso), panno});
}

}  // namespace Toys::Lavagna
