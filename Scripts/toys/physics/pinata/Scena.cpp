/*
 * Assembles the pinata toy: stage, floor, unseen walls, the hanging star, its rope, the sweets,
 * the touch surfaces, the effects and the reset button. Costruisci creates the objects and hands
 * them to the Pinata component, which runs the game from then on. The star hangs from a joint,
 * while the rope is only a drawn mesh that Corda stretches between two points, so the joint's
 * anchor and the rope's top must agree. The sweets come from one model object, copied by a pool
 * that reports back to the pinata when it is ready.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/physics/Joint.h"
#include "Engine/ui/UiButton.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/pinata/Modelli.h"
#include "Scripts/toys/physics/pinata/Pinata.h"

namespace Toys::Pinata {
namespace {

constexpr Vec3 postoPinata{0, 2.6f, -1.5f};
// From the pinata's middle up to the point it swings from, at y 2.6 + 5.5 = 8.1.
constexpr float lunghezzaCorda = 5.5f;
constexpr int numeroCaramelle = 24;

/// Stretches the rope from its upper end down to the pinata's top.
class Corda : public Component {
public:
    Handle<Object> da, a;
    Handle<MeshRenderer> renderer;

private:
    // Done late in the frame, so that the rope follows where its ends have moved to and does not
    // trail behind them.
    void OnLateFrame() override {
        const Vec3 alto = da->Position(), basso = a->Position();
        const Vec3 tratto = alto - basso;
        const float lunghezza = Length(tratto);
        // Wound up to its top while the burst star is away.
        renderer->SetEnabled(lunghezza > 0.02f);
        // Also guards the division below, which has no direction to give when the two ends meet.
        if (lunghezza <= 0.02f) return;
        Owner().SetPosition(basso).SetRotation(FromToRotation(Axis::up, tratto / lunghezza));
        // The rope model is one unit long, so its y scale is the length itself. At rest that is
        // 8.1 - 3.645 = 4.455.
        Owner().SetLocalScale({1, lunghezza, 1});
    }
};

// Prepares a single sweet with all its parts and lets the pool multiply it. Meshes and materials
// are made once and shared through pointers; a sweet gets its own pair when
// CaramellaPinata::Colora draws one.
void Caramelle(Object& root, Pinata& pinata) {
    std::vector<MeshPtr> modelli;
    for (MeshData modello : ModelliCaramelle()) modelli.push_back(Mesh::Create(std::move(modello)));
    std::vector<MaterialPtr> materiali;
    for (const Color colore : {Palette::coral, Palette::butter, Palette::sky, Palette::sage,
                               Palette::lavender, Palette::rose})
        materiali.push_back(Material::Lit({colore, 0.25f}));

    Object& sacco = root.AddChild("Caramelle");
    Object& caramella = AddPart(sacco, "Caramella", modelli.front(), materiali.front());
    // One box serves all three shapes, since the mesh is swapped at each burst and the collider is
    // not. It matches the oval sweet's length of 0.3 without the twisted ends.
    caramella.Add<BoxCollider>(Vec3(0.3f, 0.19f, 0.19f)).SetBounce(0.3f).SetFriction(0.6f);
    Body& corpo = caramella.Add<Body>(0.05f);
    corpo.angularDrag = 0.3f;
    auto& urti = caramella.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Plastic, 0.1f);
    urti.sogliaRumore = 1.2f;
    urti.volumeMinimoImpatto = 0.15f;
    urti.modificatoreVolume = 0.3f;
    // Each grows out of the burst and shrinks away at the reset.
    auto& transizione = caramella.Add<Transizione>();
    transizione.statico = false;
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    transizione.animazioneEntrata.scala.scala = Vec3(0.2f);
    transizione.animazioneUscita.scala.parametri = {0, 0.25f, CurvaAnimazione::BackIn()};
    auto& dolce = caramella.Add<CaramellaPinata>();
    dolce.transizione = transizione;
    dolce.materialiDisponibili = materiali;
    dolce.meshDisponibili = modelli;
    dolce.meshRenderer = caramella.Get<MeshRenderer>();
    dolce.myRigid = corpo;

    auto& pool = sacco.Add<PoolSystem>();
    // The number of sweets in a burst, as Esplodi throws out the whole list.
    pool.numeroOggetti = numeroCaramelle;
    pool.canExpand = false;
    // This call is what fills pinata.caramelle; until it comes, the list that Esplodi and Reset go
    // through is empty.
    pool.callbackInizializzazione.Bind(pinata, &Pinata::PoolInizializzato);
    pinata.poolCaramelle = pool;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.1f, 0, -1.5f}, {2.1f, 5.4f, 0}},
                                        .pitch = 9,
                                        .fieldOfView = 30,
                                        .backdrop = Backdrop::Wall,
                                        .color = Palette::teal.Lighter(0.25f)});
    // Carries the camera so that the shaker, added to this object further down, can move it
    // without touching the camera's own place under it.
    Object& braccio = root.AddChild("Braccio");
    stage.camera.Owner().SetParent(braccio);

    // A wooden floor for the sweets to land on.
    Object& pavimento =
        AddPart(root, "Pavimento", Shapes::Plane({40, 40}, {8, 8}),
                Materials::Wood({.color = Materials::oak, .boards = 1.2f}), {0, 0, -8});
    // Two units thick and centred one below, so its top lies at y 0, level with the visible floor.
    pavimento.Add<BoxCollider>(Vec3(40, 2, 40), Vec3(0, -1, 0)).SetFriction(0.6f);
    // Unseen walls keep the sweets in view: behind the pinata, at the sides and in front.
    // On a layer of their own, so that the front one does not shield the pinata from the finger.
    Object& pareti = root.AddChild("Pareti").SetLayer(Layers::firstFree);
    // Each wall is 2 thick, so its inner face is one unit nearer than its centre. The sweets are
    // left a room from z -3.5 to 1.5 and, between the side walls, from x -2.2 to 2.2.
    pareti.Add<BoxCollider>(Vec3(40, 20, 2), Vec3(0, 10, 2.5f));
    pareti.Add<BoxCollider>(Vec3(40, 20, 2), Vec3(0, 10, -4.5f));
    for (const float lato : {-1.0f, 1.0f})
        pareti.Add<BoxCollider>(Vec3(2, 20, 20), Vec3(lato * 3.2f, 10, 0));

    Object& oggetto = root.AddChild("Pinata", postoPinata);
    auto& pinata = oggetto.Add<Pinata>();
    pinata.materialePinata = Materials::Paper(Palette::white, 3);
    pinata.colori = {Palette::coral,    Palette::sky,  Palette::butter,
                     Palette::lavender, Palette::sage, Palette::rose};
    // The visible parts hang under a child of their own, so the burst can scale them to nothing
    // while the object with the body and collider keeps its size.
    Object& modello = oggetto.AddChild("Modello");
    AddPart(modello, "Stella", ModelloStella(), pinata.materialePinata);
    // A separate material, because Pinata::Colora tints the star's one and the streamers have to
    // keep their painted colours.
    AddPart(modello, "Nastri", ModelloNastri(), Materials::Paper(Palette::white, 2));
    pinata.meshPinata = modello;
    pinata.myCollider = oggetto.Add<SphereCollider>(raggioPinata);
    Body& corpo = oggetto.Add<Body>(1);
    corpo.drag = 1.2f;
    corpo.angularDrag = 0.6f;
    pinata.myRigidbody = corpo;

    pinata.puntoInizialeCorda =
        root.AddChild("CimaCorda", postoPinata + Vec3(0, lunghezzaCorda, 0));
    pinata.puntoFinaleCorda = root.AddChild("FineCorda");
    // The anchor is given from the pinata's middle and falls on the same point as CimaCorda. If
    // the two differed, the star would swing about a point other than the one where the rope is
    // drawn to end.
    oggetto.Add<BallJoint>(Vec3(0, lunghezzaCorda, 0));
    // Placed under the model, not under the pinata itself: when the burst scales the model to 0,
    // the hook shrinks into its middle. The rope's length can then reach zero at the top;
    // otherwise 1.045 would remain.
    Object& gancio = modello.AddChild("Gancio", {0, raggioPinata * 0.95f, 0});
    auto& corda =
        AddPart(root, "Corda", ModelloCorda(), Materials::Cloth(Color::Hex(0xD8C3A0), 0.3f))
            .Add<Corda>();
    corda.renderer = corda.Owner().Get<MeshRenderer>();
    corda.da = pinata.puntoInizialeCorda;
    corda.a = gancio;

    EventiTocco& colpi = RendiToccabile(oggetto).eventiTocco;
    colpi.onPress.Bind(pinata, &Pinata::OnPress);
    colpi.onEnter.Bind(pinata, &Pinata::OnEnter);
    // Lies at z 1, behind the pinata, and faces the viewer. It follows a finger that went down
    // beside the star, which gives OnEnter a direction to strike with.
    EventiTocco& traccia = PianoDiTocco(root, {0, 0, 1}, Axis::back).eventiTocco;
    traccia.onPress.Bind(pinata, &Pinata::OnPressTrigger);
    traccia.onBeginDrag.Bind(pinata, &Pinata::OnBeginDragTrigger);
    traccia.onKeep.Bind(pinata, &Pinata::OnKeepTrigger);
    traccia.onRelease.Bind(pinata, &Pinata::OnReleaseTrigger);
    auto& scia = root.AddChild("Scia").Add<TrailRenderer>(
        0.18f, Material::Unlit({}, Pictures::SoftStroke()));
    scia.lifetime = 0.25f;
    scia.widthAlong = Curve::Linear({{0, 1}, {1, 0.1f}});
    scia.startColor = Colors::white.WithAlpha(0.8f);
    scia.endColor = Colors::white.WithAlpha(0);
    // Off until a drag begins, so a plain tap leaves no stroke.
    scia.emitting = false;
    pinata.trail = scia;

    pinata.particella = Effects::Puff(root, 1.2f, Palette::white);
    pinata.particellaEsplosione = Effects::Confetti(root, 3);
    pinata.shakerTelecamera = braccio.Add<Shaker>();
    pinata.telecamera = stage.camera;
    Caramelle(root, pinata);

    UiButton& resetta = AddIconButton(root, "reset", ControlSpot::Bottom(),
                                      {.face = Palette::coral, .icon = Palette::white, .size = 72});
    resetta.onClick.Bind(pinata, &Pinata::Resetta);
    auto& transizione = resetta.Owner().Add<Transizione>();
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    // Hidden until Esplodi shows it, so a player cannot reset a pinata that is still whole.
    resetta.Owner().SetActive(false);
    pinata.pulsanteResetta = transizione;

    // Each acts for a single step of the physics.
    pinata.potenzaBastonata = 300;
    pinata.potenzaTorque = 600;
    pinata.intervalloVita = {3, 6};
    pinata.suoniBastonate = Sounds::Impact(Sounds::Cardboard, 0.7f);
    pinata.suonoBastonataFinale = Sounds::Burst(0.8f);
    pinata.suoniReset = Sounds::Appear();
}

// Built at program start, before any scene exists. It ties the toy's names to Costruisci, and the
// tests open the toy by this nome.
const Giocattolo giocattolo(
    {.nome = "Pinata", .titolo = "Piñata", .titoloItaliano = "Pentolaccia", .ordine = 660},
    Costruisci);

}  // namespace
}  // namespace Toys::Pinata
