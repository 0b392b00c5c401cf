#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/fornello/ControllerGas.h"
#include "Scripts/toys/surface/fornello/Modelli.h"

namespace Toys::Fornello {
namespace {

/// The sponge rides just over the grates.
constexpr float ySpugna = altezzaGriglie + 0.02f;
/// How far the sponge's middle may pass the plate's edge, so that its mark easily reaches the
/// corners.
constexpr float margineSpugna = 0.25f;
/// How far the touch area reaches past the plate, so that a finger that overshoots the edge still
/// steers the sponge.
constexpr float margineTocco = 0.8f;

void Fornello(Object& container, ControllerGas& gioco) {
    gioco.materialeFornello =
        Material::Lit({.roughness = 0.3f, .metal = 1}, Shader::Lit("fornello.glsl"));
    gioco.materialeFornello->Set("_Dimensioni", Vec4(dimensioniPiano, 0, 0));
    gioco.materialeSporco = Material::Create(Shader::Pass("sporco.glsl"));
    gioco.materialeSporco->Set("_Dimensioni", Vec4(dimensioniPiano, 0, 0))
        .Set("_Fuochi", Vec4(fuochi[1].centro.x, fuochi[0].centro.y, fuochi[2].centro.y, 0));
    gioco.textureSporco = RenderTexture::Create(Int2(dimensioniPiano * 40.0f));
    AddPart(container, "Piano", ModelloPiano(), gioco.materialeFornello)
        .Get<Renderer>()
        ->receivesShadow = true;

    AddPart(container, "Bruciatori", ModelloBruciatori(), {}).Get<Renderer>()->materials = {
        Materials::Metal(Palette::white, 0.42f), Materials::Ceramic(Palette::white)};
    const MeshPtr griglia = Mesh::Create(ModelloGriglia());
    const MaterialPtr ghisa = Materials::Metal(Color::Hex(0x303033), 0.55f);
    for (const Fuoco& fuoco : fuochi)
        AddPart(container, "Griglia", griglia, ghisa, {fuoco.centro.x, 0, fuoco.centro.y});

    const std::vector manopola{Materials::Chrome(), Materials::Plastic(Palette::white)};
    const float angoli[]{-35, 0, 120, -90};
    for (int i = 0; i < 4; ++i) {
        AddPart(container, "Manopola", ModelloManopola(angoli[i]), {},
                {passoManopole * (i - 1.5f), yPiano, zManopole})
            .Get<Renderer>()
            ->materials = manopola;
    }
}

/// The pass that cleans where the sponge rubs, and counts as clean what the burners and knobs hide.
MaterialPtr PassaggioPulizia() {
    const MaterialPtr pulizia = Material::Create(Shader::Pass("pulizia.glsl"));
    Vec4 raggi;
    for (int i = 0; i < 4; ++i) raggi[i] = fuochi[i].raggio;
    pulizia->Set("_Dimensioni", Vec4(dimensioniPiano, 0, 0))
        .Set("_Fuochi", Vec4(fuochi[1].centro.x, fuochi[0].centro.y, fuochi[2].centro.y, 0))
        .Set("_Raggi", raggi)
        .Set("_Manopole", Vec4(passoManopole, zManopole, raggioManopola, 0));
    return pulizia;
}

void Pulizia(Object& root, ControllerGas& gioco) {
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = dimensioniPiano,
                                                 .sguardo = Axis::down,
                                                 .risoluzione = 256,
                                                 .passaggio = PassaggioPulizia()});
    // Slow drying takes away less in a frame than eight bits can hold.
    superficie.formatoRenderTexture = TextureFormat::RgbaHalf;
    superficie.eventoInizializzato.Bind(gioco, &ControllerGas::Inizializza);
    gioco.scriptCheDisegna = superficie;

    const Vec2 meta = dimensioniPiano / 2.0f + margineSpugna;
    gioco.areaSpugna = Box(Vec3(-meta.x, ySpugna, -meta.y), Vec3(meta.x, ySpugna, meta.y));

    Object& trigger = root.AddChild("Trigger", {0, altezzaGriglie / 2, 0});
    const Vec2 area = dimensioniPiano + 2 * margineTocco;
    trigger.Add<BoxCollider>(Vec3(area.x, altezzaGriglie, area.y));
    EventiTocco& eventi = RendiToccabile(trigger).eventiTocco;
    eventi.onPress.Bind(gioco, &ControllerGas::OnPress);
    eventi.onKeep.Bind(gioco, &ControllerGas::OnKeep);
    eventi.onRelease.Bind(gioco, &ControllerGas::OnRelease);
    eventi.onCancel.Bind(gioco, &ControllerGas::OnRelease);
    gioco.trigger = trigger;
}

void Spugna(Object& root, ControllerGas& gioco, const ClipPtr& fruscio) {
    Object& spugna = root.AddChild("Spugna", {0.3f, ySpugna, 0.5f});
    AddPart(spugna, "Modello", ModelloSpugna(), {}).Get<Renderer>()->materials = {
        Materials::Matte(), Materials::Cloth(Palette::white, 0.3f)};
    gioco.spugna = spugna;
    // Brisker than a hand that presses, so that it keeps up with a scrubbing finger.
    gioco.lerp = 8;

    SpriteRenderer& punta =
        AggiungiPunta(spugna, {.larghezza = 1.5f, .morbidezza = 0.3f, .colore = Colors::red});
    // Where soft marks overlap they must not add up, or a slow stroke would be a hard one.
    punta.SharedMaterial()->state.blend = Blend::Lighten;
    gioco.pennello = punta.Owner();

    ToyKit::AggiungiFruscio(spugna, fruscio, 0.12f);
    // The scourer's grit, felt in the finger.
    auto& grana = spugna.Add<ToyKit::VibrazioneVariaConVelocita>();
    grana.deltaPosizionePerVariazioneMassima = 0.12f;
    grana.vibrazioneMassima = 5;
}

void Percentuale(Object& root, ControllerGas& gioco) {
    gioco.scrittaPercentuale = AddCounter(root, "0");
    gioco.labelPercentuale = AddUnit(*gioco.scrittaPercentuale, "%");
    gioco.coloreScrittaAttiva = Palette::ink;
    gioco.coloreScrittaDisattivata = Palette::ink.WithAlpha(0.55f);
}

/// What lies about on the worktop, clear of where the stoves slide.
void Piano(Object& root) {
    AddPart(root, "Strofinaccio", ModelloStrofinaccio(), Materials::Cloth(Palette::white, 0.3f),
            {1.3f, 0, -5.2f})
        .SetLocalEuler({0, -6, 0});
    AddPart(root, "Detersivo", ModelloDetersivo(), Materials::Plastic(), {-2.4f, 0, 5.9f});
}

void Costruisci(Object& root) {
    // The sounds take longest to make, so they are made side by side.
    const std::vector<Clips> suoni{Clips{Sounds::Rubbing(Sounds::Scourer)}, Sounds::Sparkle(),
                                   Sounds::Squish(0.25f), Sounds::Whoosh(0.45f)};
    const Stage stage = AddStage(root, {.area = {{-3.25f, 0, -3.6f}, {3.25f, 0.6f, 3.6f}},
                                        .pitch = 62,
                                        .fill = {0.94f, 0.86f},
                                        .color = Color::Hex(0xB8CCD0)});
    stage.backdrop->materials = {Materials::Wood({.scale = 1.6f, .grain = 0.6f, .boards = 2.6f})};

    Piano(root);
    auto& gioco = root.Add<ControllerGas>();
    gioco.containerSfondo = root.AddChild("Fornello");
    Fornello(*gioco.containerSfondo, gioco);
    Pulizia(root, gioco);
    Spugna(root, gioco, suoni[0].front());
    Percentuale(root, gioco);
    gioco.suonoCompletato = suoni[1];
    ParticleSystem& scintille = Effects::Sparkles(root, 2.5f, Palette::white);
    scintille.Owner().SetLocalPosition({0, altezzaGriglie + 0.3f, 0});
    scintille.source.size = {dimensioniPiano.x * 0.8f, 0, dimensioniPiano.y * 0.8f};
    gioco.scintille = scintille;
    gioco.suoniSpugna = suoni[2];
    gioco.suoniScorre = suoni[3];
}

const Giocattolo giocattolo(
    {.nome = "Fornello", .titolo = "Gas stove", .titoloItaliano = "Fornello", .ordine = 270},
    Costruisci);

}  // namespace
}  // namespace Toys::Fornello
