/*
 * Builds the finger scale toy and registers it with its titles and place in the order. The builder
 * lays the wooden table first, then the body with its plate, then the dial, and hangs one Bilancia
 * on the root. That component is given the plate's collider and the dial's wheel, which is how
 * touches on the plate come to turn the dial.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/physics/Collider2D.h"
#include "Scripts/toys/physics/bilancia/Bilancia.h"
#include "Scripts/toys/physics/bilancia/Modelli.h"

namespace Toys::Bilancia {
namespace {

/// The top of the scale, and a hair above it for each layer of the dial.
constexpr float zSopra = -altezzaCorpo;

void Tavolo(Object& root) {
    // Half the body's size plus a margin of 0.3, so that the table shows on every side of it.
    const Vec2 mezzo = misureCorpo / 2.0f + Vec2(0.3f);
    const Stage stage =
        AddStage(root, {.area = {{-mezzo.x, -mezzo.y, zSopra - 0.3f}, {mezzo.x, mezzo.y, 0}},
                        .pitch = 0,
                        .fieldOfView = 0,
                        .fill = {0.86f, 0.8f},
                        .backdrop = Backdrop::Wall});
    stage.backdrop->materials = {Materials::Wood(
        {.color = Materials::maple, .along = Axis::up, .scale = 2, .boards = 1.6f})};
    stage.light.shadowSoftness = 0.7f;
}

Object& Corpo(Object& root) {
    Object& corpo = AddPart(root, "Corpo", ModelloCorpo(), Materials::Plastic(Palette::sage));
    Object& piatto = AddPart(corpo, "Piatto", ModelloPiatto(), Materials::Steel(),
                             Vec3(centroPiatto, zSopra - 0.02f));
    // A little wider than the steel, so that a finger on its rim is weighed too.
    piatto.Add<CircleCollider2D>(raggioPiatto + 0.15f);
    return piatto;
}

// Up is towards negative z: the dial lies 0.01 above the body and the pointer 0.07. Only the wheel
// is returned, so the pointer, its sibling, stays still as it turns.
Object& Quadrante(Object& root) {
    Object& finestra = root.AddChild("Finestra", Vec3(centroQuadrante, zSopra - 0.01f));
    Object& ruota = AddPart(finestra, "Ruota", ModelloQuadrante(), Materials::Paper());
    NoShadow(ruota);
    NoShadow(
        AddPart(finestra, "Lancetta", ModelloLancetta(), Materials::Plastic(), {0, 0, -0.06f}));
    return ruota;
}

void Costruisci(Object& root) {
    Tavolo(root);
    Object& piatto = Corpo(root);
    auto& bilancia = root.Add<Bilancia>();
    bilancia.myCollider2D = piatto.Get<Collider2D>();
    bilancia.ruota = Quadrante(root);
    bilancia.velocita = 9;
    bilancia.suono = Sounds::Click(0.45f);
}

const Giocattolo giocattolo(
    {.nome = "Bilancia", .titolo = "Finger scale", .titoloItaliano = "Bilancia", .ordine = 600},
    Costruisci);

}  // namespace
}  // namespace Toys::Bilancia
