/*
 * Builds the pressure washer toy and registers it with its builder, Costruisci. One
 * PressureWashing component goes on the root, and the functions here fill its handles with rows,
 * materials, paint surface, lance, particle systems, sounds and button. Touches on a box over the
 * path and clicks on the button are bound to its methods, which then drive the scene. The middle
 * row lies at the origin, and the paint surface, the lance's bounds and the row spacing all derive
 * from dimensioniRiga, so they change together.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toys/surface/idropulitrice/PressureWashing.h"

namespace Toys::Idropulitrice {
namespace {

using namespace Art::Shapes;

/// One row of paving, across (x) and along the path (z), and the height of its top.
constexpr Vec2 dimensioniRiga{6.4f, 3.4f};
constexpr float yPiastrelle = 0.08f;
/// How far the jet's middle may pass the row's edge, so that its spot reaches the corners.
constexpr float margineGetto = 0.25f;
/// Where the nozzle hangs over the spot that it hits, and where the hands hold the gun.
constexpr Vec3 ugello{0, 0.6f, -1.15f};
constexpr Vec3 impugnatura{0.25f, 1.6f, -3.9f};

/// The gun with its trigger and hose, and the wand out to the nozzle, in the pivot's space: the
/// pivot is the spot on the ground that the jet hits.
MeshData ModelloLancia() {
    // Points from the hands to the nozzle, so adding it moves forward along the gun and
    // subtracting it moves back.
    const Vec3 verso = glm::normalize(ugello - impugnatura);
    const Vec3 dietro = impugnatura - verso * 0.3f;
    const TubeOptions chiuso{.ends = Ends::Closed, .detail = 0.7f};
    const Color nero = Color::Hex(0x2A2C30), giallo = Color::Hex(0xF0B321);
    const MeshData asta =
        Painted(Tube({impugnatura, ugello - verso * 0.3f}, 0.06f, {.cap = 0.5f, .detail = 0.6f}),
                Color::Hex(0xC3C7CC));
    // The nozzle's collar, black, and its orange tip, which fans the jet.
    const MeshData collare =
        Painted(Tube({ugello - verso * 0.62f, ugello - verso * 0.3f}, 0.1f, chiuso), nero);
    // Starts 0.32 behind the nozzle, while the collar ends at 0.3, so they overlap by 0.02 and
    // show no gap. The radius narrows from 0.11 to 0.06.
    const MeshData punta = Painted(
        Tube(
            {ugello - verso * 0.32f, ugello}, [](float t) { return 0.11f - 0.05f * t; }, chiuso),
        Color::Hex(0xE8632B));
    // The gun: a fat yellow barrel, a black pistol grip and trigger guard, and the hose.
    const MeshData canna =
        Painted(Tube(
                    {impugnatura + verso * 0.15f, dietro - verso * 0.55f},
                    [](float t) { return 0.17f + 0.06f * std::sin(t * 3.14f); }, chiuso),
                giallo);
    const Vec3 giu{0, -0.6f, 0.15f};
    const MeshData manico =
        Painted(Tube({dietro - verso * 0.35f, dietro - verso * 0.5f + giu}, 0.13f, chiuso), nero);
    const MeshData grilletto = Painted(
        Tube({dietro + verso * 0.05f + Vec3(0, -0.15f, 0), dietro - verso * 0.12f + giu * 0.7f},
             0.055f, chiuso),
        Color::Hex(0xE8632B));
    const MeshData guardia =
        Painted(Tube({dietro + verso * 0.2f + Vec3(0, -0.12f, 0), dietro + verso * 0.15f + giu,
                      dietro - verso * 0.45f + giu},
                     0.04f, {.detail = 0.6f}),
                nero);
    const Vec3 coda = dietro - verso * 0.6f;
    const MeshData tubo =
        Painted(Tube({coda, coda + Vec3(0.15f, -0.5f, -0.4f), coda + Vec3(0.5f, -1.4f, -0.6f),
                      coda + Vec3(1.4f, -1.85f, -0.5f)},
                     0.075f, {.detail = 0.6f}),
                nero);
    // With the colours painted into its parts, the whole lance can be one mesh with a single
    // material.
    return Combine({asta, collare, punta, canna, manico, grilletto, guardia, tubo});
}

/// Three rows of paving, and the box over them that takes the finger.
void Percorso(Object& root, PressureWashing& gioco) {
    // The third number is the state of the row: 0 for dirty, 0.5 for the one being cleaned, 1 for
    // clean. Each call makes a separate material, because Materiali and Inizializza set different
    // values on them.
    const auto materiale = [](float stato) {
        MaterialPtr m = Material::Lit({.roughness = 0.75f}, Shader::Lit("piastrelle.glsl"));
        m->Set("_Dimensioni", Vec4(dimensioniRiga, stato, 0));
        return m;
    };
    gioco.materialePathwaySporco = materiale(0);
    gioco.materialePathway = materiale(0.5f);
    gioco.materialePathwayPulito = materiale(1);

    // A slab 0.16 thick, shifted so that its top meets yPiastrelle; at 0.08 the shift is zero. The
    // 0.01 taken off the length leaves a thin joint between rows spaced 3.4 apart.
    const MeshPtr lastra = Mesh::Create(
        Moved(RoundedBox({dimensioniRiga.x, 0.16f, dimensioniRiga.y - 0.01f}, 0.02f, 0.3f),
              {0, yPiastrelle - 0.08f, 0}));
    // The order matches z below: i of 0, 1 and 2 gives 3.4, 0 and -3.4. OnStart reads these places
    // back as the stations for the swap, and its call to Materiali replaces the material that all
    // three are given here.
    Handle<TilePathway>* righe[]{&gioco.tileInAlto, &gioco.tileInMezzo, &gioco.tileInBasso};
    for (int i = 0; i < 3; ++i) {
        Object& riga = AddPart(root, "Riga", lastra, gioco.materialePathway,
                               {0, 0, dimensioniRiga.y * (1 - i)});
        riga.Get<Renderer>()->receivesShadow = true;
        auto& pathway = riga.Add<TilePathway>();
        pathway.controller = gioco;
        pathway.piastrelle = riga.Get<MeshRenderer>();
        *righe[i] = pathway;
    }

    // Kerbs of darker stone along both sides, which stay while the rows move between them.
    const MeshPtr cordolo =
        Mesh::Create(RoundedBox({0.3f, 0.18f, dimensioniRiga.y * 3 + 0.2f}, 0.05f, 0.4f));
    const MaterialPtr pietra = Materials::Stone(Color::Hex(0x8E8A84), 1.5f);
    // The centre at 3.2 + 0.16 = 3.36, less half the kerb's width of 0.3, puts its inner face at
    // 3.21, just clear of the sliding stones.
    for (const float lato : {-1.0f, 1.0f})
        AddPart(root, "Cordolo", cordolo, pietra,
                {lato * (dimensioniRiga.x / 2 + 0.16f), 0.05f, 0});

    // Centred at half its height, the box has its top at yPiastrelle, level with the stones. It
    // reaches 0.8 beyond the paving on both sides, so a sweep can start past the edge.
    Object& trigger = root.AddChild("Trigger", {0, yPiastrelle / 2, 0});
    trigger.Add<BoxCollider>(Vec3(dimensioniRiga.x + 1.6f, yPiastrelle, dimensioniRiga.y * 3));
    EventiTocco& eventi = RendiToccabile(trigger).eventiTocco;
    eventi.onPress.Bind(gioco, &PressureWashing::OnPress);
    eventi.onKeep.Bind(gioco, &PressureWashing::OnKeep);
    eventi.onRelease.Bind(gioco, &PressureWashing::OnRelease);
    eventi.onCancel.Bind(gioco, &PressureWashing::OnRelease);

    const Vec2 meta = dimensioniRiga / 2.0f + margineGetto;
    // Both corners have the same y, so clamping also pins the lance to the height of the stones.
    // With meta at (3.45, 1.95), a touch at (9, 0.08, 9) becomes (3.45, 0.08, 1.95).
    gioco.areaUtile = Box(Vec3(-meta.x, yPiastrelle, -meta.y), Vec3(meta.x, yPiastrelle, meta.y));
    gioco.offsetVettore = {0, 0, 0.35f};
    gioco.puntoImpugnatura = {1.2f, 0, -12};
}

void Superficie(Object& root, PressureWashing& gioco) {
    // The mask covers one row at the origin, which is the middle place, so the rows ahead and
    // behind take no paint.
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = dimensioniRiga,
                                                 .centro = {0, yPiastrelle, 0},
                                                 .sguardo = Axis::down,
                                                 .risoluzione = 256});
    // Inizializza writes to materialePathway, so Percorso must have made it before this event
    // fires.
    superficie.eventoInizializzato.Bind(gioco, &PressureWashing::Inizializza);
    gioco.scriptCameraDraw = superficie;
}

/// A particle brush that the paint surface sees, dabbing where the jet lands.
ParticleSystem& Pennello(Object& perno, std::string nome, Color colore, float dimensione,
                         float perSecondo, float perDistanza) {
    Object& oggetto = perno.AddChild(std::move(nome)).SetLayer(Layers::brush);
    auto& sistema = oggetto.Add<ParticleSystem>(MaterialePunta(0.6f));
    sistema.loops = true;
    sistema.playsWhenEnabled = true;
    sistema.source.size = {0.3f, 0, 0.3f};
    sistema.lifetime = {0.08f, 0.14f};
    sistema.speed = 0;
    sistema.size = {dimensione * 0.7f, dimensione};
    sistema.startColor = colore;
    // The systems play from the start, and Spruzza switches them by their rates alone. The rate
    // per distance adds dabs while the lance moves, which keeps a fast sweep from thinning out.
    sistema.ratePerSecond = perSecondo;
    sistema.ratePerDistance = perDistanza;
    sistema.castsShadow = false;
    return sistema;
}

/// Fine water, lit white against the stone.
MaterialPtr Acqua() {
    return Material::Unlit({}, Pictures::Disc());
}

void Lancia(Object& root, PressureWashing& gioco) {
    // This resting place lies beyond areaUtile, whose near edge is at z -1.95; touches alone are
    // clamped, so the lance stays here until the first press.
    Object& perno = root.AddChild("Lancia", {0.6f, yPiastrelle, -2.2f});
    gioco.pernoAsta = perno;
    AddPart(perno, "Modello", ModelloLancia(), Materials::Plastic());

    // The fan of spray from the nozzle to the stone.
    Object& ugelloObj = perno.AddChild("Getto", ugello);
    auto& getto = ugelloObj.Add<ParticleSystem>(Acqua());
    getto.loops = getto.playsWhenEnabled = true;
    // The pivot is the spot that is hit, so the way back along ugello aims at it. It is about 1.3
    // away, and speeds of 8 to 10 over 0.12 to 0.16 s carry the drops 0.96 to 1.6.
    getto.source.direction = glm::normalize(-ugello);
    getto.source.size = {0.04f, 0, 0.04f};
    getto.source.spread = 7;
    getto.lifetime = {0.12f, 0.16f};
    getto.speed = {8, 10};
    getto.size = {0.022f, 0.05f};
    getto.facing = ParticleSystem::Facing::Motion;
    getto.stretch = 0.02f;
    getto.startColor = Color::Hex(0xF4FBFF, 0.8f);
    getto.otherStartColor = Color::Hex(0xBFE3F2, 0.6f);
    getto.ratePerSecond = 800;
    getto.castsShadow = false;
    getto.followsObject = true;
    gioco.gettoSpruzzo = getto;

    // Droplets thrown back off the stone.
    Object& suolo = perno.AddChild("Schizzi", {0, 0.02f, 0});
    auto& schizzi = suolo.Add<ParticleSystem>(Acqua());
    schizzi.loops = schizzi.playsWhenEnabled = true;
    schizzi.source.size = {0.35f, 0, 0.35f};
    schizzi.source.spread = 70;
    schizzi.lifetime = {0.25f, 0.55f};
    schizzi.speed = {1.2f, 3.2f};
    schizzi.gravity = Axis::down * 9.0f;
    // The emitter sits 0.02 above the pivot, so droplets are born over this floor and can bounce
    // off it.
    schizzi.floorHeight = yPiastrelle;
    schizzi.bounce = 0.2f;
    schizzi.size = {0.03f, 0.075f};
    schizzi.startColor = Color::Hex(0xEAF6FB, 0.85f);
    schizzi.sizeOverLife = Curve::Smooth({{0, 1}, {0.7f, 0.9f}, {1, 0}});
    schizzi.ratePerSecond = 160;
    schizzi.castsShadow = false;
    gioco.particellaSchizzo = schizzi;

    auto& nebbia =
        suolo.AddChild("Nebbia").Add<ParticleSystem>(Material::Unlit({}, Pictures::Puff()));
    nebbia.loops = nebbia.playsWhenEnabled = true;
    nebbia.source.size = {0.4f, 0.1f, 0.4f};
    nebbia.source.spread = 80;
    nebbia.lifetime = {0.35f, 0.7f};
    nebbia.speed = {0.3f, 0.9f};
    nebbia.drag = 3;
    nebbia.size = {0.35f, 0.7f};
    nebbia.spin = {-40, 40};
    nebbia.startColor = Color::Hex(0xF2FAFF, 0.5f);
    nebbia.sizeOverLife = Curve::Smooth({{0, 0.5f}, {1, 1.3f}});
    nebbia.colorOverLife = Gradient{{{0, Colors::white.WithAlpha(0.3f)},
                                     {0.2f, Colors::white},
                                     {1, Colors::white.WithAlpha(0)}}};
    nebbia.ratePerSecond = 70;
    nebbia.castsShadow = false;
    gioco.nebbia = nebbia;

    // The stone comes clean in red, and is wet in blue a little wider.
    gioco.pennelloIdroRosso = Pennello(perno, "PennelloRosso", Colors::red, 0.95f, 90, 6);
    gioco.pennelloIdroBlu = Pennello(perno, "PennelloBlu", Colors::blue, 1.4f, 40, 3);
    // A red stroke narrower than the widest red dabs, which Spruzza begins and ends with the
    // press; it bridges the dabs when the lance moves fast.
    gioco.pennelloTrail =
        AggiungiScia(perno, {.larghezza = 0.75f, .morbidezza = 0.6f, .colore = Colors::red});
}

void Suoni(Object& root, PressureWashing& gioco) {
    // Taken by index below: the first two loop together as the washer's noise, and the other four
    // are one-shots. A sound inserted in the middle shifts those after it.
    const std::vector<Clips> suoni{Clips{Sounds::Spraying()},
                                   Clips{Sounds::Motor(46)},
                                   Sounds::Click(0.35f),
                                   Sounds::Whoosh(0.6f),
                                   Sounds::Tap(),
                                   Sounds::Impact(Sounds::Stone, 0.7f)};
    for (int i = 0; i < 2; ++i) {
        gioco.suonoIdropulitrice.push_back(
            root.AddChild(i == 0 ? "Getto" : "Pompa")
                .Add<SoundSource>(SoundSource::Looping(suoni[i].front())));
    }
    gioco.suoniGrilletto = suoni[2];
    gioco.suoniScorre = suoni[3];
    gioco.suoniBottone = suoni[4];
    gioco.suoniPosa = suoni[5];
}

void BottoneAvanti(Object& root, PressureWashing& gioco) {
    UiButton& bottone =
        AddIconButton(root, "next", ControlSpot::Bottom(), {Palette::sage, Palette::white, 72});
    bottone.onClick.Bind(gioco, &PressureWashing::SwapTile);
    // Starts hidden, since OnRelease shows it when it isn't active. The transition sits on the
    // button itself, so that its Owner() is the object switched on and off.
    auto& transizione = bottone.Owner().SetActive(false).Add<Transizione>();
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    transizione.animazioneEntrata.scala.parametri.curva = CurvaAnimazione::BackOut();
    transizione.animazioneEntrata.SUONO = true;
    transizione.animazioneEntrata.suono.suono = Sounds::Appear();
    gioco.bottoneAvanti = transizione;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-3.5f, 0, -5.1f}, {3.5f, 0.5f, 5.1f}},
                                        .pitch = 64,
                                        .fill = {0.98f, 0.9f},
                                        .color = Color::Hex(0x7F9B5C)});
    stage.backdrop->materials = {Material::Lit({.roughness = 0.9f}, Shader::Lit("erba.glsl"))};

    // The component goes on first because the builders write into it. OnStart uses the rows,
    // particle systems, lance and button, so all of them must be in place before it runs.
    auto& gioco = root.Add<PressureWashing>();
    Percorso(root, gioco);
    Superficie(root, gioco);
    Lancia(root, gioco);
    Suoni(root, gioco);
    BottoneAvanti(root, gioco);
}

const Giocattolo giocattolo({.nome = "Idropulitrice",
                             .titolo = "Pressure washer",
                             .titoloItaliano = "Idropulitrice",
                             .ordine = 360},
                            Costruisci);

}  // namespace
}  // namespace Toys::Idropulitrice
