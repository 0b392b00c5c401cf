/*
 * Assembles the chopper's scene: the kitchen, the machine with its vegetables and slices, the hint
 * finger and the counter. Costruisci adds the controller first, and the helpers then fill in its
 * handles, limits and materials and bind its touch events. The heights come from the model
 * constants, so the limits follow the art when it changes. The tuning values come last and replace
 * the controller's defaults.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/audio/SoundSource.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/Muovi.h"
#include "Scripts/toys/surface/tritaverdure/ControllerTritaverdure.h"
#include "Scripts/toys/surface/tritaverdure/Modelli.h"

namespace Toys::Tritaverdure {
namespace {

// The cutting end then hangs at 4.3 - 1.25 = 3.05, just above the blade at 2.95. CambiaVerdura has
// the same height written out as 4.3, and the two must agree.
constexpr float yRiposo = 4.3f;

void Cucina(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.3f, 0, -3.2f}, {2.4f, 6.7f, 1.9f}},
                                        .pitch = 24,
                                        .fill = {0.92f, 0.84f},
                                        .color = Palette::mint});
    stage.light.shadowBounds = {{-4, 0, -3}, {3.5f, 7, 3}};
    stage.backdrop->materials = {
        Materials::Wood({.color = Materials::maple, .scale = 2.5f, .boards = 1.1f})};
}

// Both vegetables start in the chute; the controller's Disponi sends the spare one to its waiting
// place.
Object& Verdura(Object& parent, std::string nome, MeshData modello, MaterialPtr materiale) {
    Object& verdura = AddPart(parent, std::move(nome), std::move(modello), std::move(materiale),
                              {xScivolo, yRiposo, 0});
    return verdura;
}

ParticleSystem& Fette(Object& macchina, std::string nome, MeshData fetta, Vec2 misura,
                      Handle<ColliderBase> fondo) {
    Object& fonte = macchina.AddChild(std::move(nome), {xScivolo, altezzaLama - 0.08f, 0});
    auto& fette = fonte.Add<ParticleSystem>(Material::Lit({.roughness = 0.35f}));
    fette.mesh = Mesh::Create(std::move(fetta));
    fette.facing = ParticleSystem::Facing::Tumbling;
    fette.loops = true;
    // The emitter runs from the start, and the controller governs it through ratePerSecond alone.
    fette.playsWhenEnabled = true;
    // A push of 0.01 screens a frame gives 18 slices a second, or about 60 alive at the longest
    // lifetime. Faster pushes can meet this cap.
    fette.maxParticles = 90;
    fette.source.form = ParticleSystem::Source::Form::Ball;
    fette.source.size = {0.5f, 0, 0.5f};
    // Down and towards the axis, since the chute stands to the right of the bowl's middle.
    fette.source.direction = glm::normalize(Vec3(-0.45f, -1, -0.15f));
    fette.source.spread = 40;
    fette.lifetime = {2.6f, 3.4f};
    fette.speed = {0.8f, 1.7f};
    fette.size = {misura.x, misura.y};
    fette.spin = {60, 260};
    fette.gravity = Axis::down * 9.0f;
    fette.drag = 0.4f;
    // The bowl's inner floor is at altezzaBase + 0.08, so this leaves 0.04 for a slice's own
    // thickness.
    fette.floorHeight = altezzaBase + 0.12f;
    fette.bounce = 0.12f;
    fette.startColor = Palette::white;
    // Slices shrink to nothing over the last 15 percent of their life instead of vanishing at full
    // size.
    fette.sizeOverLife = Curve::Smooth({{0, 0.8f}, {0.05f, 1}, {0.85f, 1}, {1, 0}});
    fette.triggers = {fondo};
    // Inside the bowl their shadows would hardly show.
    fette.castsShadow = false;
    return fette;
}

void Macchina(Object& root, ControllerTritaverdure& toy) {
    Object& macchina = toy.Owner();
    Object& corpo = macchina.AddChild("Corpo");
    // The shake moves only this object, which rests at its parent's origin as SpegniMotore
    // expects. The vegetables and limits hang from the machine itself and so stay still.
    toy.bloccoTritaVerdure = corpo;
    AddPart(corpo, "Base", ModelloBase(), Materials::Plastic());
    Object& lama = AddPart(corpo, "Lama", ModelloLama(), Materials::Metal(Palette::white, 0.22f),
                           {0, altezzaLama - 0.03f, 0});
    // Undoes the quarter turn in ModelloLama, so the disc lies level and still turns about its own
    // z.
    lama.SetLocalEuler({-90, 0, 0});
    toy.motore = lama;
    AddPart(corpo, "Ciotola", ModelloCiotola(), Materials::Glass());
    AddPart(corpo, "Coperchio", ModelloCoperchio(), Materials::Glass(Color::Hex(0xE4F4F2, 0.2f)));

    // Each vegetable needs a material of its own, because the two have different cut heights at
    // the same time.
    toy.materialeCarota = Material::Lit({Palette::white, 0.4f}, Shader::Lit("verdura.glsl"));
    toy.materialeZucchina = Material::Lit({Palette::white, 0.32f}, Shader::Lit("verdura.glsl"));
    toy.altezzaTaglio = altezzaLama;
    toy.zucchina = Verdura(macchina, "Zucchina", ModelloZucchina(), toy.materialeZucchina);
    toy.carota = Verdura(macchina, "Carota", ModelloCarota(), toy.materialeCarota);
    toy.verduraPresa = toy.zucchina;
    toy.attesa = macchina.AddChild("Attesa", {-0.15f, 0.55f, -2.5f});
    toy.attesa->SetLocalEuler({0, -14, 96});
    AddPart(root, "Tagliere", Shapes::RoundedBox({3.9f, 0.14f, 1.25f}, 0.06f),
            Materials::Wood({.color = Materials::cherry}), {-0.05f, 0.07f, -2.5f})
        .SetLocalEuler({0, -14, 0});

    // The height of a vegetable's origin when its end touches the blade: 2.95 + 1.25 = 4.2.
    toy.limiteIniziaTritare = macchina.AddChild("LimiteIniziaTritare", {xScivolo, altezzaLama - puntaVerdura, 0});
    // The origin's height when the top has sunk level with the lid: 3.1 + 0.3 - 1.6 = 1.8.
    toy.limiteVerduraTritata =
        macchina.AddChild("LimiteVerduraTritata", {xScivolo, altezzaCiotola + 0.3f - cimaVerdura, 0});

    // A trigger volume just over the bowl's floor, so that slices sound as they land.
    Object& fondo = macchina.AddChild("Fondo", {0, altezzaBase + 0.2f, 0});
    auto& volume = fondo.Add<BoxCollider>(Vec3(2.8f, 0.3f, 2.8f));
    volume.SetTrigger();
    toy.particelleZucchina = Fette(macchina, "FetteZucchina", ModelloFettaZucchina(), {0.7f, 0.8f}, volume);
    toy.particelleCarota = Fette(macchina, "FetteCarota", ModelloFettaCarota(), {0.45f, 0.8f}, volume);
    const Clips caduta = Sounds::Impact(Sounds::Soft, 0.08f);
    for (const Handle<ParticleSystem>& fette : {toy.particelleZucchina, toy.particelleCarota})
        fette->onTrigger.Bind([caduta](int) { Play(caduta, 1.3f, 0.2f, 0.25f); });

    toy.suonoMotore = macchina.Add<SoundSource>(SoundSource::Looping(Sounds::Motor(120)));
    toy.suonoSlice = Sounds::Chop();
    toy.suonoNuovaVerdura = Sounds::Impact(Sounds::Soft, 0.35f);

    // One touch area for the whole machine: a finger anywhere on it runs it and pushes.
    macchina.Add<BoxCollider>(Vec3(4.4f, 6.6f, 3.6f), Vec3(0.4f, 3.2f, 0));
    Touchable& touchable = RendiToccabile(macchina);
    // With a single finger, a second one cannot start or stop the motor in the middle of a push.
    touchable.tocchiMassimiConsentiti = 1;
    touchable.eventiTocco.onPress.Bind(toy, &ControllerTritaverdure::OnPress);
    touchable.eventiTocco.onRelease.Bind(toy, &ControllerTritaverdure::OnRelease);
    // A touch that is cancelled must also stop the motor, or it would run on with no finger down.
    touchable.eventiTocco.onCancel.Bind(toy, &ControllerTritaverdure::OnRelease);
    touchable.eventiTocco.onDrag.Bind(toy, &ControllerTritaverdure::OnDrag);
}

void Suggerimento(Object& root, ControllerTritaverdure& toy) {
    Object& dito = root.AddChild("Suggerimento", {xScivolo + 0.9f, yRiposo + 0.4f, -1.6f});
    auto& sprite = dito.Add<SpriteRenderer>(Sprite::Load("dito.svg", 0.8f));
    sprite.color = Palette::white.WithAlpha(0);
    sprite.sortingOrder = 10;
    auto& muovi = dito.Add<Muovi>();
    muovi.vettoreMovimento = {0, -0.9f, 0};
    muovi.curva = AnimatoreCiclico::AndataERitorno();
    muovi.velocita = 0.8f;
    // The strokes are started one by one by Gesticola, so the movement must not run by itself.
    muovi.isPlaying = false;
    // Hidden and fully transparent to begin with, so the first hint fades in from nothing.
    dito.SetActive(false);
    toy.ditoTutorial = sprite;
}

void Costruisci(Object& root) {
    Cucina(root);
    auto& toy = root.AddChild("Tritaverdure").Add<ControllerTritaverdure>();
    Macchina(root, toy);
    Suggerimento(root, toy);
    toy.scrittaVerdure = AddCounter(root);
    // Tuned at 60 frames a second, for pushes measured in screens per frame.
    toy.modificatoreSpostamento = 12;
    // At 60 frames a second a push moves the vegetable 12 * 12 / 60 = 2.4 units for each screen of
    // travel, which is the whole way from 4.2 to 1.8.
    toy.velocitaLerp = 12;
    toy.velocitaEmissioneTranciZucchina = 1800;
    // One vegetable takes about one screen of pushing, so it gives at most 28 cutting sounds.
    toy.sogliaRumore = 0.035f;
    toy.sogliaVibrazione = 0.06f;
    root.Add<SetMaxSuoniContemporanei>();
}

const Giocattolo giocattolo({.nome = "Tritaverdure",
                             .titolo = "Vegetable chopper",
                             .titoloItaliano = "Tritaverdure",
                             .ordine = 160},
                            Costruisci);

}  // namespace
}  // namespace Toys::Tritaverdure
