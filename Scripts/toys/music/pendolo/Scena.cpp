#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/sounds/Signal.h"
#include "Art/sounds/Workshop.h"
#include "Engine/ui/UiButton.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/pendolo/PendoloController.h"

namespace Toys::Pendoli {
namespace {

using namespace Shapes;

/// Where the pendulums hang from, how long they are and how far apart.
constexpr float altezzaPerno = 4.5f;
constexpr float lunghezza = 3.1f;
constexpr float passo = 0.68f;
constexpr float raggioPeso = 0.25f;
constexpr int quanti = 5;
/// Half the width between the posts.
constexpr float mezzaLuce = 2.35f;
/// Degrees each way, and the share of a cycle that each is behind the one on its left.
constexpr float ampiezza = 11;
constexpr float sfasamento = 0.04f;

/// A clock's escapement letting go: a dry click on a brass ring.
ClipPtr Scatto() {
    const auto ricetta = [](Sounds::Dice& dadi) {
        using namespace Sounds;
        Signal scatto = Sounds::Tick(dadi, About(dadi, 3200), 0.004f);
        scatto.Add(Ring({{2350, 0.06f, 0.5f}, {3710, 0.04f, 0.3f}, {5900, 0.02f, 0.15f}}), 0.35f);
        return scatto.Add(Knock(dadi, Sounds::Wood, 0.15f), 0.5f);
    };
    return Sounds::Variants("tick", ricetta, {.variants = 1, .decibels = -6, .room = 0.1f}).front();
}

MaterialPtr Legno() {
    return Materials::Wood({.color = Materials::cherry, .grain = 0.7f, .roughness = 0.4f});
}

/// A plinth, two turned posts and a beam across their tops.
void Telaio(Object& root) {
    const MeshData base =
        Moved(RoundedBox({2 * mezzaLuce + 1.1f, 0.36f, 1.5f}, 0.12f), {0, 0.18f, 0});
    std::vector<MeshData> pezzi{base};
    for (const float lato : {-1.0f, 1.0f}) {
        const float x = lato * mezzaLuce;
        pezzi.push_back(Moved(Lathe({{0.25f, 0},
                                     {0.25f, 0.1f},
                                     {0.15f, 0.24f},
                                     {0.12f, 0.5f},
                                     {0.12f, altezzaPerno - 0.25f},
                                     {0.16f, altezzaPerno - 0.05f},
                                     {0.16f, altezzaPerno + 0.02f},
                                     {0.1f, altezzaPerno + 0.08f},
                                     {0.1f, altezzaPerno + 0.3f},
                                     {0, altezzaPerno + 0.32f}}),
                              {x, 0.36f, 0}));
    }
    pezzi.push_back(Moved(RoundedBox({2 * mezzaLuce + 0.5f, 0.22f, 0.34f}, 0.08f),
                          {0, altezzaPerno + 0.5f, 0}));
    AddPart(root, "Telaio", Occluded(Combine(pezzi)), Legno());
}

/// The rod, with a small ring at the top where it hangs from the beam and a round, bright bob at
/// the bottom held in a brass collar.
Object& Pendolo1(Object& root, int i, MeshPtr asta, MeshPtr peso, MaterialPtr ottone) {
    const float x = (i - (quanti - 1) / 2.0f) * passo;
    Object& perno = root.AddChild("Perno", {x, altezzaPerno + 0.39f, 0.2f});
    // They hang clear of the table, where their shadows would not show: leaving them out of the
    // light's maps spares drawing those again at every frame of the swing.
    NoShadow(AddPart(perno, "Asta", asta, ottone));
    const Color colore = Palette::accents[i];
    NoShadow(AddPart(perno, "Peso", peso, Materials::Plastic(colore), {0, -lunghezza, 0}));
    return perno;
}

std::vector<Handle<Pendolo>> Pendoli(Object& root) {
    const MaterialPtr ottone = Materials::Brass();
    const MeshPtr asta = Mesh::Create(Combine(
        {Turned(Torus(0.06f, 0.022f, 0.5f), {90, 0, 0}),
         Moved(Cylinder(0.028f, lunghezza - raggioPeso - 0.05f, 0.01f, 0.5f),
               {0, -(lunghezza - raggioPeso) / 2 - 0.04f, 0}),
         Moved(Cone(0.07f, 0.035f, 0.14f, 0.02f, 0.5f), {0, -lunghezza + raggioPeso - 0.02f, 0})}));
    const MeshPtr peso = Mesh::Create(Sphere(raggioPeso, 0.8f));

    std::vector<Handle<Pendolo>> pendoli;
    for (int i = 0; i < quanti; ++i) {
        Object& perno = Pendolo1(root, i, asta, peso, ottone);
        auto& pendolo = perno.Add<Pendolo>();
        pendolo.asseRotazione = Asse::Z;
        pendolo.angolo = ampiezza;
        pendolo.offsetAnimazione = -sfasamento * i;
        pendoli.emplace_back(pendolo);
    }
    return pendoli;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-mezzaLuce - 0.6f, 0, -0.8f},
                                                 {mezzaLuce + 0.6f, altezzaPerno + 0.6f, 0.8f}},
                                        .pitch = 22,
                                        .fieldOfView = 26,
                                        .fill = {0.9f, 0.8f},
                                        .color = Palette::mint});
    stage.light.shadowSoftness = 1.2f;
    Telaio(root);

    auto& gioco = root.Add<PendoloController>();
    gioco.velocitaAmmesse = {0.32f, 0.45f, 0.62f};
    gioco.pendoli = Pendoli(root);
    gioco.suonoTick = Scatto();
    // Each ticks as it turns back at either end of its own swing: the events go by the cycle's
    // progress, which its shift of the curve does not move.
    for (const Handle<Pendolo>& pendolo : gioco.pendoli) {
        pendolo->velocita = gioco.velocitaAmmesse.front();
        for (const float fine : {0.25f, 0.75f}) {
            const float quando = Repeat(fine + pendolo->offsetAnimazione, 1);
            pendolo->AggiungiEvento(quando).evento.Bind(gioco, &PendoloController::Suono);
        }
    }

    const std::vector<TexturePtr> passi{Texture::Load("passo1.svg"), Texture::Load("passo2.svg"),
                                        Texture::Load("passo3.svg")};
    UiButton& bottone = AddPictureButton(root, passi.front());
    bottone.Owner().name = "Velocita";
    bottone.onClick.Bind(gioco, &PendoloController::AumentaVelocita);
    bottone.onClick.Bind([icona = bottone.Owner().Find("Icon")->Get<UiImage>(),
                          gioco = Handle(gioco), passi, tocco = Sounds::Tap()] {
        icona->texture = passi[gioco->modalita % passi.size()];
        Play(tocco, 1, 0.1f, 0.5f);
    });
}

const Giocattolo giocattolo(
    {.nome = "QPendoli", .titolo = "Pendulums", .titoloItaliano = "Pendoli", .ordine = 1230},
    Costruisci);

}  // namespace
}  // namespace Toys::Pendoli
