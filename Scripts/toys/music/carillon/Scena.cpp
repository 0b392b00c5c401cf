/*
 * Assembles the music box and connects its parts. `Costruisci` lays out the stage and the case,
 * then the crank, since the controller reads the crank's body, and then fills in the controller's
 * lid, lights, notes and stars. Touches are bound last, once both of their receivers exist. After
 * that the parts work through the handles set here: the finger turns the crank, and the crank's
 * spin plays the tune.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Art/sounds/Signal.h"
#include "Engine/physics/Joint.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/carillon/ControllerCarillon.h"
#include "Scripts/toys/music/carillon/Manovella.h"
#include "Scripts/toys/music/carillon/Modelli.h"

namespace Toys::Carillon {
namespace {

constexpr Color luceCalda = Color::Hex(0xFFD58A);

/// Old tunes, a quaver to the beat.
std::vector<Melodia> Melodie() {
    // One figure or dot is one quaver, so a longer note is a figure followed by dots: "5..33." is
    // a dotted crotchet, two quavers and a rest. A tune that opens with a pickup ends on a
    // shortened bar: the lullaby's last "1..." and first "33" make up six beats together.
    return {
        Melodia::InCifre("Ninna nanna",
                         "33 5..33. 5...35 8.7..6 6.5.23 4.2.23 4...24 765.7. 8...11 "
                         "8...64 5...31 4.5.6. 5...11 8...64 5...31 4.3.2. 1..."),
        Melodia::InCifre("Brilla brilla la stellina",
                         "1.1.5.5. 6.6.5... 4.4.3.3. 2.2.1... 5.5.4.4. 3.3.2... "
                         "5.5.4.4. 3.3.2... 1.1.5.5. 6.6.5... 4.4.3.3. 2.2.1..."),
        Melodia::InCifre("Lavanda blu", "1.5.5. 54321. 1.6.6. 6..... 1.5.5. 54321. 4.3.2. 1....."),
        Melodia::InCifre("Il primo Natale",
                         "32 1..234 5...67 8.7.6. 5...67 8.7.6. 5.6.7. 8.5.4. 3...32 "
                         "1..234 5...87 6...6. 5..... 8.7.6. 5.6.7. 8.5.4. 3..."),
        Melodia::InCifre("Rema rema", "1..1.. 1.23.. 3.23.4 5..... 888555 333111 5.43.2 1....."),
    };
}

/// The controller plays the comb softly, so its notes are made louder than usual to match.
Clips NotePettine() {
    // The clips come in the order of the scale, which `Melodia::Suono` counts on when it turns a
    // note into an index. A gain of 3 at the controller's 0.3 comes to 0.9.
    Clips note = Sounds::Notes(Sounds::MusicBox, Melodia::scala);
    for (ClipPtr& nota : note)
        nota = SoundClip::Create(Sounds::Signal(nota->Samples()).Gain(3).samples);
    return note;
}

std::vector<MaterialPtr> Ebanisteria() {
    // One material for each section of the case and the lid, in the models' order. Wood and
    // ceramic are given no colour of their own, because the meshes are already painted.
    return {Materials::Wood({.color = {}, .scale = 0.8f, .grain = 0.9f, .roughness = 0.36f}),
            Materials::Brass(), Materials::Ceramic({}), Materials::Matte()};
}

Object& Pezzo(Object& genitore, std::string nome, MeshData modello,
              std::vector<MaterialPtr> materiali, Vec3 posto = {}) {
    // Created without a material, as the whole list is set on the next line.
    Object& pezzo = AddPart(genitore, std::move(nome), std::move(modello), nullptr, posto);
    pezzo.Get<Renderer>()->materials = std::move(materiali);
    return pezzo;
}

SpriteRenderer& Bagliore(Object& genitore, Vec3 posto, Vec2 misura, float alfa) {
    // For the light in the box, the alpha given here is the brightness with the lid open: the
    // controller notes it at the start and then sets it to 0.
    auto& bagliore = genitore.AddChild("Luce", posto)
                         .Add<SpriteRenderer>(Sprite{Pictures::Glow(), misura},
                                              luceCalda.WithAlpha(alfa), Material::Additive());
    bagliore.facesCamera = true;
    return bagliore;
}

void Centrino(Object& root) {
    // The cloth lies 0.01 above the floor so that the two do not flicker, and its sorting order
    // draws it before the other blended things.
    const MaterialPtr pizzo = Material::Lit(
        {.color = Palette::white, .roughness = 1, .texture = Texture::Load("centrino.svg")});
    pizzo->state.blend = Blend::Alpha;
    AddPart(root, "Centrino", Shapes::Plane(Vec2(7.2f)), pizzo, {0, 0.01f, -0.1f})
        .Get<Renderer>()
        ->sortingOrder = -1;
}

SpriteRenderer& Buio(Object& root) {
    // Laid flat just below the rim. At 4 by 3 it is wider than the opening, so its edges are
    // buried in the walls. Its alpha is set each frame by the controller.
    Object& buio = root.AddChild("Buio", {0, yBordo - 0.02f, 0}).SetLocalEuler({90, 0, 0});
    return buio.Add<SpriteRenderer>(Sprite{.size = pianta - 0.3f}, Color::Hex(0x1C1020));
}

/// The crank and the movement that it drives.
Manovella& Meccanica(Object& root) {
    const MaterialPtr metallo = Materials::Metal({}, 0.34f);
    AddPart(root, "Meccanismo", ModelloMeccanismo(), metallo).Get<Renderer>()->castsShadow = false;

    Object& braccio =
        Pezzo(root, "Manovella", ModelloManovella(),
              {Materials::Brass(), Materials::Ceramic(Palette::coral)}, postoManovella);
    // Without gravity the knob's weight does not pull the crank round, and the drag brings it to
    // rest once it is let go. The top spin of 18 is about 2.6 times the spin that counts as speed
    // 1. One turn comes to 2π / 7 × 5.5, or about 4.9 beats.
    Body& corpo = braccio.Add<Body>();
    corpo.gravityScale = 0;
    corpo.angularDrag = 2.5f;
    corpo.maxSpin = 18;
    braccio.Add<SphereCollider>(1.0f);
    // Leaves the crank free about z alone, the axis whose spin both `Manovella` and the controller
    // read.
    braccio.Add<HingeJoint>(Vec3(0), Axis::forward);

    auto& manovella = braccio.Add<Manovella>();
    manovella.cilindro = AddPart(root, "Cilindro", ModelloCilindro(), metallo, postoCilindro);
    manovella.cilindro->Get<Renderer>()->castsShadow = false;
    // It starts without a clip, because `Manovella` hands it a random one at each tick.
    manovella.cricchetto = braccio.Add<SoundSource>(nullptr, 0.1f);
    manovella.suoniCricchetto = Sounds::Ratchet(0.2f);
    return manovella;
}

/// They rise near the front, where the closing lid reaches them last.
std::vector<Handle<StellaCarillon>> Stelle(Object& root) {
    struct Posa {
        float x, altezza, misura;
        Color colore;
    };
    constexpr Posa pose[]{{-0.85f, 2.5f, 0.58f, Palette::rose},
                          {0.1f, 3.75f, 0.56f, Palette::sage},
                          {0.35f, 2.55f, 0.95f, Palette::butter},
                          {1.3f, 3.65f, 0.68f, Palette::apricot},
                          {1.5f, 2.6f, 0.56f, Palette::sky}};
    // The stars share one mesh; their sizes come from the scale of the object above it.
    const MeshPtr modello = Mesh::Create(ModelloStella());

    std::vector<Handle<StellaCarillon>> stelle;
    for (const auto& [x, altezza, misura, colore] : pose) {
        auto& stella = root.AddChild("Stella", {x, yBordo, -0.75f}).Add<StellaCarillon>();
        stella.bloccoMovente = stella.Owner().AddChild("Blocco", {0, altezza, 0});
        stella.coordinataNascosta = -2.2f;

        // Bobbing and spinning act on separate objects, so neither script overwrites the other.
        // The glow hangs from the bobbing one, and so follows the star without turning with it.
        Object& dondolo = stella.bloccoMovente->AddChild("Dondolo").SetLocalScale(misura);
        stella.scriptMovimento = dondolo.Add<Muovi>();
        stella.scriptMovimento->isLocale = true;
        stella.scriptMovimento->vettoreMovimento = Axis::up * 0.2f;
        stella.scriptMovimento->velocita = 0.6f;
        // Counts the stars made so far, giving 0, 0.37, 0.74 and so on, so that they do not bob in
        // step.
        stella.scriptMovimento->offsetAnimazione = 0.37f * stelle.size();
        stella.luce = Bagliore(dondolo, {0, -0.2f, 0.35f}, Vec2(2.5f), 0.5f);

        const MaterialPtr smalto =
            Material::Lit({.color = colore, .roughness = 0.3f, .emission = colore.Darker(0.4f)});
        Object& forma = AddPart(dondolo, "Forma", modello, smalto);
        forma.Get<Renderer>()->castsShadow = false;
        stella.scriptRotazione = forma.Add<Rotazione>();
        stella.scriptRotazione->tipoRotazione = Rotazione::TipoRotazione::Curva;
        stella.scriptRotazione->asseRotazione = Asse::Z;
        stella.scriptRotazione->curva = Curve::Linear();
        // Smaller stars spin faster: about 0.54 at size 0.56, against 0.32 at size 0.95.
        stella.scriptRotazione->velocita = 0.3f / misura;
        stella.scriptRotazione->offsetAnimazione = x;
        stelle.emplace_back(stella);
    }
    return stelle;
}

ParticleSystem& NoteVolanti(Object& root) {
    auto& note =
        root.AddChild("Note", {0, yBordo + 0.8f, -1.2f}).Add<ParticleSystem>(Materials::Plastic());
    note.mesh = Mesh::Create(ModelloNota());
    note.castsShadow = note.receivesShadow = false;
    // Short, with a burst of one, so each call to `Play` from the controller sends up a single
    // note.
    note.duration = 0.05f;
    note.bursts = {{1}};
    note.source = {.form = ParticleSystem::Source::Form::Box,
                   .size = {2.8f, 0, 0},
                   .spread = 24,
                   .flat = true};
    note.lifetime = {2.6f, 3};
    note.speed = {2.2f, 2.7f};
    note.drag = 0.25f;
    note.size = {0.6f, 0.75f};
    note.angle = {-15, 15};
    note.spin = {-12, 12};
    note.palette.assign(Palette::accents.begin(), Palette::accents.end());
    // Pops up a little beyond full size, settles by 15% of its life, and shrinks away over the
    // last fifth.
    note.sizeOverLife = Curve::Smooth({{0, 0.1f}, {0.07f, 1.15f}, {0.15f, 1}, {0.8f, 1}, {1, 0}});
    return note;
}

/// A press anywhere opens the lid, so that one finger is enough to watch the stars and play.
void Tocchi(Object& root, ControllerCarillon& gioco, Manovella& manovella) {
    // The plane passes through the knob, not the axle, so that the finger's world position matches
    // the knob it seems to hold.
    Touchable& giri = PianoDiTocco(root, postoManovella + postoPomello);
    giri.eventiTocco.onKeep.Bind(manovella, &Manovella::OnKeep);

    // Only the first finger holds the lid; a second may come and go on the crank.
    auto& presa = giri.Owner().Add<Touchable>();
    presa.layerMask = giri.layerMask;
    presa.tocchiMassimiConsentiti = 1;
    presa.eventiTocco.onPress.Bind(gioco, &ControllerCarillon::OnPress);
    presa.eventiTocco.onRelease.Bind(gioco, &ControllerCarillon::OnRelease);
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.3f, 0, -2.4f}, {2.3f, 6.3f, 1.9f}},
                                        .pitch = 31,
                                        .yaw = -13,
                                        .fill = {0.98f, 0.86f},
                                        .color = Color::Hex(0xCFC6E4)});
    stage.light.shadowStrength = 0.6f;
    stage.light.shadowSoftness = 1.4f;
    Centrino(root);
    Pezzo(root, "Cassa", ModelloCassa(), Ebanisteria());
    Manovella& manovella = Meccanica(root);

    // The controller's `OnStart` reads the tunes, the lid and the light, so these must be set
    // before it runs.
    auto& gioco = root.Add<ControllerCarillon>();
    gioco.note = NotePettine();
    gioco.melodie = Melodie();
    gioco.manovellaRigid = manovella.Owner().Get<Body>();
    gioco.coperchio = Pezzo(root, "Coperchio", ModelloCoperchio(), Ebanisteria(), postoCerniera);
    gioco.particellaNote = NoteVolanti(root);
    gioco.luce = Bagliore(root, {0, yBordo + 0.9f, 0}, {4.6f, 3}, 0.32f);
    gioco.buio = Buio(root);
    gioco.stelle = Stelle(root);
    // About five beats to a turn of the crank.
    gioco.modficatoreVelocitaProgresso = 5.5f;
    gioco.suoniApertura = Sounds::Click(0.4f);
    gioco.suoniChiusura = Sounds::Impact(Sounds::Wood, 0.4f);
    // Each note rings on under the next ones.
    root.Add<SetMaxSuoniContemporanei>().maxSuoniContemporanei = 15;
    Tocchi(root, gioco, manovella);
}

// Defined at namespace scope, so it is constructed as the program loads, and takes `Costruisci` as
// the function that builds the scene.
const Giocattolo giocattolo(
    {.nome = "Carillon", .titolo = "Music box", .titoloItaliano = "Carillon", .ordine = 140},
    Costruisci);

}  // namespace
}  // namespace Toys::Carillon
