/*
 * Builds the spinner and its stage. The body, its three weights and the cap are one tree, so
 * turning the body carries them all, colliders included. Two scripts share it: the one on the root
 * turns the body by finger and lets it coast, and the one on the cap reads that spin to make the
 * phone vibrate. Each finds the finger with a ray on a layer of its own.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/audio/SoundSource.h"
#include "Scripts/toys/physics/spinner/Spinner.h"

namespace Toys::Spinner {
namespace {

using namespace Shapes;

/// From the middle to each weight, the weights' radius, and the body's thickness.
constexpr float braccio = 1.25f;
constexpr float raggioPeso = 0.42f;
constexpr float raggioCappuccio = 0.5f;
constexpr float spessore = 0.34f;
// Separate layers let the ray for the body pass the cap's collider and the ray for the cap ignore
// the body, though the two overlap on the screen.
constexpr int layerSpinner = Layers::firstFree;
constexpr int layerCentro = Layers::firstFree + 1;

Stage Parete(Object& root) {
    // This gives 1.79, just over the 1.77 that the lobes reach, so the outline stays inside the
    // framed area at any turn.
    const float lato = braccio + raggioPeso + 0.12f;
    return AddStage(root, {.area = {{-lato, -lato, -0.5f}, {lato, lato, 0.4f}},
                           .pitch = 0,
                           .fieldOfView = 26,
                           .fill = {0.9f, 0.72f},
                           .backdrop = Backdrop::Wall,
                           .color = Palette::mint});
}

/// Three round lobes about a round middle, joined by soft waists.
Outline Sagoma() {
    Outline figura;
    constexpr int passi = 120;
    // Steps of 3 degrees, from 0 to 357; the first point is not repeated at the end.
    for (int i = 0; i < passi; ++i) {
        const float angolo = 360.0f * i / passi;
        // Runs from 1 at 0, 120 and 240 degrees to 0 halfway between. The power narrows the lobes:
        // at 30 degrees 0.5 becomes 0.33, a radius of about 1.13 on the way from 0.82 to 1.77. Its
        // base is never negative, as a fractional power needs.
        const float lobo = std::pow(0.5f + 0.5f * std::cos(Radians(3 * angolo)), 1.6f);
        figura.push_back(Direction(90 + angolo) *
                         (0.82f + (braccio + raggioPeso + 0.1f - 0.82f) * lobo));
    }
    return figura;
}

MeshData ModelloCorpo() {
    // It lies in xy and faces -z, as the extrusion does.
    return Extrude(Sagoma(), spessore, 0.12f);
}

/// A steel ring round a darker polished disc with a bright hub, standing proud of both faces.
MeshData ModelloPeso() {
    // The ring is turned to face the viewer before it is stretched, so the 2.6 deepens it along z
    // and leaves it round. It then reaches 0.195 from the middle, the disc 0.21 and the hub 0.24,
    // against 0.17 for the body's face.
    const MeshData anello =
        Painted(Scaled(Turned(Torus(raggioPeso - 0.07f, 0.075f, 0.8f), {90, 0, 0}), {1, 1, 2.6f}),
                Color::Hex(0xE4E8EE));
    const MeshData disco =
        Painted(Turned(Cylinder(raggioPeso - 0.12f, spessore + 0.08f, 0.04f, 0.8f), {90, 0, 0}),
                Color::Hex(0x7D8794));
    const MeshData mozzo = Painted(
        Turned(Cylinder(0.12f, spessore + 0.14f, 0.04f, 0.5f), {90, 0, 0}), Color::Hex(0xF2F4F7));
    return Combine({anello, disco, mozzo});
}

/// A domed button on each face, with a groove round its rim.
MeshData ModelloCappuccio() {
    // The groove is the dip to 0.19 at radius 0.38, between 0.24 and 0.23 on either side.
    const MeshData bottone = Turned(Lathe({{0, 0.26f},
                                           {raggioCappuccio - 0.16f, 0.24f},
                                           {raggioCappuccio - 0.12f, 0.19f},
                                           {raggioCappuccio - 0.09f, 0.23f},
                                           {raggioCappuccio, 0.2f},
                                           {raggioCappuccio, 0},
                                           {raggioCappuccio, 0},
                                           {0.2f, -0.02f}}),
                                    {-90, 0, 0});
    return Combine({Moved(bottone, {0, 0, -spessore / 2}),
                    Scaled(Moved(bottone, {0, 0, -spessore / 2}), {1, 1, -1})});
}

void Spinner(Object& root) {
    Object& corpo = root.AddChild("Spinner");
    corpo.SetLocalEuler({0, 0, 12});
    AddPart(corpo, "Corpo", ModelloCorpo(), Materials::Metal(Palette::coral, 0.32f));
    // One mesh serves all three weights.
    const MeshPtr peso = Mesh::Create(ModelloPeso());
    for (int i = 0; i < 3; ++i)
        AddPart(corpo, "Peso", peso, Material::Lit({Palette::white, 0.18f, 1}),
                Vec3(Direction(90 + 120.0f * i) * braccio, 0))
            .Get<Renderer>()
            ->castsShadow = false;
    Object& cappuccio =
        AddPart(corpo, "Cappuccio", ModelloCappuccio(), Materials::Plastic(Palette::ink));
    // The body's shadow holds theirs; it is made again at every frame of a spin.
    cappuccio.Get<Renderer>()->castsShadow = false;

    corpo.SetLayer(layerSpinner);
    // The same angles as the lobes' tips. Each sphere reaches in to 0.68 from the middle, inside
    // the central one of 0.85, so a finger finds no gap along an arm.
    for (int i = 0; i < 3; ++i)
        corpo.Add<SphereCollider>(raggioPeso + 0.15f,
                                  Vec3(Direction(90 + 120.0f * i) * braccio, 0));
    corpo.Add<SphereCollider>(0.85f);
    cappuccio.SetLayer(layerCentro);
    cappuccio.Add<SphereCollider>(raggioCappuccio + 0.05f, Vec3(0, 0, -0.2f));

    // The full name is needed: in this unnamed namespace plain Spinner finds the function, not the
    // class.
    auto& gioco = root.Add<Toys::Spinner::Spinner>();
    gioco.spinner = corpo;
    gioco.layerMask = LayerBit(layerSpinner);
    gioco.sogliaToccato = 0.25f;
    // In degrees per frame. With a braking of 3 per second, the fastest spin takes about 13
    // seconds to die down.
    gioco.clampInerzia = 40;
    gioco.modificatoreInerzia = 1;
    gioco.coefficenteFrenata = 3;
    gioco.myAudio = corpo.Add<SoundSource>(SoundSource::Looping(Sounds::Whirr()));

    auto& centro = cappuccio.Add<CentroSpinner>();
    centro.spinner = gioco;
    centro.layerMask = LayerBit(layerCentro);
    centro.sogliaTimer = 0.12f;
}

void Costruisci(Object& root) {
    Parete(root);
    Spinner(root);
}

const Giocattolo giocattolo(
    {.nome = "Spinner", .titolo = "Spinner", .titoloItaliano = "Spinner", .ordine = 960},
    Costruisci);

}  // namespace
}  // namespace Toys::Spinner
