/*
 * Builds the scene of the stone-stacking toy and registers it under a name with `Costruisci` as
 * its builder. The garden and its colliders come first, then the shapes and materials go into the
 * `SassiZen` component, and only then can the prefab be made, as it takes the front of those
 * lists. Press, release and cancel go from a stone's own touch area to its `Pietra`, while
 * begin-drag and keep go from a touch plane straight to `SassiZen`. The title, the hint and the
 * shake trigger are wired last.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/input/ShakeTrigger.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/sassizen/Modelli.h"
#include "Scripts/toys/physics/sassizen/SassiZen.h"

namespace Toys::SassiZen {
namespace {

// The stones have a layer to themselves, so that their touch mask can leave out the walls, the
// board and the ground.
constexpr int layerSassi = Layers::firstFree;
constexpr int layerPareti = Layers::firstFree + 1;
// Where a stone waits to be taken. The unseen ceiling is measured from here too, so raising one
// raises the other.
constexpr float altezzaCielo = 5.3f;
// Distance from the middle to the inner face of each side wall.
constexpr float mezzaLarghezza = 2.3f;

void Giardino(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.2f, 0, -1.6f}, {2.2f, 6.0f, 1.6f}},
                                        .pitch = 14,
                                        .fieldOfView = 28,
                                        .fill = {0.92f, 0.86f},
                                        .backdrop = Backdrop::None});
    stage.light.shadowBounds = {{-2.5f, -0.2f, -1.6f}, {2.5f, 6.5f, 1.6f}};
    stage.light.shadowSoftness = 1.8f;
    stage.light.shadowStrength = 0.45f;

    // Misty hills under a low sun, far beyond the sand.
    constexpr float latoSfondo = 22;
    // The part's y is 11 - 7.7 = 3.3, so a square of side 22 centred there has 35% of its height
    // below the ground line.
    AddPart(root, "Sfondo", ModelloSfondo(latoSfondo),
            Material::Unlit({}, Texture::Load("sfondo.svg"), Blend::Opaque),
            {0, latoSfondo * 0.5f - latoSfondo * 0.35f, 6})
        .Get<Renderer>()
        ->castsShadow = false;
    Renderer& sabbia = *AddPart(root, "Sabbia", ModelloSabbia(),
                                Materials::Stone(Color::Hex(0xE4D7BF), 0.4f), {0, 0, -5})
                            .Get<Renderer>();
    sabbia.castsShadow = false;
    Object& tavola = AddPart(root, "Tavola", ModelloTavola(),
                             Materials::Wood({.color = Materials::walnut, .boards = 3}));
    // The collider is built from the same model as the visible board, so a change of that model
    // reaches both.
    tavola.Add<ConvexCollider>(ModelloTavola()).SetFriction(0.9f);

    constexpr float lato = 20;
    // A box of side 20 centred at y = -10 has its top face at y = 0, level with the sand.
    root.AddChild("Terra")
        .Add<BoxCollider>(Vec3(lato), Vec3(0, -lato / 2, 0))
        .SetFriction(0.9f)
        .SetBounce(0.05f);
    // Unseen walls keep a flung stone in view.
    Object& pareti = root.AddChild("Pareti").SetLayer(layerPareti);
    // Each box is centred at 2.3 + 10 = 12.3 from the middle, which leaves its inner face at 2.3.
    // No walls are needed in front or behind, because the stones are locked in z.
    for (const float segno : {-1.0f, 1.0f})
        pareti.Add<BoxCollider>(Vec3(lato), Vec3(segno * (mezzaLarghezza + lato / 2), 0, 0));
    // The centre is at 5.3 + 1.4 + 10 = 16.7, so the underside is at 6.7 and leaves 1.4 above the
    // origin of a waiting stone.
    pareti.Add<BoxCollider>(Vec3(lato), Vec3(0, altezzaCielo + 1.4f + lato / 2, 0));
}

// Makes the one stone that the others are copied from. The mesh, material and collider lists of
// `gioco` must already hold an entry each, since `front()` on an empty vector is undefined.
Object& Prefab(Object& root, SassiZen& gioco) {
    Object& sasso = root.AddChild("Sasso").SetLayer(layerSassi);
    auto& vista = sasso.Add<MeshRenderer>(gioco.meshSassi.front(), gioco.materialiSassi.front());
    auto& forma = sasso.Add<ConvexCollider>(gioco.colliderSassi.front());
    forma.SetFriction(1).SetBounce(0);
    Body& corpo = sasso.Add<Body>(1);
    // Without this the stone would fall as soon as it came, instead of waiting in the air for a
    // finger.
    corpo.SetKinematic(true);
    corpo.drag = 0.4f;
    corpo.angularDrag = 2.5f;
    // A little low in the stone, so that one set down with care settles upright on another.
    corpo.centreOfMass = Vec3(0, -0.09f, 0);
    // With the lock on turning below, this keeps the play flat: a stone slides in x and y and tips
    // about z, so it can't leave the pile towards the viewer or away.
    corpo.lockedMove = {.z = true};
    corpo.lockedTurn = {.x = true, .y = true};
    auto& urti = sasso.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Stone, 0.4f);
    urti.sogliaRumore = 0.6f;
    urti.volumeMinimoImpatto = 0.2f;

    auto& pietra = sasso.Add<Pietra>();
    pietra.myRigid = corpo;
    pietra.meshFilter = vista;
    pietra.meshCollider = forma;
    Touchable& tocco = RendiToccabile(sasso);
    tocco.layerMask = LayerBit(layerSassi);
    tocco.eventiTocco.onPress.Bind(pietra, &Pietra::OnPress);
    tocco.eventiTocco.onRelease.Bind(pietra, &Pietra::OnRelease);
    // A finger that the system takes lets go too, or the stone would float for ever.
    tocco.eventiTocco.onCancel.Bind(pietra, &Pietra::OnRelease);
    pietra.scriptTocco = tocco;
    // The template takes no part in the play itself: it is neither drawn nor touched while
    // inactive.
    sasso.SetActive(false);
    return sasso;
}

void Costruisci(Object& root) {
    Giardino(root);
    auto& gioco = root.AddChild("Sassi").Add<SassiZen>();
    gioco.containerSassi = gioco.Owner();
    gioco.posizionePietraCielo = root.AddChild("Cielo", {0, altezzaCielo, 0});
    // Mesh and collider points are pushed in pairs, so one index picks both for the same shape.
    // Adding to one list alone would give stones an outline that doesn't match their look.
    for (const FormaSasso& forma : formeSassi) {
        gioco.meshSassi.push_back(Mesh::Create(ModelloSasso(forma, 28)));
        gioco.colliderSassi.push_back(PuntiSasso(forma));
    }
    // Nine colours for ten copies, because one copy never drops. Raising `numeroSassi` calls for
    // more colours here.
    for (const Color colore : {Color::Hex(0x8E9290), Color::Hex(0x5F6A72), Color::Hex(0xC9A783),
                               Color::Hex(0xB3B1AA), Color::Hex(0x4E5356), Color::Hex(0xA88E74),
                               Color::Hex(0x77807F), Color::Hex(0xD4C7B2), Color::Hex(0x68615C)})
        gioco.materialiSassi.push_back(Material::Lit({colore, 0.35f}, Shader::Lit("ciottolo.glsl")));
    gioco.sassoPrefab = Prefab(root, gioco);
    gioco.potenzaDrag = 7;
    gioco.potenzaShake = 1.6f;
    gioco.suoniComparsa = Sounds::Appear();
    gioco.suoniPresa = Sounds::Tip(Sounds::Sand, Sounds::Stone);

    // The begin-drag and keep of every finger, wherever it lands, through the stones.
    EventiTocco& piano = PianoDiTocco(root, {0, 0, 0}, Axis::back).eventiTocco;
    piano.onBeginDrag.Bind(gioco, &SassiZen::OnBeginDrag);
    piano.onKeep.Bind(gioco, &SassiZen::OnKeep);

    Object& schermo = ControlsOf(root);
    UiText& titolo = Ui::AddText(schermo, "Titolo", UiLayout::Centred({520, 120}, {0, 200}),
                             "Zen stones", 64, Palette::ink.WithAlpha(0.8f));
    gioco.sassiZenTutorial = titolo;
    UiText& consiglio = Ui::AddText(schermo, "Consiglio", UiLayout::At(UiAnchor::top, {0, -150}, {460, 60}),
                                "Lift each stone and stack them", 28, Palette::ink.WithAlpha(0.7f));
    // The hint starts at scale zero, unseen, and is scaled up to 1 once the toy is under way.
    consiglio.Owner().SetLocalScale(0.0f);
    gioco.scrittaTutorial = consiglio.Owner();

    auto& scossa = root.AddChild("Scossa").Add<ShakeTrigger>();
    scossa.callbackShake.Bind(gioco, &SassiZen::Shake);
    Shell::SuggerisciTasti(root, Shell::Movimento::Scuoti);
}

// The test opens the toy by this `nome`, so the two must change together.
const Giocattolo giocattolo(
    {.nome = "QSassiZen", .titolo = "Zen stones", .titoloItaliano = "Sassi zen", .ordine = 1240},
    Costruisci);

}  // namespace
}  // namespace Toys::SassiZen
