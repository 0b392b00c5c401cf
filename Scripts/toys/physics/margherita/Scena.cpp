#include "Scripts/toys/Scena.h"

#include "Engine/physics/Body.h"
#include "Scripts/toys/physics/margherita/GestoreMargherita.h"

namespace Toys::Margherita {
namespace {

constexpr int numeroPetali = 13;
/// Where the petals meet the heart.
constexpr Vec3 centroFiore{0, 2.4f, 0};
constexpr float larghezzaPetalo = 0.62f;

// Drawn back to front.
enum Ordine { Sfondo = -10, Stelo = 0, Cuore = 5 };

void Prato(Object& root) {
    AddStage(root, {.area = {{-3.2f, -5.8f, -1}, {3.2f, 6.2f, 1}},
                    .pitch = 0,
                    .fieldOfView = 0,
                    .fill = {0.9f, 0.9f},
                    .backdrop = Backdrop::None,
                    .color = Color::Hex(0xCFE8EE)})
        .light.shadowBounds = {};
    // Square and wide enough to fill a window of any shape from 9:21 to 2:1.
    root.AddChild("Prato", {0, 0, 5})
        .Add<SpriteRenderer>(Sprite::Load("prato.svg", 30))
        .sortingOrder = Sfondo;
}

void Fiore(Object& root, GestoreMargherita& fiore) {
    Object& stelo = root.AddChild("Stelo", centroFiore + Vec3(0, 0, 0.2f));
    auto& disegno = stelo.Add<SpriteRenderer>(Sprite::Load("stelo.svg", 3));
    disegno.sprite.pivot = {0.52f, 1};
    disegno.sortingOrder = Stelo;

    root.AddChild("Cuore", centroFiore + Vec3(0, 0, -0.1f))
        .Add<SpriteRenderer>(Sprite::Load("cuore.svg", 1.75f))
        .sortingOrder = Cuore;

    Object& petali = root.AddChild("Petali", centroFiore);
    fiore.containerPetali = petali;
    const Sprite petalo = [] {
        Sprite sprite = Sprite::Load("petalo.svg", larghezzaPetalo);
        sprite.pivot = {0.5f, 0.02f};
        return sprite;
    }();
    for (int i = 0; i < numeroPetali; ++i) {
        Object& oggetto = petali.AddChild("Petalo", Axis::back * (0.001f * i));
        oggetto.SetLocalEuler({0, 0, 360.0f * i / numeroPetali + 8});
        oggetto.SetLocalPosition(oggetto.LocalRotation() * Vec3(0, 0.42f, 0));
        oggetto.Add<SpriteRenderer>(petalo).sortingOrder = i % 2 + 1;
        // Only the outer part: a finger on the heart plucks nothing, and neighbours do not share.
        oggetto.Add<CapsuleCollider2D>(Vec2(0.46f, 1.45f), Vec2(0, 1.3f)).SetTrigger();
        Body2D& corpo = oggetto.Add<Body2D>(0.05f);
        corpo.gravityScale = 0;
        corpo.drag = 2.5f;
        corpo.SetKinematic(true);
        auto& componente = oggetto.Add<PetaloMargherita>();
        componente.indice = i;
        componente.gestoreMargherita = fiore;
        componente.gravita = 0.55f;
        fiore.petali.push_back(oggetto);
    }
}

/// Below the screen at any shape, across all of it, with nothing above it to stop a petal.
void ZonaRaccolta(Object& root) {
    Object& zona = root.AddChild("ZonaRaccolta", {0, -13, 0});
    zona.tag = PetaloMargherita::zonaRaccolta;
    zona.Add<BoxCollider2D>(Vec2(80, 2));
}

void Costruisci(Object& root) {
    Prato(root);
    auto& fiore = root.Add<GestoreMargherita>();
    fiore.suono = Sounds::Rustle(0.18f).front();
    fiore.colori = {Color::Hex(0xFFFFFF), Color::Hex(0xFFE1EC), Color::Hex(0xE7E0FF),
                    Color::Hex(0xFFF3C4), Color::Hex(0xDDF1FA)};
    Fiore(root, fiore);
    ZonaRaccolta(root);
}

const Giocattolo giocattolo(
    {.nome = "Margherita", .titolo = "Daisy", .titoloItaliano = "Margherita", .ordine = 860},
    Costruisci);

}  // namespace
}  // namespace Toys::Margherita
