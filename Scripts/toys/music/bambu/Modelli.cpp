#include "Scripts/toys/music/bambu/Modelli.h"

#include <string>

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Bambu {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color verde = Color::Hex(0xA7BF63);
constexpr Color nodo = Color::Hex(0xC9C277);
constexpr Color cordino = Color::Hex(0x6B4E36);

/// The raised ring of a node, `y` up the stem, on a stem of `raggio`.
void Nodo(Outline& profilo, float raggio, float y) {
    profilo.insert(profilo.end(), {{raggio, y - 0.07f},
                                   {raggio * 1.045f, y - 0.02f},
                                   {raggio * 1.06f, y},
                                   {raggio * 1.03f, y + 0.03f},
                                   {raggio, y + 0.08f}});
}

/// How far from the nearest node, so that the stem can ripen towards each.
float DistanzaNodo(float y, const std::vector<float>& nodi) {
    float distanza = 10;
    for (const float n : nodi) distanza = std::min(distanza, std::abs(y - n));
    return distanza;
}

/// A stem of `raggio` from 0 to `lunghezza`, closed at its foot and hollow at its top.
MeshData Stelo(float raggio, float lunghezza, const std::vector<float>& nodi, bool aperto,
               Color tinta) {
    const float dentro = raggio * 0.78f;
    Outline profilo{{0, 0}, {raggio * 0.9f, 0}, {raggio * 0.9f, 0}, {raggio, 0.04f}};
    for (const float n : nodi) Nodo(profilo, raggio, n);
    if (aperto) {
        profilo.insert(profilo.end(), {{raggio, lunghezza},
                                       {raggio, lunghezza},
                                       {dentro, lunghezza},
                                       {dentro, lunghezza},
                                       {dentro, lunghezza - 0.5f},
                                       {0, lunghezza - 0.55f}});
    } else {
        profilo.insert(profilo.end(), {{raggio, lunghezza - 0.04f},
                                       {raggio * 0.9f, lunghezza},
                                       {raggio * 0.9f, lunghezza},
                                       {0, lunghezza}});
    }
    MeshData stelo = Lathe(profilo, 0.55f);
    return Painted(std::move(stelo), [&nodi, raggio, lunghezza, tinta](Vec3 p) {
        // The inside of the cut is pith, darker the deeper it lies.
        if (Length(Vec2(p.x, p.z)) < raggio * 0.9f && p.y > nodi.front() + 0.2f) {
            return Mix(Color::Hex(0xD8CB98), Color::Hex(0x6E5E38),
                       SmoothStep(0, 0.45f, lunghezza - p.y));
        }
        const float maturo = 1 - SmoothStep(0, 0.3f, DistanzaNodo(p.y, nodi));
        // A thin dark line just below each node, as on a grown stem.
        const float linea = 1 - SmoothStep(0.0f, 0.035f, std::abs(DistanzaNodo(p.y + 0.09f, nodi)));
        return Mix(tinta, nodo, 0.55f * maturo).Darker(0.25f * linea);
    });
}

}  // namespace

MeshData ModelloCanna(float lunghezza, int seme) {
    std::vector<float> nodi{0.1f};
    for (float y = 0.85f + 0.12f * (seme % 3); y < lunghezza - 0.55f; y += 1.05f) nodi.push_back(y);
    // Each cane ripened a little differently.
    const Color tinte[]{verde, Color::Hex(0xB3C266), Color::Hex(0x9DBA62)};
    const std::string nome = "canna " + std::to_string(lunghezza) + " " + std::to_string(seme);
    return Kept(
        nome, [&] { return Occluded(Stelo(raggioCanna, lunghezza, nodi, true, tinte[seme % 3])); });
}

MeshData ModelloTraversa(float lunghezza) {
    std::vector<float> nodi;
    for (float y = 0.55f; y < lunghezza - 0.3f; y += 1.3f) nodi.push_back(y);
    MeshData traversa = Stelo(raggioTraversa, lunghezza, nodi, false, Color::Hex(0xB8BC6A));
    return Turned(Moved(std::move(traversa), {0, -lunghezza / 2, 0}), {0, 0, 90});
}

MeshData ModelloLegatura() {
    const MeshData giro = Torus(raggioTraversa + 0.015f, 0.03f, 0.5f);
    return Painted(
        Turned(Combine({Moved(giro, {0, -0.045f, 0}), Moved(giro, {0, 0.045f, 0})}), {0, 0, 90}),
        cordino);
}

MeshData ModelloCordino(const std::vector<Vec3>& percorso) {
    return Painted(Tube(percorso, 0.022f, {.detail = 0.4f}), cordino);
}

Clips SuonoCanna(int nota) {
    const auto ricetta = [nota](Dice& dice) {
        const float f =
            Sounds::NoteHertz(static_cast<float>(nota)) * Sounds::About(dice, 1, 0.006f);
        // A hollow tube rings at its bending modes; the air inside adds a short, low hoot.
        Sounds::Signal canna = Sounds::Ring({{f, 0.9f},
                                             {f * 2.76f, 0.35f, 0.32f},
                                             {f * 5.4f, 0.12f, 0.12f},
                                             {f * 8.9f, 0.05f, 0.04f}});
        Sounds::Signal aria = Sounds::Ring({{f * 0.5f, 0.18f}, {f * 1.5f, 0.1f, 0.4f}});
        return canna.UnitPeak()
            .Add(aria.UnitPeak(), 0.25f)
            .Add(Sounds::Knock(dice, Sounds::Wood, 0.3f), 0.45f)
            .Resize(1.1f)
            .FadeOut(0.3f);
    };
    return Sounds::Variants({"canna", {static_cast<float>(nota)}}, ricetta);
}

}  // namespace Toys::Bambu
