/*
 * Builds the pen's scene and wires it to its logic: a desk with a sheet, the pen lying on it, a
 * counter and a touch area. The component is made before the pen, because building the pen fills
 * in its plunger, rest positions, trail and particles. The touch events are bound last, and from
 * then on they alone drive the toy.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toys/surface/pennaclick/Modelli.h"
#include "Scripts/toys/surface/pennaclick/PenClick.h"

namespace Toys::PennaClick {
namespace {

constexpr Vec2 misuraFoglio{4.9f, 7.8f};
/// The ball's place on the refill when the plunger is up: just inside the point.
constexpr float zSfera = zPunta + 0.1f;
constexpr Color blu = Color::Hex(0x4F8FCB);
constexpr Color inchiostroBlu = Color::Hex(0x2C4A9A);

void Scrivania(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.1f, 0, -3.8f}, {2.1f, 0.6f, 3.5f}},
                                        .pitch = 90,
                                        .fill = {0.9f, 0.82f},
                                        .color = Palette::sky});
    stage.backdrop->materials = {Materials::Wood({.color = Materials::walnut})};
    stage.light.shadowBounds = {{-3, -0.1f, -4.2f}, {3, 1, 4.2f}};
    AddPart(root, "Foglio", ModelloFoglio(misuraFoglio), Materials::Paper(), {0, 0.01f, -0.35f})
        .SetLocalEuler({0, 4, 0});
}

/// The pen on the sheet, with its plunger, and the refill that the plunger drives.
Object& Penna(Object& root, PenClick& gioco) {
    // The axis lies the barrel's radius, and 0.02 more, above the ground, so the pen rests on the
    // sheet instead of sinking into it.
    Object& penna = root.AddChild("Penna", {0.1f, raggioPenna + 0.02f, 0.3f});
    penna.SetLocalEuler({0, -16, 0});
    AddPart(penna, "Fusto", ModelloFusto(), Materials::Plastic(blu));
    AddPart(penna, "Impugnatura", ModelloImpugnatura(), Materials::Rubber(Color::Hex(0x35506E)));
    AddPart(penna, "Puntale", ModelloPuntale(), Materials::Chrome());
    AddPart(penna, "Clip", ModelloClip(), Materials::Chrome());

    // Button and refill hang from one empty object, so a single tween moves both.
    Object& pistone = penna.AddChild("Pistone");
    AddPart(pistone, "Pulsante", ModelloPulsante(), Materials::Chrome());
    Object& refill =
        AddPart(pistone, "Refill", ModelloRefill(), Materials::Brass(), {0, 0, zSfera});
    gioco.parteMovibile = pistone;
    gioco.posizioneRiposoSu = {};
    // The point faces -z. Latched, the ball stands at zPunta + 0.1 - 0.34, which is 0.24 outside
    // the point; fully pressed it is 0.34 outside, and the last 0.1 is taken back as the plunger
    // settles.
    gioco.posizioneRiposoGiu = {0, 0, -0.34f};
    gioco.posizioneTensione = {0, 0, -0.44f};

    // The ink is laid on the paper under the ball.
    Object& sfera = refill.AddChild("Sfera", {0, -raggioPenna + 0.005f, 0});
    // The radius cancels out against the pen's own height: the trail lies at 0.02 + 0.005 = 0.025,
    // just over the sheet at 0.01.
    auto& inchiostro = sfera.Add<TrailRenderer>(0.095f, Material::Unlit(inchiostroBlu));
    // The stroke does not fade; it stays until the press that next brings the tip out clears it.
    inchiostro.lifetime = infinity;
    inchiostro.spacing = 0.01f;
    gioco.inchiostro = inchiostro;

    ParticleSystem& sbuffo = Effects::Puff(penna, 0.9f, Color::Hex(0xAFC2DA));
    sbuffo.Owner().SetLocalPosition({0, 0, zPunta - 0.2f});
    gioco.particelle = sbuffo;
    return penna;
}

void Costruisci(Object& root) {
    Scrivania(root);
    auto& gioco = root.AddChild("Click").Add<PenClick>();
    Object& penna = Penna(root, gioco);
    gioco.curvaAnimazionePressione = CurvaAnimazione::Logaritmica();
    gioco.curvaAnimazioneRitorno = CurvaAnimazione::BackOut();
    // `PenClick` halves both times when the plunger starts from, or returns to, the upper rest:
    // 0.05 and 0.07 seconds.
    gioco.tempoPressione = 0.1f;
    gioco.tempoRitorno = 0.14f;
    gioco.suoniPressione = Sounds::Click(0.28f);
    gioco.suoniRilascio = Sounds::Click(0.18f);
    gioco.scrittaClick = AddCounter(root);

    // The button's touch area stands still, broad round the button, so that the plunger does not
    // slide away from under the finger as it goes down.
    Object& bottone = penna.AddChild("Bottone", {0, 0, zCima + 0.3f});
    bottone.SetLayer(Layers::touch).Add<SphereCollider>(0.8f);
    Touchable& tocco = RendiToccabile(bottone);
    // With one touch allowed, a second finger on the button neither presses nor releases it.
    tocco.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    tocco.eventiTocco.onPress.Bind(gioco, &PenClick::OnPress);
    tocco.eventiTocco.onRelease.Bind(gioco, &PenClick::OnRelease);
    tocco.eventiTocco.onExit.Bind(gioco, &PenClick::OnExit);
}

const Giocattolo giocattolo({.nome = "PennaClick",
                             .titolo = "Click pen",
                             .titoloItaliano = "Penna a scatto",
                             .ordine = 630},
                            Costruisci);

}  // namespace
}  // namespace Toys::PennaClick
