/*
 * Builds the popcorn scene: the wall and camera, the first cob, the touch surfaces, the finger's
 * volume, the counter and the sounds. One template kernel is copied into rows, bent onto the cob's
 * profile and given its popcorn, and is destroyed once the rows are laid. The cob is then
 * connected to the controller, which counts its kernels and later copies it for the cobs that
 * follow. Order matters: the rows need the template, and the count needs the finished rows.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/math/Random.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/physics/popcorn/ControllerPannocchia.h"
#include "Scripts/toys/physics/popcorn/Modelli.h"

namespace Toys::Popcorn {
namespace {

// Kernels have a layer of their own, apart from the one used for touch.
constexpr int layerChicchi = Layers::firstFree;
/// World units: a fingertip over the cob.
constexpr float raggioDito = 0.34f;
constexpr float larghezzaPopCorn = 0.75f;

void Parete(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-1.1f, yGambo - 0.5f, -1}, {1.1f, 2.85f, 1}},
                                        .pitch = 4,
                                        .fieldOfView = 26,
                                        .fill = {0.8f, 0.8f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Palette::teal});
    stage.light.shadowBounds = Bounds::Around({0, 0, 0.5f}, {5, 7, 4});
    stage.light.shadowSoftness = 1.4f;
    stage.light.shadowStrength = 0.45f;
}

/// The kernel that the rows are copied from; its popcorn is added to each copy.
Object& ModelloDiChicco(Object& root, MaterialPtr oro) {
    Object& chicco = root.AddChild("Chicco").SetLayer(layerChicchi);
    auto& mesh = chicco.Add<MeshRenderer>(ModelloChicco(), oro);
    // The core, just inside them, casts the cob's shadow for them all.
    mesh.castsShadow = false;
    auto& script = chicco.Add<ChiccoMais>();
    script.meshRenderer = mesh;
    // Smaller than the kernel's drawn shape, which is 0.25 wide before scaling.
    script.sphereCollider = chicco.Add<SphereCollider>(0.12f);
    script.spritePopCorn = {Sprite::Load("popcorn1.svg", larghezzaPopCorn),
                            Sprite::Load("popcorn2.svg", larghezzaPopCorn),
                            Sprite::Load("popcorn3.svg", larghezzaPopCorn)};
    // Only a pattern: it stays inactive, and each copy is switched on after it has been placed.
    chicco.SetActive(false);
    return chicco;
}

// Lays the kernels row by row between two temporary markers, which `CreaFilaPopCorn` reads through
// the controller. The spacing and the container must therefore be set on the controller before the
// first row.
void Chicchi(Object& pannocchia, ControllerPannocchia& gioco) {
    Object& chicchi = pannocchia.AddChild("Chicchi");
    Object& popCorn = pannocchia.AddChild("PopCorn");
    gioco.containerPopCorn = chicchi;
    gioco.spessoreChicco = spessoreChicco;
    Object& da = pannocchia.AddChild("Da");
    Object& a = pannocchia.AddChild("A");
    gioco.posizioneIniziale = da;
    gioco.posizioneFinale = a;
    for (int fila = 0; fila < file; ++fila) {
        // The rows run from -84 to 84 degrees in steps of 16.8; row 5 is at 0 and faces the camera
        // along -z. The float divisor keeps the fraction from being cut to a whole number.
        const float angolo = Radians(Mix(-angoloFile, angoloFile, fila / (file - 1.0f)));
        const Vec3 verso{std::sin(angolo), 0, -std::cos(angolo)};
        da.SetPosition(verso * raggioPiede + Vec3(0, yPiede, 0));
        // A little past the last kernel, so that the division lands on it.
        a.SetPosition(verso * raggioCima + Vec3(0, yCima + 0.05f, 0));
        // The markers are about 4.66 apart, and 4.66 / 0.27 rounds down to 17 kernels a row, 187
        // on the whole cob.
        for (const Handle<Object>& chicco : gioco.CreaFilaPopCorn()) {
            const float y = chicco->Position().y, r = RaggioChicchi(y);
            // Of the straight row only the height is kept; the radius comes from the curved
            // profile. Forward is turned into the cob, which is what sends the popcorn outwards in
            // `ChiccoMais::Inizializza`. Dividing by 0.235 rather than the model's width of 0.25
            // makes neighbouring rows overlap slightly and leaves no gap.
            chicco->SetPosition(verso * r + Vec3(0, y, 0))
                .SetRotation(LookRotation(-verso))
                .SetLocalScale(Vec3(LarghezzaFila(r) / 0.235f, std::min(1.0f, 0.7f + r), 1))
                .SetActive(true);
            Object& fiocco = popCorn.AddChild("Fiocco");
            auto& sprite = fiocco.Add<SpriteRenderer>();
            auto& script = *chicco->Get<ChiccoMais>();
            // Drawn unseen with a picture of its own while the toy loads, so that the driver has
            // its way of drawing one ready before the first pop; each cob picks one again.
            sprite.sprite = script.spritePopCorn.front();
            // No two kernels quite alike in colour.
            script.meshRenderer->tint = Mix(Colors::white, Color::Hex(0xFFE2C4), Random().Value());
            // Set on each copy, since the template has no popcorn: a kernel must animate its own
            // and not a shared one.
            script.popCorn = fiocco;
            script.popCornSpriteRenderer = sprite;
            fiocco.SetActive(false);
        }
    }
    // The markers are children of the cob and would otherwise be copied with every new one.
    da.Destroy();
    a.Destroy();
}

Object& Pannocchia(Object& container, ControllerPannocchia& gioco) {
    Object& pannocchia = container.AddChild("Pannocchia");
    auto& script = pannocchia.Add<Popcorn::Pannocchia>();
    AddPart(pannocchia, "Tutolo", ModelloTutolo(), Materials::Food(Colors::white, 0.6f, 0.75f));
    AddPart(pannocchia, "Gambo", ModelloGambo(), Materials::Food(Colors::white, 0.4f, 0.85f));
    // Placed at the stalk, because the husk peels by shrinking towards this object's origin.
    Object& foglie = pannocchia.AddChild("Foglie", {0, yGambo, 0});
    AddPart(foglie, "Buccia", ModelloFoglie(), Buccia());
    script.foglie = foglie;

    Chicchi(pannocchia, gioco);
    // Must come after the rows are laid, or the cob would hold no kernels to ready.
    script.PrendiChicchiIniziali();

    // The touch shape is separate from the kernels, so the cob can still be felt where they have
    // popped. Its 26 balls stand 0.06 proud of the faces.
    Object& presa = pannocchia.AddChild("Presa").SetLayer(Layers::touch);
    // Balls stacked up the cob, to follow its faces as it narrows, and round the husk's foot.
    for (float y = yGambo; y <= yCima + 0.1f; y += 0.2f)
        presa.Add<SphereCollider>(RaggioChicchi(y) + 0.06f, Vec3(0, y, 0));
    Touchable& touchable = RendiToccabile(presa);
    touchable.layerMask = LayerBit(Layers::touch);
    script.touchable = touchable;
    return pannocchia;
}

// Used for the background and the cob alike, so the controller sees one continuous surface. Press
// and enter share a handler, and so do release and cancel: a touch that is cut short parks the
// volume just as a lift does. One finger at a time is allowed, as the controller has a single
// volume to move.
void Collega(Touchable& touchable, ControllerPannocchia& gioco) {
    touchable.tocchiMassimiConsentiti = 1;
    touchable.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    EventiTocco& eventi = touchable.eventiTocco;
    eventi.onPress.Bind(gioco, &ControllerPannocchia::EntraTrigger);
    eventi.onEnter.Bind(gioco, &ControllerPannocchia::EntraTrigger);
    eventi.onKeep.Bind(gioco, &ControllerPannocchia::MuoviTrigger);
    eventi.onExit.Bind(gioco, &ControllerPannocchia::EsciTrigger);
    eventi.onRelease.Bind(gioco, &ControllerPannocchia::RilasciaTrigger);
    eventi.onCancel.Bind(gioco, &ControllerPannocchia::RilasciaTrigger);
}

Object& Dito(Object& root, ControllerPannocchia& gioco) {
    // Starts parked, so nothing pops before the first touch.
    Object& dito = root.AddChild("Dito", ControllerPannocchia::parcheggio);
    // A trigger reports what it overlaps without pushing it.
    dito.Add<SphereCollider>(raggioDito).SetTrigger();
    auto& trigger = dito.Add<TriggerPannocchia>();
    trigger.controllerPannocchia = gioco;
    trigger.suonoPopCorn = Sounds::Pop(0.35f);
    return dito;
}

void Costruisci(Object& root) {
    Parete(root);
    auto& gioco = root.Add<ControllerPannocchia>();
    // The background polls before the cob, so a finger crossing onto the cob is on it last.
    Touchable& sfondo = PianoDiTocco(root, {}, Axis::back);
    gioco.touchableSfondo = sfondo;
    Collega(sfondo, gioco);

    Object& container = root.AddChild("Pannocchie");
    gioco.containerPannocchie = container;
    gioco.prefabPopCorn = ModelloDiChicco(root, Material::Lit({Color::Hex(0xF2B33A), 0.28f}));
    Object& pannocchia = Pannocchia(container, gioco);
    gioco.pannocchiaOriginale = pannocchia;
    gioco.scriptPannocchiaAttiva = pannocchia.Get<Popcorn::Pannocchia>();
    // Connected while the scene is built, before `ControllerPannocchia::Inizia` takes its copy of
    // the cob.
    Collega(*gioco.scriptPannocchiaAttiva->touchable, gioco);
    // Follows the building of the cob, because the controller compares its pops with this number
    // to know when a cob is cleared.
    gioco.PrendiChicchiIniziali();
    // The rows hold their own copies by now, so the template is no longer needed.
    gioco.prefabPopCorn->Destroy();

    gioco.triggerPannocchia = Dito(root, gioco);
    gioco.scrittaPunteggio = AddCounter(root);
    gioco.suonoFoglie = Sounds::Rustle(0.45f);
    gioco.suonoCambio = Sounds::Whoosh(0.4f);
    root.Add<SetMaxSuoniContemporanei>();
}

// `Costruisci` is handed over as a function and not called here, so declaring the toy builds
// nothing by itself.
const Giocattolo giocattolo(
    {.nome = "Popcorn", .titolo = "Popcorn", .titoloItaliano = "Popcorn", .ordine = 750},
    Costruisci);

}  // namespace
}  // namespace Toys::Popcorn
