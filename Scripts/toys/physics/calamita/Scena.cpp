#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/physics/Collider2D.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/physics/calamita/ControllerCalamita.h"
#include "Scripts/toys/physics/calamita/Modelli.h"

namespace Toys::Calamita {
namespace {

/// Where the magnet first hovers, a little above the middle.
constexpr Vec3 postoCalamita{0, 0.6f, zCalamita};
/// Filings are made this far inside the frame, and the magnet's poles kept within it.
constexpr float margine = 0.35f;

void Vassoio(Object& root) {
    AddPart(root, "Fondo", ModelloFondo(), Materials::Paper(Color::Hex(0xF6F0E4), 1.4f));
    AddPart(root, "Cornice", ModelloCornice(),
            Materials::Wood({.color = Materials::cherry, .grain = 0.5f, .roughness = 0.35f}));

    // Walls that hold the filings when the magnet throws them off.
    Object& pareti = root.AddChild("Pareti");
    const Vec2 mezzo = mezzoVassoio;
    for (const float lato : {-1.0f, 1.0f}) {
        pareti.Add<BoxCollider2D>(Vec2(1, 2 * mezzo.y + 2), Vec2(lato * (mezzo.x + 0.5f), 0));
        pareti.Add<BoxCollider2D>(Vec2(2 * mezzo.x + 2, 1), Vec2(0, lato * (mezzo.y + 0.5f)));
    }
}

Object& Granello(Object& root) {
    Object& granello =
        AddPart(root, "Granello", ModelloGranello(), Materials::Metal(Color::Hex(0x3C4148), 0.42f));
    // Lying on the floor, a filing's shadow would hide under it, and two hundred of them double
    // the cost of a frame.
    granello.Get<MeshRenderer>()->castsShadow = false;
    // A ball as wide as the filing is long would hold them apart; this lets them bristle.
    granello.Add<CircleCollider2D>(lunghezzaGranello * 0.3f).SetFriction(0.3f);
    Body2D& corpo = granello.Add<Body2D>(1.0f);
    // Iron on a flat tray: no weight to speak of in its plane, and the pull is a spring, which
    // without a strong drag would swing for ever.
    corpo.gravityScale = 0;
    corpo.drag = 6;
    corpo.lockedTurn.z = true;
    return granello;
}

Object& Calamita(Object& root, CalamitaController& gioco) {
    Object& calamita = root.AddChild("Calamita", postoCalamita);
    calamita.Add<Body>(2.0f).SetKinematic(true);

    Object& modello = calamita.AddChild("Modello");
    AddPart(modello, "Ferro", ModelloFerroDiCavallo(),
            Material::Lit({Color::Hex(0xD8463C), 0.3f, 0.15f}));
    AddPart(modello, "Poli", ModelloPoli(), Materials::Metal(Color::Hex(0xB4BAC2), 0.2f));
    // Broader than the horseshoe, so that the finger keeps it as it pulls ahead.
    constexpr float alto = lunghezzaPoli + lunghezzaBracci + raggioArcoFuori;
    modello.Add<BoxCollider>(Vec3(2 * raggioArcoFuori + 0.8f, alto + 0.9f, spessoreCalamita),
                             Vec3(0, alto / 2 - 0.1f, 0));

    auto& fruscio = ToyKit::AggiungiFruscio(calamita, Sounds::Rubbing(Sounds::Sand), 0.08f, 1);
    fruscio.volumeMinimo = 0;
    gioco.calamita = calamita;
    gioco.meshCalamita = modello;
    return calamita;
}

void Costruisci(Object& root) {
    const Vec2 fuori = mezzoVassoio + larghezzaCornice;
    AddStage(root, {.area = {{-fuori.x, -fuori.y, zCalamita}, {fuori.x, fuori.y, zFondo + 0.45f}},
                    .pitch = 0,
                    .fill = {0.92f, 0.86f},
                    .backdrop = Backdrop::Wall,
                    .color = Palette::mint});
    Vassoio(root);

    auto& gioco = root.Add<CalamitaController>();
    gioco.containerGranelli = root.AddChild("Granelli");
    gioco.prefabGranello = Granello(root);
    const Vec2 dentro = mezzoVassoio - margine;
    gioco.limiteDX = root.AddChild("LimiteDX", {dentro.x, 0, 0});
    gioco.limiteSX = root.AddChild("LimiteSX", {-dentro.x, 0, 0});
    gioco.limiteSU = root.AddChild("LimiteSU", {0, dentro.y, 0});
    gioco.limiteGIU = root.AddChild("LimiteGIU", {0, -dentro.y, 0});
    gioco.ingombro = {raggioArcoFuori - margine, lunghezzaPoli + lunghezzaBracci + raggioArcoFuori};
    gioco.suonoGiraCalamita = Sounds::Whoosh(0.3f);
    gioco.suonoSabbia = Sounds::Stroke(Sounds::Sand, 0.45f);

    EventiTocco& eventi = RendiToccabile(Calamita(root, gioco)).eventiTocco;
    eventi.onKeep.Bind(gioco, &CalamitaController::OnKeep);
    AddIconButton(root, "rotate-right", ControlSpot::Bottom(),
                  {.face = Palette::coral, .icon = Palette::white, .size = 72})
        .onClick.Bind(gioco, &CalamitaController::GiraCalamita);
}

const Giocattolo giocattolo(
    {.nome = "Calamita", .titolo = "Magnet", .titoloItaliano = "Calamita", .ordine = 580},
    Costruisci);

}  // namespace
}  // namespace Toys::Calamita
