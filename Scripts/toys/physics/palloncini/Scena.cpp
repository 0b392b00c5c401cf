#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Scripts/toys/physics/palloncini/Balloons.h"
#include "Scripts/toys/physics/palloncini/Modelli.h"

namespace Toys::Palloncini {
namespace {

void Tavolo(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-1.65f, 0, -0.5f}, {1.7f, 4.1f, 0.5f}},
                                        .pitch = 16,
                                        .fill = {0.9f, 0.8f},
                                        .color = Palette::mint});
    stage.light.shadowBounds = {{-2.4f, -0.1f, -1}, {2.2f, 4.4f, 1.2f}};
    // Seen so nearly level, the table's far edge would show below the top of a narrow window.
    stage.backdrop->Owner().SetLocalScale({3, 1, 3});
}

Object& Pompa(Object& root, Balloons& toy) {
    Object& pompa = root.AddChild("Pompa", postoPompa);
    const MaterialPtr plastica = Materials::Plastic(Palette::white);
    AddPart(pompa, "Canna", ModelloCanna(), plastica);
    toy.meshPompa = AddPart(pompa, "Pistone", ModelloPompa(), plastica).Get<MeshRenderer>();
    // The whole pump and a finger's breadth round it, handle and all.
    pompa.Add<BoxCollider>(Vec3(2 * mezzaManiglia + 0.3f, altezzaPompa + 0.2f, 0.9f),
                           Vec3(0, altezzaPompa / 2, 0));
    EventiTocco& eventi = RendiToccabile(pompa).eventiTocco;
    eventi.onPress.Bind(toy, &Balloons::ToccaPompa);
    eventi.onRelease.Bind(toy, &Balloons::LasciaPompa);
    // A touch taken away without a lift must not leave the pump held.
    eventi.onCancel.Bind(toy, &Balloons::LasciaPompa);
    return pompa;
}

void Palloncino(Object& root, Balloons& toy) {
    AddPart(root, "Tubo", ModelloTubo(), Materials::Plastic(Palette::white));
    MaterialPtr lattice = Lattice();
    toy.meshPalloncino =
        AddPart(root, "Palloncino", ModelloPalloncino(), lattice, puntaUgello - Vec3(0, 0.2f, 0))
            .Get<MeshRenderer>();
    toy.colori = {Palette::coral, Palette::apricot,  Palette::butter, Palette::sage,
                  Palette::sky,   Palette::lavender, Palette::rose};
}

void Costruisci(Object& root) {
    Tavolo(root);
    auto& toy = root.Add<Balloons>();
    // The plunger springs back and the balloon sighs down within a few seconds, so that a toy
    // left alone soon stands still.
    toy.velocitaSalitaPompa = 25;
    toy.velocitaSgonfio = 20;
    Pompa(root, toy);
    Palloncino(root, toy);

    ParticleSystem& coriandoli = Effects::Confetti(root, 1.6f);
    coriandoli.palette.clear();
    coriandoli.source.spread = 180;
    coriandoli.gravity = Axis::down * 2.5f;
    toy.particelle = coriandoli;

    toy.suonoPompa = SuoniPompa();
    toy.suonoEsplosione = Sounds::Burst(1).front();
    toy.scrittaPunti = AddCounter(root);
}

const Giocattolo giocattolo(
    {.nome = "Palloncini", .titolo = "Balloons", .titoloItaliano = "Palloncini", .ordine = 870},
    Costruisci);

}  // namespace
}  // namespace Toys::Palloncini
