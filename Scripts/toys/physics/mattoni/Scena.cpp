/*
 * Builds the building site and wires it to one `ControllerMattoni`. `Costruisci` first sets up the
 * stage, the scenery and the unseen colliders, then adds the controller and hands it to the
 * functions that make the wall, bricks, mortar, remote and blast, each of which fills in its own
 * fields. Heights and positions derive from the measures in `Modelli.h`, so that drawn shapes,
 * colliders and game rules agree. The number of rows, the slots of each row and the number of
 * bricks depend on one another and must change together.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/mattoni/ControllerMattoni.h"
#include "Scripts/toys/physics/mattoni/Modelli.h"

namespace Toys::Mattoni {
namespace {

// Separate layers let the ray for slots and the ray for dragging each meet just their own
// colliders, not the bricks or the yard's walls.
constexpr int layerIncavi = Layers::firstFree;
constexpr int layerRecinto = Layers::firstFree + 1;
constexpr int layerTrascinamento = Layers::firstFree + 2;
constexpr float inclinazione = 44;
/// From the camera to beyond the site, at any window shape.
constexpr float portata = 400;
// The dry shade is for the strips, the joints and the crumbs of the blast; the fresh one marks the
// slots that wait for a brick.
constexpr Color maltaSecca = Color::Hex(0xC4B6A0);
constexpr Color maltaFresca = Color::Hex(0xA69F93);
/// The height of a brick's middle as it is carried over the pallet, clear of the full stack.
constexpr float quotaPresa = misureBancale.y + 2.5f * misureMattone.y + 0.3f;

/// The sanded yard in its frame of boards, and the pallet that the bricks come on.
void Cantiere(Object& root) {
    NoShadow(AddPart(root, "Sabbia", ModelloSabbia(), Materials::Paper(Color::Hex(0xF0E0C2), 4)));
    AddPart(root, "Assi", ModelloAssi(), Materials::Wood({.scale = 3, .grain = 0.5f}));
    Object& bancale = AddPart(
        root, "Bancale", ModelloBancale(),
        Materials::Wood(
            {.color = Color::Hex(0xE2C08E), .scale = 2.5f, .grain = 0.8f, .roughness = 0.7f}),
        {0, misureBancale.y, zBancale - misureBancale.z / 2});
    // The model's origin is its top, so the box is lowered by half its height to match.
    bancale.Add<BoxCollider>(misureBancale, Vec3(0, -misureBancale.y / 2, 0)).SetFriction(0.7f);
}

/// Behind the yard and across the whole window: the wall rises against it.
void Siepe(Object& root) {
    constexpr Vec3 misure{90, 7, 4};
    const MeshData siepe =
        Shapes::Occluded(Shapes::RoundedBox(misure, 1.4f, 0.5f),
                         Shapes::Moved(Shapes::Plane({90, 12}), {0, -misure.y / 2, 0}));
    NoShadow(AddPart(root, "Siepe", siepe, Materials::Leaves(),
                     {0, misure.y / 2, cortile.max.y + 1.2f + misure.z / 2}));
}

/// Unseen walls that keep the bricks in the yard, and never behind the wall.
void Recinto(Object& root) {
    constexpr float lato = 200;
    Object& recinto = root.AddChild("Recinto").SetLayer(layerRecinto);
    // Each cube is centred half its side beyond the given point, so its inner face passes through
    // that point: the floor's centre is at y = -100 and its top at 0. Such thickness keeps a brick
    // flung by the blast from passing through in one step.
    const auto blocco = [&](Vec3 punto, Vec3 fuori) -> ColliderBase& {
        return recinto.Add<BoxCollider>(Vec3(lato), punto + fuori * (lato / 2));
    };
    blocco({}, Axis::down).SetFriction(0.7f);
    // The sides have no friction, so that a brick thrown against them slides down instead of
    // sticking.
    blocco({cortile.min.x, 0, 0}, Axis::left).SetFriction(0);
    blocco({cortile.max.x, 0, 0}, Axis::right).SetFriction(0);
    blocco({0, 0, cortile.min.y}, Axis::back).SetFriction(0);
    // At z = 1.5, just 0.2 behind the back of the wall, which leaves no room for a brick to drop
    // there.
    blocco({0, 0, cella.z / 2 + 0.2f}, Axis::forward).SetFriction(0);
}

void Muretto(Object& root, ControllerMattoni& gioco) {
    Object& base = AddPart(root, "Base", Shapes::RoundedBox(misureBase, 0.16f, 0.34f),
                           Materials::Stone(Color::Hex(0xDDD8CE), 5), {0, misureBase.y / 2, 0});
    // The blast switches these off for a moment, so that the footing does not get in the bricks'
    // way.
    gioco.colliderMuretto = {base.Add<BoxCollider>(misureBase)};
    // Row 0 starts on top of the footing, at 1.3.
    gioco.offsetAltezzaMattoni = misureBase.y;
    // The rods get one band to a row, so `righeMassime` must have its final value by now.
    NoShadow(AddPart(root, "Profili", ModelloProfili(misureBase.y, gioco.righeMassime),
                     Materials::PaintedWood(Colors::white, Axis::up)));

    // A slot shows as the fresh bed that the brick will be pressed into: wetter and darker than
    // the joints that it becomes.
    Object& gruppo = root.AddChild("Incavi").SetLayer(layerIncavi);
    // The line rides on the slots, along the top of their row.
    NoShadow(
        AddPart(gruppo, "Filo", ModelloFilo(), Materials::Matte(), {0, misureMattone.y / 2, 0}));
    const MeshPtr letto = Mesh::Create(ModelloLetto());
    const MaterialPtr fresca = Materials::Stone(maltaFresca, 1.2f);
    fresca->Set(Property::roughness, 0.36f);
    // In widths of a cell: three slots at -5, 0 and 5 for even rows, then two at -2.5 and 2.5 for
    // odd ones, shifted by half a brick for the bond. The controller tells the two sets apart by
    // index, so the order matters.
    constexpr std::array posti{-1.0f, 0.0f, 1.0f, -0.5f, 0.5f};
    for (size_t i = 0; i < posti.size(); ++i) {
        gioco.incavi[i] = AddPart(gruppo, "Incavo", letto, fresca, {posti[i] * cella.x, 0, 0});
        NoShadow(*gioco.incavi[i]);
        // A trigger is found by the ray yet does not push bricks away. It is 0.8 taller than the
        // cell, which makes it easier to hit, and as wide as the cell, so that neighbours in a row
        // meet without a gap.
        gioco.incavi[i]->Add<BoxCollider>(cella + Vec3(0, 0.8f, 0)).SetTrigger();
    }
    gioco.gruppoIncavi = gruppo;
    gioco.layerMaskIncavi = LayerBit(layerIncavi);
    gioco.distanzaMassimaRaycast = portata;
    gioco.velocitaSnapIncavo = 22;
    gioco.suoniMattone = SuoniPosa();
}

/// Where a held brick is drawn to: over the heap, and then up the front of the wall.
void PianiDiTrascinamento(Object& root) {
    // Two crossing slabs, both triggers so that bricks pass through them. The level one is centred
    // at 0.8 + 4.7 + 0.3 = 5.8, above the stack; the upright one is at z = -3.2, in front of the
    // wall's face at -1.3. Which of them the finger's ray meets first decides whether the brick
    // travels over the heap or climbs the wall.
    Object& piani = root.AddChild("Trascinamento").SetLayer(layerTrascinamento);
    piani.Add<BoxCollider>(Vec3(portata, 1, portata), Vec3(0, quotaPresa, 0)).SetTrigger();
    piani.Add<BoxCollider>(Vec3(portata, portata, 1), Vec3(0, 0, -3.2f)).SetTrigger();
}

// Gives one brick its body, sounds, dragging, shadow and game logic. The parts are made before
// `Mattone` because it keeps handles to them, and the touch events are bound last, once both
// receivers exist.
void RendiMattone(Object& oggetto, ControllerMattoni& gioco, const MeshPtr& modelloGiunto,
                  const MaterialPtr& materialeGiunto) {
    oggetto.Add<BoxCollider>(misureMattone).SetFriction(0.6f).SetBounce(0.1f);
    Body& corpo = oggetto.Add<Body>();
    // A brick here is five units long, and would otherwise fall like a house.
    corpo.gravityScale = 5;
    corpo.angularDrag = 0.6f;
    corpo.maxSpin = 12;
    // The blast and the clearing of a row go through this list, so a brick left out of it would
    // never be thrown or moved aside.
    gioco.mattoni.push_back(corpo);

    auto& urti = oggetto.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Stone, 0.7f);
    urti.sogliaRumore = 5;
    urti.volumeMinimoImpatto = 0.08f;
    urti.volumeMassimoImpatto = 0.15f;

    Draggable& presa = RendiTrascinabile(oggetto);
    // The brick follows the point where the finger's ray meets the dragging slabs, hence the layer
    // mask below.
    presa.modalita = Draggable::Modalita::TriggerCollider;
    presa.layerMaskCollider = LayerBit(layerTrascinamento);
    presa.usaPianoOrthographic = false;
    // Both rays start at the distant camera, so both need the full reach.
    presa.distanzaRaycast = presa.touchable->lunghezzaRaycast = portata;
    presa.centerOfMass = true;
    presa.potenza = 380;
    presa.forzaMassimaPerVincolo = 2400;
    presa.opzioniRigidbodyPreso = {22, 12};
    presa.modificatorePotenzaThrow = 0.5f;

    Mattone& mattone = oggetto.Add<Mattone>();
    mattone.controller = gioco;
    mattone.draggable = presa;
    mattone.myRigid = corpo;
    // Hidden until the brick is cemented, and again after the blast.
    mattone.giunto =
        NoShadow(AddPart(oggetto, "Giunto", modelloGiunto, materialeGiunto)).SetActive(false);
    mattone.containerOmbra = oggetto.AddChild("Ombra");
    // The sprite is laid flat on a child, so that the brick can reset the container's rotation
    // without standing the shadow upright.
    mattone.containerOmbra->AddChild("Macchia")
        .SetLocalEuler({90, 0, 0})
        .Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), {5.6f, 4}}, Color::Hex(0x5A4030, 0.1f));

    EventiTocco& eventi = presa.touchable->eventiTocco;
    eventi.onPress.Bind(mattone, &Mattone::OnPress);
    // A release goes to both: the brick's handler tries the slots by distance, and the
    // controller's, bound after it, takes the slot under the finger.
    eventi.onRelease.Bind(mattone, &Mattone::OnRelease);
    eventi.onKeep.Bind(gioco, &ControllerMattoni::OnKeep);
    eventi.onRelease.Bind(gioco, &ControllerMattoni::OnRelease);
}

/// Just enough for one wall, packed close on the pallet three by three, and two high.
void Catasta(Object& root, ControllerMattoni& gioco) {
    // Two firings of one clay: each brick has its own shade besides, in the shader.
    constexpr std::array cotture{Color::Hex(0xD0694A), Color::Hex(0xD97A55), Color::Hex(0xC2604A),
                                 Color::Hex(0xD8744F)};
    std::vector<MaterialPtr> argille;
    for (const Color cottura : cotture) {
        argille.push_back(Material::Lit({cottura, 0.85f}, Shader::Lit("mattone.glsl")));
        // Half the brick's measures, 2.43 by 0.94 by 1.3, so that the shader knows where its faces
        // are.
        argille.back()->Set("_Half", Vec4(misureMattone / 2.0f, 0));
    }
    const MeshPtr modello = Mesh::Create(ModelloMattone());
    const MeshPtr giunto = Mesh::Create(ModelloGiunto());
    const MaterialPtr malta = Material::Lit({maltaSecca, 0.9f}, Shader::Lit("giunto.glsl"));
    malta->Set("_Letto", -misureMattone.y / 2);
    // The 0.1 between bricks has to outlast the random placing below. Along z, two neighbours may
    // each shift by 0.02 and turn by 0.6 degrees, which takes about 0.09 and still leaves them
    // apart.
    constexpr float passoColonna = misureMattone.x + 0.1f, passoFila = misureMattone.z + 0.1f;
    const float centroBancale = zBancale - misureBancale.z / 2;
    Dice dice(5);
    // Seven rows need 4 * 3 + 3 * 2 = 18 bricks. With fewer the wall could not be finished.
    for (int i = 0; i < 18; ++i) {
        // Brick 13 gets column 0, file 0 and layer 1: the middle of the upper layer.
        const int colonna = i % 3 - 1, fila = i / 3 % 3 - 1, strato = i / 9;
        // The lower layer's middles are at 0.8 + 0.94 + 0.01 = 1.75 and the upper's at 3.63. The
        // last hundredth starts the stack just clear of the pallet.
        const Vec3 posto(passoColonna * colonna + dice.Range(-0.02f, 0.02f),
                         misureBancale.y + misureMattone.y * (strato + 0.5f) + 0.01f,
                         centroBancale + passoFila * fila + dice.Range(-0.02f, 0.02f));
        // Adding the layer gives a brick another clay than the one beneath it: brick 0 takes index
        // 0, and brick 9 above it (18 + 1) % 4 = 3.
        Object& mattone =
            AddPart(root, "Mattone", modello, argille[(i * 2 + strato) % argille.size()], posto);
        mattone.Get<MeshRenderer>()->custom = {dice.Range(0.0f, 8.0f), dice.Range(0.0f, 8.0f),
                                               dice.Range(-1.0f, 1.0f), 0};
        RendiMattone(mattone.SetLocalEuler({0, dice.Range(-0.6f, 0.6f), 0}), gioco, giunto, malta);
    }
}

void Malta(Object& root, ControllerMattoni& gioco) {
    Object& pool = root.AddChild("PoolMalta");
    AddPart(pool, "Malta", ModelloMalta(), Materials::Stone(maltaSecca, 2));
    gioco.poolMalta = pool.Add<PoolSystem>();
    // Far above the stage, whose area ends at 15.3, so that mortar and trowel come in from out of
    // sight.
    gioco.posizioneSpawnMalta = root.AddChild("SpawnMalta", {0, 42, 0});

    gioco.cazzuola =
        AddPart(root, "Cazzuola", ModelloLama(), Materials::Metal(Color::Hex(0x9FB0BC), 0.35f))
            .SetActive(false);
    AddPart(*gioco.cazzuola, "Manico", ModelloManico(), Materials::Plastic(Palette::butter));

    // With these times a whole run lasts 0.4 + 0.3 + 3 * 0.36 + 2 * 0.36 = 2.5 seconds, during
    // which the button is ignored.
    gioco.velocitaDiscesaMalta = 0.4f;
    gioco.velocitaDiscesaCazzuola = 0.3f;
    gioco.velocitaPennellataCazzuola = 0.36f;
    gioco.curvaAnimazioneDiscesaMalta = CurvaAnimazione::Esponenziale();
    // The squash is over early, so that the punch of the landing starts from its end.
    gioco.curvaAnimazioneScalaMalta = Curve::Smooth({{0, 0}, {0.9f, 1}, {1, 1}});
    // The mortar sinks between 0.3 and 0.7 of a stroke, while the trowel is passing over the
    // middle.
    gioco.curvaAnimazioneSpiattellamentoMalta =
        Curve::Smooth({{0, 0}, {0.3f, 0}, {0.7f, 1}, {1, 1}});
    gioco.curvaAnimazioneDiscesaCazzuola = CurvaAnimazione::Logaritmica();
    gioco.curvaAnimazionePennellataCazzuola = CurvaAnimazione::Smooth();
    gioco.suoniMalta = Sounds::Squish(0.9f);
    gioco.suoniCazzuola = SuoniCazzuola();
    AddPictureButton(root, Texture::Load("cazzuola.svg"))
        .onClick.Bind(gioco, &ControllerMattoni::MettiMalta);
}

void Telecomando(Object& root, ControllerMattoni& gioco) {
    gioco.posizioneTelecomandoFinale = root.AddChild("TelecomandoDentro", {0, 4.2f, -11.5f});
    gioco.posizioneTelecomandoIniziale = root.AddChild("TelecomandoFuori", {3, 4.6f, -40});
    Object& telecomando = AddPart(root, "Telecomando", ModelloTelecomando(), Materials::Plastic());
    gioco.telecomando = telecomando.SetLocalEuler({58, 0, -8}).SetActive(false);
    // A child of the remote, like the button, so that its local position is a valid target for it:
    // half a unit into the case.
    gioco.posizioneBottonePremuto = telecomando.AddChild("Premuto", {0, 0, 0.5f});
    gioco.suonoBottone = Sounds::Click(0.7f).front();

    NoShadow(AddPart(telecomando, "Ghiera", ModelloGhiera(), Materials::Chrome()));
    Object& bottone = AddPart(telecomando, "Bottone", ModelloBottone(),
                              Material::Lit({Color::Hex(0xE5483F), 0.18f}));
    gioco.bottoneTelecomando = bottone;
    // Wider than the button's own radius of 1.5, to forgive a finger that lands beside it.
    bottone.SetLayer(Layers::touch).Add<SphereCollider>(2.2f);
    Touchable& tasto = RendiToccabile(bottone);
    tasto.lunghezzaRaycast = portata;
    // The press sets off the blast and the release sends the remote away, so both are needed.
    tasto.eventiTocco.onPress.Bind(gioco, &ControllerMattoni::OnPressTelecomando);
    tasto.eventiTocco.onRelease.Bind(gioco, &ControllerMattoni::OnReleaseTelecomando);
}

void Esplosione(Object& root, ControllerMattoni& gioco) {
    // About half the height of the finished wall, which tops out at 1.3 + 7 * 2 = 15.3.
    constexpr float mezzaAltezza = 7.6f;
    // Behind the wall, so that the bricks land in the yard.
    gioco.centroEsplosione = root.AddChild("CentroEsplosione", {0.3f, mezzaAltezza - 1, 5.2f});
    gioco.potenzaEsplosione = 58;
    // Eighteen bricks knock together at once.
    root.Add<SetMaxSuoniContemporanei>().maxSuoniContemporanei = 6;
    gioco.suonoEsplosione = Sounds::Explosion(0.9f).front();

    ParticleSystem& polvere = Effects::Puff(root, 8, Color::Hex(0xFFF4E2));
    // In front of the wall, and spread over 13 by 13 so that the dust covers nearly all of it.
    polvere.Owner().SetLocalPosition({0, mezzaAltezza, -5});
    polvere.source.size = {13, 13, 1};
    polvere.speed = {6, 16};
    polvere.lifetime = {0.8f, 1.4f};
    // Placed under the dust's object: the controller keeps a handle to the dust alone.
    ParticleSystem& briciole = Effects::Crumbs(polvere.Owner(), 5, maltaSecca);
    // Thrown up and out towards the yard, the way the bricks go.
    briciole.source = {.size = {12, 12, 1}, .direction = Normalized(Vec3(0, 1, -1)), .spread = 70};
    briciole.bursts = {{50}};
    briciole.lifetime = {1.2f, 1.8f};
    briciole.floorHeight = 0.2f;
    gioco.particelleEsplosione = polvere;
}

void Costruisci(Object& root) {
    // The area takes in the yard's 9.2 to either side and the top of the finished wall at 15.3, so
    // more rows would need a taller one.
    const Stage stage = AddStage(root, {.area = {{-9.8f, 0, -16.5f}, {9.8f, 15.3f, 3.5f}},
                                        .pitch = inclinazione,
                                        .fieldOfView = 13,
                                        .fill = {0.86f, 0.76f},
                                        .color = Color::Hex(0xB9D8AE)});
    stage.light.shadowBounds = {{-15, -1, -20}, {17, 17, 10}};
    stage.light.shadowSoftness = 0.8f;
    stage.light.shadowStrength = 0.75f;
    Cantiere(root);
    Siepe(root);
    Recinto(root);
    PianiDiTrascinamento(root);

    // Must exist before the calls below, which write to it and bind events to its methods.
    auto& gioco = root.Add<ControllerMattoni>();
    gioco.telecamera = stage.camera;
    Muretto(root, gioco);
    Catasta(root, gioco);
    Malta(root, gioco);
    Telecomando(root, gioco);
    Esplosione(root, gioco);
}

// Built at program start, it hands over `Costruisci` along with the toy's names and its place in
// the order.
const Giocattolo giocattolo(
    {.nome = "Mattoni", .titolo = "Brick wall", .titoloItaliano = "Muretto", .ordine = 760},
    Costruisci);

}  // namespace
}  // namespace Toys::Mattoni
