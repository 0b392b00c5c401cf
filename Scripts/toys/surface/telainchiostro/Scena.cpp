/*
 * Builds the ink canvas toy and wires it to ControllerTela. Tela makes the canvas and its touch
 * area, Pittura the painted surface and the brush, and Gocce the pool of splats, whose callback
 * sets the game going. Each stores handles in the controller, and the buttons and the
 * accelerometer are bound to its methods at the end.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "Scripts/toys/surface/telainchiostro/ControllerTela.h"

namespace Toys::TelaInchiostro {
namespace {

constexpr Vec2 dimensioniTela{5, 6.6f};
constexpr Vec3 postoTela{0, 0, 0};
/// Where the canvas waits, above the view, while a clean one is brought.
constexpr Vec3 postoTelaSu{0, 12, 0};

void Tela(Object& root, ControllerTela& gioco) {
    gioco.posizioneTela = root.AddChild("PostoTela", postoTela);
    gioco.posizioneTelaSu = root.AddChild("PostoTelaSu", postoTelaSu);
    gioco.materialeTela = Material::Lit({.roughness = 0.9f}, Shader::Lit("tela.glsl"));
    // The two spare components of the vector are left at 0.
    gioco.materialeTela->Set("_Dimensioni", Vec4(dimensioniTela, 0, 0));

    Object& tela = root.AddChild("Tela", postoTela);
    gioco.tela = tela;
    // The stretcher shows only as the canvas's wrapped sides.
    AddPart(tela, "Telaio", Shapes::RoundedBox(Vec3(dimensioniTela + 0.04f, 0.3f), 0.05f),
            Materials::Cloth(Color::Hex(0xE9E4DA)), {0, 0, 0.17f});
    // Lies 0.005 in front of the stretcher, whose front is at z = 0.02; the viewer is on the side
    // of negative z.
    AddPart(tela, "Faccia", Shapes::Turned(Shapes::Plane(dimensioniTela), {-90, 0, 0}),
            gioco.materialeTela, {0, 0, 0.015f});

    // Not a child of the canvas, so it stays in place while the canvas slides; the controller
    // switches it off for that time instead.
    Object& area = root.AddChild("AreaTela", postoTela);
    area.Add<BoxCollider>(Vec3(dimensioniTela, 0.1f));
    gioco.touchable = area;
    Touchable& tocchi = RendiToccabile(area);
    tocchi.eventiTocco.onPress.Bind(gioco, &ControllerTela::OnPress);
    tocchi.eventiTocco.onKeep.Bind(gioco, &ControllerTela::OnKeep);
    tocchi.eventiTocco.onRelease.Bind(gioco, &ControllerTela::OnRelease);
}

void Pittura(Object& root, ControllerTela& gioco) {
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = dimensioniTela,
                                                 .centro = postoTela,
                                                 .accumulo = Accumulo::Colore,
                                                 .risoluzione = 640});
    // Hands the painted texture to materialeTela, which Tela must have created by then.
    superficie.eventoInizializzato.Bind(gioco, &ControllerTela::Inizializza);
    gioco.scriptDisegno = superficie;

    gioco.pennello = root.AddChild("Pennello", postoTela);
    const Punta punta{.larghezza = 0.1f, .morbidezza = 0.5f};
    gioco.pennelloSprite = AggiungiPunta(*gioco.pennello, punta);
    gioco.trailPennello = AggiungiScia(*gioco.pennello, punta);
    // Left on for good, since the controller starts and stops the trail by enabling it.
    gioco.trailPennello->emitting = true;

    // The brush that the player sees, leaning out towards the bottom right with its tip on the
    // canvas.
    using namespace Shapes;
    const Vec3 asse = glm::normalize(Vec3(0.42f, -0.38f, -0.82f));
    // The part of the up axis that is square to the handle. LookRotation then keeps `asse` exactly
    // as the local y, along which the parts below are built.
    const Vec3 faccia = glm::normalize(Axis::up - glm::dot(Axis::up, asse) * asse);
    Object& mano = gioco.pennello->AddChild("Mano").SetLocalRotation(LookRotation(faccia, asse));
    AddPart(mano, "Manico",
            Lathe({{0.0f, 0.55f}, {0.07f, 0.6f}, {0.1f, 1.4f}, {0.07f, 3.1f}, {0.0f, 3.2f}}),
            Materials::PaintedWood(Color::Hex(0xB8453A), Axis::up));
    AddPart(mano, "Ghiera", Moved(Cylinder(0.075f, 0.35f, 0.01f), {0, 0.5f, 0}),
            Materials::Metal(Color::Hex(0xC9C4BA), 0.3f));
    // One material kept by the controller, so ApplicaColore can tint the bristles. It needs
    // `colori` to be filled already.
    gioco.setole = Material::Lit({gioco.colori[0], 0.5f});
    // The profile starts at height 0, so the tip stands exactly at the position of `pennello`,
    // which also carries the trail.
    AddPart(mano, "Setole", Lathe({{0, 0}, {0.05f, 0.1f}, {0.07f, 0.3f}, {0.065f, 0.36f}}),
            gioco.setole);
}

void Gocce(Object& root, ControllerTela& gioco) {
    Object& pool = root.AddChild("PoolSpruzzi");
    // The sprite, the drop and the splat share this one object, so switching it off ends all three
    // and returns it to the pool.
    Object& modello = pool.AddChild("Spruzzo").SetLayer(Layers::brush);
    auto& sprite = modello.Add<SpriteRenderer>(Sprite::Of(Pictures::Disc(), 3.4f), Colors::white,
                                               MaterialePunta(0.25f));
    auto& goccia = modello.Add<GocciaInchiostro>();
    auto& spruzzo = modello.Add<SpruzzoInchiostro>();
    goccia.sprite = sprite;
    goccia.spruzzo = spruzzo;
    goccia.velocita = 1.6f;
    // It never reaches 0, for its time step is bounded by its size.
    goccia.curvaAnimazioneScala = Curve::Smooth({{0, 1}, {0.15f, 0.8f}, {1, 0.25f}});
    goccia.curvaRiduzioneVelocita = Curve::Smooth({{0, 1}, {0.5f, 0.45f}, {1, 0.05f}});
    // The two components hold each other: the splat starts its drop, and the drop switches its
    // splat off when its life ends.
    spruzzo.goccia = goccia;

    auto& sistema = pool.Add<PoolSystem>();
    // A stroke drops a splat every 0.15 of travel, and each lives up to 4 s.
    sistema.numeroOggetti = 80;
    sistema.canExpand = true;
    // Until this callback runs, IsPronto stays false and the canvas is not brought in.
    sistema.callbackInizializzazione.Bind(gioco, &ControllerTela::PoolInizializzato);
    gioco.poolSpruzzi = sistema;
    // Splats are taken from the pool here, just in front of the canvas, before Compari moves them
    // to the finger.
    gioco.posizioneSpruzzoIniziale = root.AddChild("PostoSpruzzo", {0, 0, -0.05f});
}

void Costruisci(Object& root) {
    AddStage(root, {.area = {{-2.8f, -3.6f, -0.2f}, {2.8f, 3.6f, 0.4f}},
                    .pitch = 0,
                    .fill = {0.94f, 0.95f},
                    .backdrop = Backdrop::Wall,
                    .color = Color::Hex(0x5B6B73)});

    auto& gioco = root.Add<ControllerTela>();
    // Filled before the rest, because Pittura and the colour button read the first entry while
    // they are built.
    gioco.colori = {Color::Hex(0x2D4FA3), Color::Hex(0xC8323C), Color::Hex(0x2E8A5F),
                    Color::Hex(0xE0A02A), Color::Hex(0x6A3D9A), Color::Hex(0x1D1D24)};
    Tela(root, gioco);
    Pittura(root, gioco);
    Gocce(root, gioco);
    gioco.suoniGocce = Sounds::Drop(0.25f);
    gioco.suoniTela = Sounds::Whoosh(0.3f);

    root.Add<AccelerometroEventi>().onUpdate.Bind(gioco, &ControllerTela::EventoAccelerometro);

    UiButton& colore = AddIconButton(root, "drop", ControlSpot::InRow(0, 5),
                                     {.face = gioco.colori[0], .icon = Palette::white});
    colore.onClick.Bind(gioco, &ControllerTela::PremiColore);
    gioco.bottoneColore = colore.Owner();
    // ApplicaColore tints this image, so the button shows each new colour. The lookup relies on
    // the button having a child named "Face".
    gioco.immagineColoreSelezionato = colore.Owner().Find("Face")->Get<UiImage>();
    // Pots of pure ink beside the one that steps through the colours.
    const struct {
        const char* nome;
        Color colore;
        // A pointer to a member function, so that one loop can bind each button to its own method.
        void (ControllerTela::*cambia)();
    } puri[] = {{"Blu", Colors::blue, &ControllerTela::CambiaColoreBlu},
                {"Rosso", Colors::red, &ControllerTela::CambiaColoreRosso},
                {"Verde", Colors::green, &ControllerTela::CambiaColoreVerde}};
    for (int i = 0; i < 3; ++i) {
        // Slot 0 belongs to the stepping button, so these take 1 to 3 and reset takes 4 of the
        // five.
        UiButton& puro = AddIconButton(root, "drop", ControlSpot::InRow(i + 1, 5),
                                       {.face = puri[i].colore, .icon = Palette::white});
        // The four drop buttons share an icon, and the name tells these three apart.
        puro.Owner().name = puri[i].nome;
        puro.onClick.Bind(gioco, puri[i].cambia);
    }
    // This button stays visible while the canvas changes; TogliTela ignores presses during that
    // time.
    AddIconButton(root, "reset", ControlSpot::InRow(4, 5))
        .onClick.Bind(gioco, &ControllerTela::TogliTela);
}

// Constructed during static initialization, with Costruisci handed over as the function that
// builds the scene.
const Giocattolo giocattolo({.nome = "TelaInchiostro",
                             .titolo = "Ink canvas",
                             .titoloItaliano = "Tela d'inchiostro",
                             .ordine = 370},
                            Costruisci);

}  // namespace
}  // namespace Toys::TelaInchiostro
