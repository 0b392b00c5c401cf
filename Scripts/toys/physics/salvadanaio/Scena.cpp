/*
 * Assembles the piggy bank scene and registers it as a toy. `Costruisci` first sets which layers
 * may collide, then lays the table, builds the pig and the coins, and wires their handles into the
 * controller on the root. Two invisible surfaces on a layer of their own guide a dragged coin: a
 * plate just above the table and an enlarged pig. A coin carried over the back then meets the
 * slot's trigger, which passes it to the controller, while a touch on the shell calls
 * `SputaMoneta`.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/physics/Body.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/salvadanaio/ControllerPiggyBank.h"
#include "Scripts/toys/physics/salvadanaio/Modelli.h"

namespace Toys::Salvadanaio {
namespace {

constexpr Vec3 postoMaiale{0.25f, 0, 1.0f};
/// Turned a little towards the camera, so that its snout and both eyes show.
constexpr float giroMaiale = 32;
/// The table's play area; the camera keeps it in view.
constexpr float mezzoTavolo = 2.25f, zVicino = -2.7f, zLontano = 2.2f;
/// Where the coins lie at the start.
constexpr Vec3 postiMonete[] = {{-1.6f, 0, -1.2f}, {-0.8f, 0, -2.1f}, {0.1f, 0, -1.4f},
                                {0.9f, 0, -2.2f},  {1.65f, 0, -1.3f}, {-1.7f, 0, 0.1f},
                                {-0.9f, 0, -0.6f}};
// Read by the same index as `postiMonete`, whose length drives the loop in `Monete`, so this list
// must not be the shorter one.
constexpr MonetaPiggy::TipoMoneta tipiMonete[] = {
    MonetaPiggy::TipoMoneta::DueEuro, MonetaPiggy::TipoMoneta::CinquantaCent,
    MonetaPiggy::TipoMoneta::UnEuro,  MonetaPiggy::TipoMoneta::VentiCent,
    MonetaPiggy::TipoMoneta::DueEuro, MonetaPiggy::TipoMoneta::DieciCent,
    MonetaPiggy::TipoMoneta::UnEuro};

/// What a held coin is drawn to: a little above the table, and over the pig's back.
constexpr int layerTrascinamento = Layers::firstFree + 5;
constexpr float quotaPresa = 0.3f;

// Each call only switches a pair of layers off, so the order does not matter. A spat coin keeps
// its own kind and the table, the slot keeps `Layers::normal` alone, and the drag surfaces keep
// nothing: they exist for the touch query, not for contacts.
void Strati() {
    for (int strato = 0; strato < 32; ++strato) {
        const bool tavolo = strato == Strati::tavolo;
        if (strato != Strati::collideSoloConSeStesso && !tavolo)
            Physics::SetLayersCollide(Strati::collideSoloConSeStesso, strato, false);
        if (strato != Layers::normal) Physics::SetLayersCollide(Strati::fessura, strato, false);
        Physics::SetLayersCollide(layerTrascinamento, strato, false);
    }
}

/// The table top and unseen rims at the sides and the back. There is none in front: a coin pushed
/// that way is brought back by the pig's controller.
void Tavolo(Object& root) {
    Object& tavolo = root.AddChild("Tavolo").SetLayer(Strati::tavolo);
    constexpr float lato = 20;
    // A box of side 20 centred 10 below the origin, so the top is at y = 0, where the coins and
    // the pig stand.
    tavolo.Add<BoxCollider>(Vec3(lato), Vec3(0, -lato / 2, 0)).SetFriction(0.5f).SetBounce(0.3f);
    // The inner faces land on the play area's sides: the centres are at 2.25 + 10 = 12.25 either
    // way, and half a box back from there is 2.25.
    for (const float verso : {-1.0f, 1.0f})
        tavolo.Add<BoxCollider>(Vec3(lato), Vec3(verso * (mezzoTavolo + lato / 2), 0, 0));
    tavolo.Add<BoxCollider>(Vec3(lato), Vec3(0, 0, zLontano + lato / 2));
    root.AddChild("Trascinamento", {0, quotaPresa, 0})
        .SetLayer(layerTrascinamento)
        .Add<BoxCollider>(Vec3(lato, 0.01f, lato))
        .SetTrigger();
}

Object& Maiale(Object& root) {
    Object& maiale = AddPart(root, "Salvadanaio", ModelloMaiale(),
                             Materials::Ceramic(Palette::white), postoMaiale);
    maiale.SetLocalEuler({0, giroMaiale, 0}).SetLayer(Strati::maiale);
    // The hull is convex, so the carved slot is closed to it. A coin is taken by the trigger above
    // the back and not by falling in.
    maiale.Add<ConvexCollider>(ModelloMaiale()).SetFriction(0.4f);
    // Scaled from the origin at the feet, the back rises from 2.3 to about 2.58, so a coin dragged
    // across the pig is drawn over the shell instead of into it.
    maiale.AddChild("Dorso")
        .SetLayer(layerTrascinamento)
        .Add<ConvexCollider>(Shapes::Scaled(ModelloMaiale(), 1.12f))
        .SetTrigger();
    return maiale;
}

// The meshes keep the order of `conii`, so a `TipoMoneta` serves as the index of its own mesh.
std::vector<MeshPtr> ModelliMonete() {
    std::vector<MeshPtr> modelli;
    for (const Conio& conio : conii) modelli.push_back(Mesh::Create(ModelloMoneta(conio)));
    return modelli;
}

// Each coin is a direct child of the returned object, as the controller's `containerMonete`
// requires. The meshes, the material and the impact sounds are made once and handed to all the
// coins.
Object& Monete(Object& root) {
    const std::vector<MeshPtr> modelli = ModelliMonete();
    const MaterialPtr metallo = Materials::Metal(Palette::white, 0.3f);
    const Clips urti = Sounds::Impact(Sounds::Metal, 0.08f);
    Object& monete = root.AddChild("Monete");
    for (size_t i = 0; i < std::size(postiMonete); ++i) {
        // Raised by half a thickness, 0.0375, so that the lower face rests on the table and does
        // not start inside it.
        const Vec3 posto = postiMonete[i] + Vec3(0, spessoreMoneta / 2, 0);
        Object& moneta = AddPart(monete, "Moneta", modelli.front(), metallo, posto);
        moneta.SetLocalEuler({0, 40.0f * i, 0});
        auto& conio = moneta.Add<MonetaPiggy>();
        conio.tipoMoneta = tipiMonete[i];
        conio.modelliMonete = modelli;
        conio.meshFilter = moneta.Get<MeshRenderer>();
        conio.meshCollider = moneta.Add<ConvexCollider>(modelli.front());
        conio.meshColliderBlocker = moneta.AddChild("Blocco")
                                        .SetLayer(Strati::nonCollideConDue)
                                        .Add<ConvexCollider>(modelli.front());
        // Comes after the kind, the meshes and the three handles are set. Until this call the
        // renderer and both colliders hold the first mesh, whatever the kind.
        conio.CambiaMoneta();
        for (const Handle<ConvexCollider>& forma : {conio.meshCollider, conio.meshColliderBlocker})
            forma->SetFriction(0.45f).SetBounce(0.25f);

        Body& corpo = moneta.Add<Body>(0.08f);
        // A coin is only 0.075 thick, so a fast one could otherwise pass through a surface between
        // two physics steps.
        corpo.continuous = true;
        corpo.angularDrag = 0.3f;

        auto& suono = moneta.Add<ToyKit::SuonoCollisione>();
        suono.suoni = urti;
        suono.sogliaRumore = 0.5f;
        suono.volumeMinimoImpatto = 0.15f;
        suono.modificatoreVolume = 0.6f;

        // A fingertip is broad: the coin is taken from a little way round it.
        moneta.AddChild("Presa")
            .SetLayer(Layers::touch)
            .Add<SphereCollider>(conii[static_cast<size_t>(tipiMonete[i])].raggio * 1.5f)
            .SetTrigger();
        Draggable& presa = RendiTrascinabile(moneta);
        presa.modalita = Draggable::Modalita::TriggerCollider;
        // The finger is traced against the drag surfaces alone, so the held coin is drawn to the
        // plate at 0.3 or to the enlarged pig, and other coins in the way do not matter.
        presa.layerMaskCollider = LayerBit(layerTrascinamento);
        presa.usaPianoOrthographic = false;
        presa.centerOfMass = true;
        presa.potenza = 20;
        presa.forzaMassimaPerVincolo = 30;
        presa.opzioniRigidbodyPreso = {14, 8};
        // The clips are moved into the closure, so they outlive this pass of the loop.
        presa.eventoOnBeginDrag.Bind(
            [suoni = Sounds::Click(0.08f)] { Play(suoni, 1.4f, 0.1f, 0.3f); });
    }
    return monete;
}

void Costruisci(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-mezzoTavolo, 0, zVicino}, {mezzoTavolo, 2.7f, zLontano}},
                        .pitch = 52,
                        .fieldOfView = 30,
                        .fill = {0.94f, 0.84f},
                        .color = Palette::mint});
    stage.light.shadowSoftness = 1.2f;
    stage.backdrop->materials = {Materials::Wood({.color = Materials::maple,
                                                  .scale = 1.6f,
                                                  .grain = 0.7f,
                                                  .boards = 1.2f,
                                                  .roughness = 0.4f})};
    Strati();
    Tavolo(root);

    auto& gioco = root.Add<ControllerPiggyBank>();
    Object& maiale = Maiale(root);
    gioco.salvadanaio = maiale;
    const MaterialPtr lucido = Material::Lit({Palette::white, 0.12f});
    gioco.occhioAperto = AddPart(maiale, "OcchiAperti", ModelloOcchiAperti(), lucido);
    gioco.occhioChiuso = AddPart(maiale, "OcchiChiusi", ModelloOcchiChiusi(), lucido);
    gioco.occhioChiuso->SetActive(false);
    // In the pig's own space, level with the snout's centre and beyond it: x is 2.2 against 1.47,
    // which is 2.3 from the slot's middle at -0.1. As a child it follows the pig's turn.
    gioco.posizioneSputo = maiale.AddChild("PostoSputo", {2.2f, 1.5f, 0});
    gioco.rotazioneMonetaDritta = root.AddChild("MonetaDritta");
    // A quarter turn about x lays the coin's axis, which is y when it lies flat, along z, so that
    // it stands on its rim.
    gioco.rotazioneMonetaDritta->SetLocalEuler({90, 0, 0});
    // The limit is z = -2.7 + 0.2 = -2.5, just inside the near edge, so a coin is turned back
    // while it is still in view.
    gioco.limiteMassimoRetro = root.AddChild("LimiteRetro", {0, 0, zVicino + 0.2f});
    gioco.containerMonete = Monete(root);
    gioco.potenzaRitornoMoneteInCampo = 400;
    gioco.potenzaSputo = 4.5f;
    gioco.suoniMaiale = Grugniti();
    gioco.suoniMonetaDentro = Sounds::Impact(Sounds::Metal, 0.12f);

    // Above the slot, so that a coin laid on it is taken.
    Object& fessura =
        maiale.AddChild("Fessura", postoFessura + Vec3(0, 0.1f, 0)).SetLayer(Strati::fessura);
    // Centred at 2.4 and 0.4 high, the trigger spans 2.2 to 2.6 in the pig's space. It starts
    // inside the shell, so a coin merely resting on the back already overlaps it.
    fessura.Add<BoxCollider>(Vec3(lunghezzaFessura + 0.2f, 0.4f, 0.34f)).SetTrigger();
    fessura.Add<MangiaMonetePiggy>().controllerPiggy = gioco;

    Touchable& tocco = RendiToccabile(maiale);
    // The shell alone: the slot and the surface that coins ride over are not the pig.
    tocco.layerMask = LayerBit(Strati::maiale);
    tocco.eventiTocco.onPress.Bind(gioco, &ControllerPiggyBank::SputaMoneta);
}

const Giocattolo giocattolo(
    {.nome = "Salvadanaio", .titolo = "Piggy bank", .titoloItaliano = "Salvadanaio", .ordine = 730},
    Costruisci);

}  // namespace
}  // namespace Toys::Salvadanaio
