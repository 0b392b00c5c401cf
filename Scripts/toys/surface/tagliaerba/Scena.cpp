/*
 * Builds the lawn mower toy's scene and wires it to its `TagliaErba` component, which does the
 * work while the toy runs. `Costruisci` adds that component before the lawn and the mower, because
 * their builders fill in its handles and settings. From then on a touch goes to `Muovi`, which
 * sets the target and drives the mower towards it, while the `Cesoie` trigger under the deck
 * reports the tufts it meets.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/physics/Physics.h"
#include "Scripts/toys/surface/tagliaerba/Modelli.h"
#include "Scripts/toys/surface/tagliaerba/TagliaErba.h"

namespace Toys::TagliaErba {
namespace {

/// The lawn about the origin, and the gravel path round it.
constexpr Vec2 prato{7.2f, 12.4f};
constexpr float margineSentiero = 0.7f;
constexpr Vec2 terreno{70, 70};
constexpr float passoFili = 0.3f;
constexpr Vec3 partenza{0, 0, -prato.y / 2 - 0.2f};
/// The blades, and the cutting volume, which meets them alone.
constexpr int stratoFili = Layers::firstFree, stratoCesoie = Layers::firstFree + 1;

Stage Vista(Object& root) {
    const Vec2 mezzo = prato / 2.0f + margineSentiero;
    return AddStage(root, {.area = {{-mezzo.x, 0, -mezzo.y}, {mezzo.x, 0.5f, mezzo.y}},
                           .pitch = 56,
                           .fieldOfView = 24,
                           .fill = {0.98f, 0.9f},
                           .backdrop = Backdrop::None,
                           .color = Color::Hex(0xCFE3C4)});
}

void Terreno(Object& root) {
    MaterialPtr suolo = Material::Lit({.roughness = 0.9f}, Shader::Lit("terreno.glsl"));
    suolo->Set("_Prato", Vec4(prato / 2.0f, 0, 0));
    AddPart(root, "Terreno", Shapes::Plane(terreno), suolo);
    // A brick edging round the lawn, just proud of the gravel.
    const Shapes::Figure bordo{Shapes::RoundedRectangle(prato + 0.36f, 0.12f),
                               Shapes::RoundedRectangle(prato + 0.04f, 0.02f)};
    // The two outlines differ by 0.32, which leaves 0.16 of brick on each side. The extrusion is
    // turned a quarter to lie flat, and lifted by half its 0.12 depth.
    AddPart(root, "Bordo", Shapes::Turned(Shapes::Extrude(bordo, 0.12f, 0.03f), {90, 0, 0}),
            Materials::Stone(Color::Hex(0xA65A43), 0.35f), {0, 0.06f, 0});
}

// Makes the tuft that `Generazione` clones. It stays inactive itself, so it is never counted among
// `fili`; each clone is switched on as it is placed.
Object& Ciuffo(Object& root) {
    MaterialPtr erba = Material::Lit({.roughness = 0.7f}, Shader::Lit("erba.glsl"));
    erba->state.twoSided = true;
    Object& ciuffo = AddPart(root, "Filo", Shapes::Kept("ciuffo", ModelloCiuffo), erba);
    auto& disegno = *ciuffo.Get<MeshRenderer>();
    // Two thousand tufts would double a frame's cost in shadows; the mower's fall on them.
    disegno.castsShadow = false;
    disegno.vertexReach = 0.12f;
    // The box's centre is raised by half its height, so it stands on the root and reaches up to
    // 0.5.
    ciuffo.Add<BoxCollider>(Vec3(0.16f, altezzaErba, 0.16f), Vec3(0, altezzaErba / 2, 0));
    ciuffo.SetLayer(stratoFili);
    ciuffo.SetActive(false);
    return ciuffo;
}

void Prato(Object& root, TagliaErba& gioco) {
    gioco.containerFili = root.AddChild("Fili");
    gioco.prefab = Ciuffo(root);
    // The tufts' roots keep this far in, so that their leaves stay inside the edging; and the
    // jitter reaches one step on, so the grid stops a step short of the far sides.
    const Vec2 mezzo = prato / 2.0f - 0.15f;
    // With half sizes of 3.45 and 6.05, the corners are (-3.45, 5.75) and (3.15, -6.05) in x and
    // z. Jitter only adds, up to 0.3 on each axis, so a tuft from the first row can reach z = 6.05
    // but no further.
    gioco.angoloAltoSx = root.AddChild("AltoSx", {-mezzo.x, 0, mezzo.y - passoFili});
    gioco.angoloBassoDx = root.AddChild("BassoDx", {mezzo.x - passoFili, 0, -mezzo.y});
    gioco.gapTraRighe = passoFili;
    gioco.distanzaTraFili = passoFili;
}

// `Emetti` plays this again for each tuft cut, so one run is kept to 0.05 seconds.
ParticleSystem& Ritagli(Object& parent) {
    auto& ritagli = parent.AddChild("Ritagli", {0, 0.12f, 0})
                        .Add<ParticleSystem>(Material::Lit({.roughness = 0.7f}));
    ritagli.mesh = Mesh::Create(ModelloRitaglio());
    ritagli.facing = ParticleSystem::Facing::Tumbling;
    ritagli.duration = 0.05f;
    ritagli.bursts = {{3}};
    ritagli.maxParticles = 260;
    ritagli.source = {.form = ParticleSystem::Source::Form::Box,
                      .size = {scocca.x, 0, scocca.z * 0.6f},
                      .direction = Axis::up,
                      .spread = 55};
    ritagli.lifetime = {0.6f, 1.0f};
    ritagli.speed = {2.4f, 4.2f};
    ritagli.gravity = Axis::down * 9.0f;
    ritagli.drag = 0.8f;
    ritagli.size = {0.16f, 0.26f};
    ritagli.spin = {200, 700};
    ritagli.angle = {0, 360};
    ritagli.startColor = Color::Hex(0x8DBE4A);
    ritagli.otherStartColor = Color::Hex(0x4E8A2C);
    // Full size for the first 80% of its life, then down to nothing: a clipping that lives 1
    // second shrinks over its last 0.2.
    ritagli.sizeOverLife = Curve::Smooth({{0, 1}, {0.8f, 1}, {1, 0}});
    ritagli.castsShadow = false;
    return ritagli;
}

void Tosaerba(Object& root, TagliaErba& gioco, const ClipPtr& motore) {
    Object& macchina = root.AddChild("Tosaerba", partenza).SetLocalScale(Vec3(1.3f));
    AddPart(macchina, "Corpo", Shapes::Kept("tosaerba", ModelloTosaerba),
            Material::Lit({.roughness = 0.3f}));
    MaterialPtr gomma = Material::Lit({.roughness = 0.75f});
    for (const float lato : {-1.0f, 1.0f}) {
        // Each hub is as high as its wheel's radius, 0.19 and 0.22, so the tyres just reach the
        // ground. Change one and the other must follow.
        for (const auto& [mozzo, raggio] :
             {std::pair{mozzoAnteriore, raggioAnteriore}, {mozzoPosteriore, raggioPosteriore}}) {
            // The name must differ between the two radii, as the shape is kept under it; left and
            // right wheels share one.
            const std::string nome = raggio == raggioAnteriore ? "ruota-a" : "ruota-p";
            Object& ruota = AddPart(macchina, "Ruota",
                                    Shapes::Kept(nome, [raggio] { return ModelloRuota(raggio); }),
                                    gomma, {lato * mozzo.x, mozzo.y, mozzo.z});
            gioco.ruote.push_back(ruota);
        }
    }
    gioco.mesh = macchina;
    // `OnFrame` doubles this, so at 60 frames a second the mower turns by about 4.4 / 60, or 7%,
    // of the remaining angle each frame.
    gioco.damping = 2.2f;

    // Twice the deck's height and centred at 0.3, the volume runs from the ground to 0.6 in the
    // mower's own units, before its scale of 1.3.
    Object& lama = macchina.AddChild("Cesoie", {0, scocca.y, 0});
    lama.Add<BoxCollider>(Vec3(scocca.x - 0.1f, scocca.y * 2, scocca.z - 0.1f)).SetTrigger();
    lama.SetLayer(stratoCesoie);
    lama.Add<Cesoie>().scriptTagliaErba = gioco;
    // `OnOverlapBegin` counts and switches off whatever it meets without asking what it is, so the
    // trigger must collide with the tufts' layer alone.
    for (int strato = 0; strato < 32; ++strato)
        if (strato != stratoFili) Physics::SetLayersCollide(stratoCesoie, strato, false);

    gioco.particelleErba = Ritagli(macchina);
    gioco.altoparlante = macchina.Add<SoundSource>(SoundSource::Looping(motore, 0.3f));
    gioco.volumeMinimo = 0.3f;
    gioco.volumeMassimo = 0.65f;
    // `cesoie` is the point to drive to, not the cutting volume. It starts where the mower does,
    // so the distance is zero and nothing turns or moves before the first touch.
    gioco.cesoie = root.AddChild("Bersaglio", partenza);
}

void Costruisci(Object& root) {
    const std::vector<Clips> suoni{Clips{Sounds::Motor(52)}, Sounds::Stroke(Sounds::Brush, 0.22f),
                                   Sounds::Stroke(Sounds::Brush, 0.9f)};
    const Stage stage = Vista(root);
    Terreno(root);
    auto& gioco = root.Add<TagliaErba>();
    Prato(root, gioco);
    Tosaerba(root, gioco, suoni[0].front());
    gioco.suoniTaglio = suoni[1];
    gioco.suonoRicrescita = suoni[2];

    UiText& metri = AddCounter(root);
    AddUnit(metri, "m");
    gioco.scrittaPunti = metri;

    // The view comes down on the lawn once it has grown.
    gioco.telecamera = stage.camera.Owner().Parent();
    // `OnStart` puts the camera's parent here, and `Generazione` glides it to `CameraFine` in half
    // a second after the last tuft is placed.
    gioco.posizioneCameraIniziale = root.AddChild("CameraInizio", {0, 3, -2.5f});
    gioco.posizioneCameraFinale = root.AddChild("CameraFine");

    Touchable& tocchi = PianoDiTocco(root, {}, Axis::up);
    // `Muovi` keeps a single target, so a second finger would pull the mower between two points.
    tocchi.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    tocchi.eventiTocco.onKeep.Bind(gioco, &TagliaErba::Muovi);
}

const Giocattolo giocattolo(
    {.nome = "TagliaErba", .titolo = "Lawn mower", .titoloItaliano = "Tagliaerba", .ordine = 520},
    Costruisci);

}  // namespace
}  // namespace Toys::TagliaErba
