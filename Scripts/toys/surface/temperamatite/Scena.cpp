/*
 * Builds the sharpener toy and connects it to `Matita`, which runs it. `Costruisci` sets up the
 * stage, adds the component to the root, then has the helpers create pencil, shadow and shavings
 * and store them in its fields. Sounds, tuning values and marker objects for the tweens follow,
 * and last the touch plane whose press and drag events drive the game. The `giocattolo` constant
 * at the end hands over `Costruisci` with the toy's names.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "MirvoFramework/tween/Segui.h"
#include "Scripts/toys/surface/temperamatite/Matita.h"
#include "Scripts/toys/surface/temperamatite/Modelli.h"

namespace Toys::Temperamatite {
namespace {

/// The pencil's holder inside the sharpener, and far off up the table when it is out.
constexpr Vec3 dentro{0, altezzaAsse, 0.04f}, fuori{0, altezzaAsse, 11};

Stage Banco(Object& root) {
    // The depth covers the hint at z = -1.25 behind and the end of a full pencil in front, at 0.04
    // + 4 = 4.04.
    const Stage stage = AddStage(root, {.area = {{-1.5f, 0, -1.6f}, {1.5f, 1.1f, 4.4f}},
                                        .pitch = 52,
                                        .fill = {0.9f, 0.86f},
                                        .color = Palette::linen});
    stage.backdrop->materials = {
        Materials::Wood({.color = Color::Hex(0xE2C08E), .along = Axis::forward, .scale = 0.6f})};
    return stage;
}

// Builds the pencil and its shadow. Barrel and point share a holder that turns and slides them
// together, but only the barrel is scaled along z, so the point keeps its shape as the pencil
// shortens.
void Pennello(Object& root, Matita& gioco) {
    Object& supporto = root.AddChild("Matita", dentro);
    gioco.containerMatita = supporto;
    MaterialPtr finitura = Material::Lit({.roughness = 0.45f});
    gioco.manico = AddPart(supporto, "Manico", ModelloManico(), finitura);
    // The barrel model is 1 long, so its z scale is the length itself.
    gioco.manico->SetLocalScale({1, 1, Matita::lunghezzaIntera});
    AddPart(supporto, "Punta", ModelloPunta(), Material::Lit({.roughness = 0.7f}));

    // A soft shadow on the table, a quarter of the length long at scale 1, under the pencil.
    MaterialPtr buio = Material::Unlit(Palette::ink.WithAlpha(0.28f), Pictures::BlobShadow());
    // Child of the root rather than of the holder, or it would spin with the pencil; it is raised
    // 0.01 to stay clear of the table's surface.
    Object& ombra = root.AddChild("Ombra", {dentro.x, 0.01f, dentro.z});
    // Shifted by half its length so that it starts at z = 0: scaling then shortens the far end
    // only. At a length of 2 the scale is 0.5 and the shadow spans 0 to 2, like the barrel.
    AddPart(ombra, "Macchia",
            Shapes::Moved(Shapes::Plane({raggioMatita * 3.2f, Matita::lunghezzaIntera}),
                          {0, 0, Matita::lunghezzaIntera / 2}),
            buio)
        .Get<Renderer>()
        ->castsShadow = false;
    auto& segui = ombra.Add<Segui>();
    segui.target = supporto;
    segui.bloccaAssi.y = true;
    gioco.ombraMatita = ombra;
    gioco.manico->Get<Renderer>()->castsShadow = true;
}

ParticleSystem& Trucioli(Object& root) {
    MaterialPtr legno = Material::Lit({.roughness = 0.6f});
    // A shaving is an open strip with no thickness, so both of its faces show as it tumbles.
    legno->state.twoSided = true;
    auto& trucioli = root.AddChild("Trucioli", fessura).Add<ParticleSystem>(legno);
    trucioli.mesh = Mesh::Create(ModelloTruciolo());
    trucioli.facing = ParticleSystem::Facing::Tumbling;
    trucioli.duration = 0.05f;
    trucioli.bursts = {{2}};
    trucioli.maxParticles = 120;
    trucioli.source = {
        .size = Vec3(0.25f), .direction = Normalized(Vec3(0.5f, 1, -0.4f)), .spread = 40};
    trucioli.lifetime = {1.6f, 2.4f};
    trucioli.speed = {1.2f, 2.4f};
    trucioli.gravity = Axis::down * 8.0f;
    trucioli.size = {0.26f, 0.4f};
    trucioli.spin = {90, 360};
    trucioli.angle = {0, 360};
    trucioli.floorHeight = 0.03f;
    // Shavings shrink away over the last 15% of their life instead of vanishing at full size: 0.3
    // seconds for one that lives 2.
    trucioli.sizeOverLife = Curve::Smooth({{0, 0.6f}, {0.1f, 1}, {0.85f, 1}, {1, 0}});
    trucioli.castsShadow = false;
    return trucioli;
}

void Costruisci(Object& root) {
    // The order matters: the entries are picked by index below as scrape, click, pencil out,
    // pencil in.
    const std::vector<Clips> suoni{Sounds::Stroke(Sounds::Blade, 0.14f), Sounds::Click(0.12f),
                                   Sounds::Whoosh(0.4f), Sounds::Stroke(Sounds::Plank, 0.3f)};
    const Stage stage = Banco(root);
    auto& gioco = root.Add<Matita>();
    // Brushed aluminium.
    AddPart(root, "Temperino", ModelloTemperino(), Material::Lit({{}, 0.32f, 0.7f}));
    Pennello(root, gioco);
    gioco.particelle = Trucioli(root);
    gioco.suoniTempera = suoni[0];
    gioco.suoniScatto = suoni[1];
    gioco.suonoUscita = suoni[2];
    gioco.suonoInserimento = suoni[3];
    gioco.modificatoreVolume = 0.45f;

    // On the pencil's axis and in the touch plane added below, so the finger's angle is measured
    // round the barrel.
    gioco.centroAngolo = root.AddChild("Centro", {0, altezzaAsse, 0});
    gioco.modificatoreRotazione = 1;
    // Four rounds of the finger sharpen a pencil.
    gioco.maxGirata = 1440;
    gioco.sogliaTempera = 12;

    // The camera's parent is moved, not the camera, so the stage's own framing stays intact and
    // the two markers act as offsets from it.
    gioco.telecamera = stage.camera.Owner().Parent();
    gioco.posCameraInizio = root.AddChild("CameraInizio");
    gioco.posCameraFine = root.AddChild("CameraFine", {0, -0.9f, 0.1f});
    gioco.matitaNelTemperino = root.AddChild("Dentro", dentro);
    gioco.matitaFuoriDalTemperino = root.AddChild("Fuori", fuori);
    gioco.velocitaInserimento = 0.8f;
    gioco.velocitaUscita = 0.5f;
    gioco.curvaInserimento = Curve::Smooth({{0, 0}, {0.7f, 0.95f}, {1, 1}});
    gioco.curvaUscita = Curve::Smooth({{0, 0}, {0.3f, 0.08f}, {1, 1}});

    // The hint: a round arrow about the sharpener, the way to circle.
    gioco.istruzioni =
        AddPart(root, "Istruzioni", ModelloFreccia(1.3f),
                Material::Unlit(Palette::white.WithAlpha(0.85f)), {0, altezzaAsse + 0.1f, -1.25f});
    // Leant back to face the camera.
    gioco.istruzioni->SetLocalEuler({52, 0, 0});

    UiText& matite = AddCounter(root);
    gioco.scrittaPunti = matite;

    Touchable& tocchi = PianoDiTocco(root, {0, altezzaAsse, 0}, Axis::back);
    // `Matita` remembers a single previous point; a second finger would mix its positions into the
    // first one's angle steps.
    tocchi.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    // The press supplies the previous point that the first drag step is compared with.
    tocchi.eventiTocco.onPress.Bind(gioco, &Matita::Tocca);
    tocchi.eventiTocco.onDrag.Bind(gioco, &Matita::Gira);
}

const Giocattolo giocattolo({.nome = "Temperamatite",
                             .titolo = "Pencil sharpener",
                             .titoloItaliano = "Temperamatite",
                             .ordine = 640},
                            Costruisci);

}  // namespace
}  // namespace Toys::Temperamatite
