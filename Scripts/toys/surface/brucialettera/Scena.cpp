/*
 * Assembles the letter-burning toy: the desk and its props, the sheet with its shadow, the surface
 * that computes the burning, and the flame with its particles. Costruisci runs the builders in
 * order, each filling in the handles of one ControllerFire that later steps and the running toy
 * rely on. Brushes hang on the flame object and paint into the mask; the mask goes back to the
 * paper, its shadow and the fire through Inizializza. Touches reach the controller through events
 * bound at the end, and the static entry at the bottom registers the toy with its builder.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Scripts/toys/surface/brucialettera/Fiammifero.h"
#include "Scripts/toys/surface/brucialettera/Modelli.h"

namespace Toys::BruciaLettera {
namespace {

/// The height at which the flame burns, just clear of the folds.
constexpr float yFiamma = 0.4f;
/// Seen from above, what rises straight would not seem to move; a draught leans it up the screen.
constexpr Vec3 inSu{0.08f, 0.45f, 0.9f};
/// What the brushes' colours mean to combustione.glsl.
constexpr Color calore = Colors::red, senzaCarta = Colors::green;

void Scrivania(Object& root) {
    const MaterialPtr cartone = Materials::Rubber({});
    Object& scatola = AddPart(root, "Scatola", ModelloScatola(), cartone, {-1.4f, 0, -4.4f})
                          .SetLocalEuler({0, -13, 0});
    const MaterialPtr etichetta =
        Material::Lit({.roughness = 0.7f, .texture = Texture::Load("scatola.svg")});
    // A child of the box, so it shares its slant. It lies 0.005 above the lid, as two faces at one
    // height would flicker.
    AddPart(scatola, "Etichetta", Shapes::Plane({1.32f, 0.9f}), etichetta,
            {0, dimensioniScatola.y + 0.005f, 0});

    // One mesh serves both loose matches. They lie beyond z = -3.5, where the sheet ends.
    const MeshPtr fiammifero = Mesh::Create(ModelloFiammifero(zolfo));
    AddPart(root, "Fiammifero", fiammifero, cartone, {0.75f, 0.07f, -4.05f})
        .SetLocalEuler({0, 14, 0});
    AddPart(root, "Fiammifero", fiammifero, cartone, {0.6f, 0.07f, -4.8f})
        .SetLocalEuler({0, -9, 0});
    // Scaled by 0.78, the envelope is about 1.33 deep, so around z = 4.42 it stays clear of the
    // sheet's edge at 3.5.
    AddPart(root, "Busta", ModelloBusta(), Materials::Paper({}), {-1.25f, 0, 4.42f})
        .SetLocalEuler({0, -7, 0})
        .SetLocalScale(0.78f);
}

void Foglio(Object& root, ControllerFire& gioco) {
    gioco.materialeCarta = Material::Lit({.roughness = 0.9f}, Shader::Lit("carta.glsl"));
    gioco.materialeCarta->state.blend = Blend::Alpha;
    gioco.materialeOmbraCarta = Material::Create(Shader::Unlit("ombra.glsl"), Blend::Alpha);

    Object& carta = AddPart(root, "Carta", ModelloFoglio(), gioco.materialeCarta, {0, 0.03f, 0});
    // The layers are ordered by number rather than by depth: shadow -2, paper -1, halo 1, fire 2,
    // small flame 3, sparks 4. A new blended layer needs a place in this row.
    carta.Get<Renderer>()->sortingOrder = -1;
    carta.Get<Renderer>()->receivesShadow = false;
    // As a child of the sheet the shadow slides out and in with it. It lies at 0.03 - 0.02 = 0.01,
    // just above the desk.
    AddPart(carta, "Ombra", Shapes::Plane(dimensioniFoglio), gioco.materialeOmbraCarta,
            {0.09f, -0.02f, -0.06f})
        .Get<Renderer>()
        ->sortingOrder = -2;
    gioco.carta = carta;

    // Each pass adds one entry to all three lists, which ControllerFire reads with the same index.
    // A letter missing from one of them would shift or overrun the others.
    for (const char* disegno : {"aerea.svg", "quaderno.svg", "fiorita.svg", "pergamena.svg"}) {
        const TexturePtr lettera = Texture::Load(disegno);
        gioco.spriteLettere.push_back(lettera);
        gioco.tilingOffset.emplace_back(1, 1, 0, 0);
        gioco.spriteMaschere.push_back({.texture = lettera, .size = dimensioniFoglio});
    }
}

void Bruciatura(Object& root, ControllerFire& gioco) {
    auto& superficie =
        AggiungiSuperficie(root, {.dimensioni = dimensioniFoglio,
                                  .sguardo = Axis::down,
                                  .risoluzione = 224,
                                  .passaggio = Material::Create(Shader::Pass("combustione.glsl"))});
    // Slow smouldering adds less in a frame than eight bits can hold.
    superficie.formatoRenderTexture = TextureFormat::RgbaHalf;
    // Inizializza sets the mask on three materials, and the fire's is not made until Fuoco runs,
    // so this event must not come before the whole scene is built.
    superficie.eventoInizializzato.Bind(gioco, &ControllerFire::Inizializza);
    gioco.scriptCheDisegna = superficie;

    Object& fuori = root.AddChild("Maschera").SetLayer(Layers::brush).SetLocalEuler({90, 0, 0});
    // The sprite is empty here; ApplicaLettera puts in the outline of the current letter, at the
    // start and at each change.
    gioco.maschera = fuori.Add<SpriteRenderer>(
        Sprite{}, senzaCarta, Material::Create(Shader::Unlit("fuori.glsl"), Blend::Alpha));

    // Dot and stroke share one tip, so a resting finger burns a patch as wide as the path of a
    // moving one.
    const Punta punta{.larghezza = 2.3f, .morbidezza = 1, .colore = calore};
    gioco.spriteDisegnaFuoco = AggiungiPunta(*gioco.fiamma, punta);
    // SetFuoco switches just the renderer, which draws nothing unless its object is active.
    gioco.spriteDisegnaFuoco->Owner().SetActive(true);
    gioco.trailBruciacchiato = AggiungiScia(*gioco.fiamma, punta);
    // Where soft marks overlap they must not add up, or a slow stroke would be a hard one.
    gioco.spriteDisegnaFuoco->SharedMaterial()->state.blend = Blend::Lighten;
    gioco.trailBruciacchiato->SharedMaterial()->state.blend = Blend::Lighten;
}

/// Tongues of flame that swell and fade; the less green in `tinta`, the cooler they are.
ParticleSystem& Lingue(Object& fiamma, std::string nome, Vec3 posto, Color tinta) {
    // Made anew on each call, so that what is set on the fire's material, such as the mask, does
    // not reach the small flame's.
    const MaterialPtr materiale = Material::Create(Shader::Unlit("fiamma.glsl"), Blend::Alpha);
    // Most of a tongue's quad is clear air, which then costs no blending.
    materiale->Set(Property::cutoff, 1e-4f);
    auto& lingue = fiamma.AddChild(std::move(nome), posto).Add<ParticleSystem>(materiale);
    // The shader only shrinks a tongue towards its foot, which is inside the quad.
    lingue.vertexReach = 0;
    // Raised by 0.34, the quad reaches from -0.16 to 0.84, which puts the particle's origin near
    // the foot of the tongue.
    lingue.mesh = Mesh::Create(Shapes::Moved(MeshData::Quad({0.62f, 1}), {0, 0.34f, 0}));
    lingue.loops = true;
    lingue.source = {.direction = inSu, .spread = 15};
    lingue.angle = {-6, 6};
    lingue.sizeOverLife = Curve::Smooth({{0, 0.55f}, {0.4f, 1}, {1, 0.6f}});
    // Alpha comes up from 0.3 and ends at 0, so no tongue pops out of sight when its life is over.
    lingue.colorOverLife = {
        {{0, tinta.WithAlpha(0.3f)}, {0.2f, tinta}, {0.55f, tinta}, {1, tinta.WithAlpha(0)}}};
    return lingue;
}

void Fuoco(Object& fiamma, ControllerFire& gioco) {
    ParticleSystem& fuoco = Lingue(fiamma, "Fuoco", {}, {1, 0.72f, 1});
    fuoco.SharedMaterial()->Set("_Foglio", Vec4(dimensioniFoglio, 0, 0));
    gioco.materialeFuoco = fuoco.SharedMaterial();
    // ControllerFire takes this as the lit rate when it starts. With lives of up to 1.1 s, at most
    // about 88 tongues burn at once.
    fuoco.ratePerSecond = 80;
    fuoco.source.size = {2, 0, 1.9f};
    fuoco.lifetime = {0.55f, 1.1f};
    fuoco.speed = {0.05f, 0.25f};
    fuoco.size = {0.6f, 1.25f};
    fuoco.sortingOrder = 2;
    gioco.particelle = fuoco;

    ParticleSystem& fiammella = Lingue(fiamma, "Fiammella", {0, 0.25f, 0}, {});
    fiammella.ratePerSecond = 20;
    // These tongues move along with the finger, while those of the fire above stay where they were
    // born and are left behind.
    fiammella.followsObject = true;
    fiammella.lifetime = {0.22f, 0.32f};
    fiammella.speed = 0.3f;
    fiammella.size = {1.4f, 1.8f};
    fiammella.sortingOrder = 3;
    gioco.particelleFiammella = fiammella;

    ParticleSystem& fumo = Effects::Smoke(fiamma, 3.2f, Color::Hex(0xA9A6A6, 0.6f));
    fumo.Owner().SetLocalPosition(0.7f * inSu);
    fumo.source.direction = inSu;
    // Smoke must come from movement alone: SetFuoco zeroes just its rate per distance, and a rate
    // in seconds would go on smoking after the flame is out. At 1.6 a unit, a stroke across the
    // sheet's width of 5 gives 8 puffs.
    fumo.ratePerSecond = 0;
    fumo.ratePerDistance = 1.6f;
    fumo.lifetime = {1, 1.6f};
    fumo.maxParticles = 16;
    gioco.particelleFumo = fumo;

    gioco.halo = fiamma.AddChild("Halo", 0.35f * inSu)
                     .Add<SpriteRenderer>(Sprite::Of(Pictures::Glow(), 3.6f),
                                          Color::Hex(0xFF6A20, 0.3f), Material::Additive());
    gioco.halo->facesCamera = true;
    // Without the depth test the glow is not cut off where its quad passes through the match or
    // the paper.
    gioco.halo->SharedMaterial()->state.depthTest = false;
    gioco.halo->sortingOrder = 1;
}

ParticleSystem& Scintille(Object& fiamma) {
    auto& scintille =
        fiamma.AddChild("Scintille").Add<ParticleSystem>(Material::Unlit({}, Pictures::Disc()));
    // The system runs from the start but gives off nothing; from then on Fiammifero sets
    // `emitting` in every late frame.
    scintille.playsWhenEnabled = scintille.loops = true;
    scintille.emitting = false;
    scintille.ratePerSecond = 20;
    scintille.source = {.size = {1, 0, 1}, .direction = inSu, .spread = 25};
    // Turned along their flight and stretched by it, the dots look like short streaks.
    scintille.facing = ParticleSystem::Facing::Motion;
    scintille.stretch = 0.03f;
    scintille.lifetime = {0.6f, 1.4f};
    scintille.speed = {1, 2.6f};
    scintille.size = {0.025f, 0.055f};
    scintille.turbulence = 5;
    scintille.colorOverLife = {
        {{0, Color::Hex(0xFFE9A0)}, {0.5f, Color::Hex(0xFF9A3C)}, {1, Color::Hex(0xE2502A, 0)}}};
    scintille.sortingOrder = 4;
    return scintille;
}

void FiammiferoInMano(Object& fiamma, ControllerFire& gioco, const ClipPtr& crepitio) {
    // Added to the flame object itself, since Fiammifero takes its own position for that of the
    // light it gives the paper.
    auto& fiammifero = fiamma.Add<Fiammifero>();
    fiammifero.gioco = gioco;
    // The factor 1.3 goes into the mesh because Fiammifero overwrites the object's scale as the
    // match appears and goes.
    fiammifero.stecco =
        AddPart(fiamma, "Stecco", Shapes::Scaled(ModelloFiammifero(Color::Hex(0x33241F)), 1.3f),
                Materials::Rubber({}), {0, 0.12f, 0})
            .SetLocalEuler({0, 48, 20})
            .SetActive(false);
    fiammifero.scintille = Scintille(fiamma);
    // Puts the sparks among the systems that PreparaFuoco draws once, clear, during the opening.
    gioco.altreParticelle.push_back(fiammifero.scintille);
    fiammifero.crepitio = fiamma.Add<SoundSource>(SoundSource::Looping(crepitio));
}

void Costruisci(Object& root) {
    // The order matters: the lines below pick these by position, 0 for the crackle up to 4 for the
    // paper.
    const std::vector<Clips> suoni{Clips{Sounds::Fire(0.75f)}, Sounds::Ignite(), Sounds::Puff(0.3f),
                                   Sounds::Success(), Sounds::Rustle()};
    AddStage(root, {.area = {{-2.5f, 0, -5.05f}, {2.5f, 0.5f, 5.05f}},
                    .pitch = 80,
                    .fill = {0.9f, 0.95f},
                    .color = Color::Hex(0x3D5866)});
    Scrivania(root);

    auto& gioco = root.Add<ControllerFire>();
    // Must exist before Bruciatura, Fuoco and FiammiferoInMano, all of which dereference it to
    // hang their parts on.
    gioco.fiamma = root.AddChild("Fiamma", {0, yFiamma, 0});
    Foglio(root, gioco);
    Bruciatura(root, gioco);
    Fuoco(*gioco.fiamma, gioco);
    FiammiferoInMano(*gioco.fiamma, gioco, suoni[0].front());
    gioco.suoniAccensione = suoni[1];
    gioco.suoniSpegnimento = suoni[2];
    gioco.suoniBruciato = suoni[3];
    gioco.suoniFoglio = suoni[4];

    // The touch plane is at the height of the flame, so OnPress and OnKeep can use a touch's world
    // position as it is.
    Touchable& tocchi = PianoDiTocco(root, {0, yFiamma, 0}, Axis::up);
    // ControllerFire does not tell fingers apart: with two allowed, lifting either would put out
    // the flame of the other.
    tocchi.tocchiMassimiConsentiti = 1;
    tocchi.eventiTocco.onPress.Bind(gioco, &ControllerFire::OnPress);
    tocchi.eventiTocco.onKeep.Bind(gioco, &ControllerFire::OnKeep);
    tocchi.eventiTocco.onDrag.Bind(gioco, &ControllerFire::OnDrag);
    tocchi.eventiTocco.onRelease.Bind(gioco, &ControllerFire::OnRelease);
    gioco.touchable = tocchi;
}

// Building this constant at program start is what enters the toy; Costruisci is handed over here,
// not called.
const Giocattolo giocattolo({.nome = "BruciaLettera",
                             .titolo = "Burn the letter",
                             .titoloItaliano = "Brucia la lettera",
                             .ordine = 90},
                            Costruisci);

}  // namespace
}  // namespace Toys::BruciaLettera
