#include "Scripts/toys/music/hanoi/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Hanoi {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float raggioPiolo = 0.15f;
constexpr float spessoreBase = 0.62f;

}  // namespace

MeshData ModelloDisco(int larghezza) {
    const float raggio = 1.06f - 0.112f * larghezza;
    constexpr float foro = raggioPiolo + 0.035f, meta = spessoreDisco / 2, smusso = 0.2f;
    Outline profilo{{foro, 0}, {foro, -meta}};
    for (const Outline& arco : {Arc(smusso, -90, 0, {raggio - smusso, smusso - meta}, 0.6f),
                                Arc(smusso, 0, 90, {raggio - smusso, meta - smusso}, 0.6f)})
        profilo.insert(profilo.end(), arco.begin(), arco.end());
    profilo.insert(profilo.end(), {{foro, meta}, {foro, 0}});

    MeshData disco = Painted(Revolve(profilo, 0.02f), Palette::accents.at(larghezza));
    // A disc always lies on something, so its underside is always in a crease.
    for (Vertex& vertice : disco.vertices)
        vertice.occlusion = Mix(0.45f, 1, SmoothStep(-meta, 0.05f, vertice.position.y));
    return disco;
}

MeshData ModelloBase() {
    MeshData base = Placed(Extrude(RoundedRectangle(piantaBase, 0.7f), spessoreBase, 0.12f),
                           {0, yPiano - spessoreBase / 2, 0}, {90, 0, 0});
    const MeshData piede = Painted(Cylinder(0.32f, 0.3f, 0.1f, 0.5f), Colors::white.Darker(0.4f));
    for (const float x : {-2.7f, 2.7f}) {
        for (const float z : {-0.9f, 0.9f}) Append(base, Moved(piede, {x, yTavolo + 0.15f, z}));
    }
    return base;
}

MeshData ModelloPiolo() {
    constexpr float altezza = yCimaPioli - yPiano + 0.3f;
    return Moved(Capsule(raggioPiolo, altezza, 0.6f), {0, yCimaPioli - altezza / 2, 0});
}

MeshData ModelloOttoni() {
    const auto sulFronte = [](const MeshData& fregio, float x) {
        return Moved(fregio, {x, yPiano - spessoreBase / 2, -piantaBase.y / 2});
    };
    MeshData ottoni = sulFronte(Extrude(Star(5, 0.25f, 0.125f, 0.03f), 0.1f, 0.04f), passoPioli);
    for (int i = 0; i < 8; ++i) {
        const float raggio = i % 4 == 0 ? 0.1f : 0.05f;
        Append(ottoni,
               sulFronte(Ellipsoid({raggio, raggio, 0.04f}, 0.3f), passoPioli * (i / 4.0f - 1)));
    }
    for (const float x : {-passoPioli, 0.0f, passoPioli})
        Append(ottoni, Moved(Cylinder(0.3f, 0.1f, 0.04f, 0.6f), {x, yPiano, 0}));
    return ottoni;
}

}  // namespace Toys::Hanoi
