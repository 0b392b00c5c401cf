// A raised bed before a picket fence, with its tools in a bar below.
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "MirvoFramework/services/FpsPerformanceTuner.h"
#include "Scripts/toys/music/giardino/ControllerGiardino.h"
#include "Scripts/toys/music/giardino/Modelli.h"

namespace Toys::Giardino {
namespace {

using namespace Shapes;
using Modelli::altezzaTerra;

/// The soil, in x and z: room for a thousand blades at their spacing.
constexpr Vec2 aiuola{5.5f, 8.5f};
// The corners set in `Prato` are 5.18 by 8.18 apart, which holds 24 and 39 whole steps of this
// size. That makes 25 by 40 places, the 1000 blades that the test expects, so a change here or to
// `aiuola` changes the count.
constexpr float distanzaFili = 0.2075f;
// The fence's z, 1.75 behind the edge of the soil: 8.5 / 2 + 1.75 = 6. The bushes, pot and can are
// placed back from it, and the stage's area ends 0.4 beyond it.
constexpr float fondo = aiuola.y / 2 + 1.75f;
constexpr Color verdeBarra = Color::Hex(0x5F9C78);
// From the centre of one tool button to the next. The bar's width and the place of the colour row
// follow from it too.
constexpr float passoBottoni = 84;

void Aiuola(Object& root) {
    AddPart(root, "Terra", Modelli::Terra(aiuola), Material::Create(Shader::Unlit("terra.glsl")))
        .Get<MeshRenderer>()
        ->castsShadow = false;
    AddPart(root, "Sassolini", Modelli::Sassolini(aiuola), Materials::Matte());

    // Half a plank's thickness outside the soil, so that the planks frame it and do not cover it:
    // 2.9 in x and 4.4 in z, where the soil ends at 2.75 and 4.25.
    const Vec2 bordo = (aiuola + Modelli::spessoreSponda) / 2.0f;
    const MaterialPtr legno = Materials::Wood({.along = Axis::forward});
    const MaterialPtr legnoScuro = Materials::Wood({.color = Materials::oak, .along = Axis::up});
    const MeshPtr lunga = Mesh::Create(Modelli::Sponda(2 * bordo.y));
    const MeshPtr corta = Mesh::Create(Modelli::Sponda(2 * bordo.x));
    const MeshPtr paletto = Mesh::Create(Modelli::Paletto());
    for (const float lato : {-1.0f, 1.0f}) {
        AddPart(root, "Sponda", lunga, legno, {lato * bordo.x, 0, 0});
        // The plank is modelled along z, so the two short sides need a quarter turn to run along
        // x.
        AddPart(root, "Sponda", corta, legno, {0, 0, lato * bordo.y}).SetLocalEuler({0, 90, 0});
        AddPart(root, "Paletto", paletto, legnoScuro, {lato * bordo.x, 0, bordo.y});
        AddPart(root, "Paletto", paletto, legnoScuro, {lato * bordo.x, 0, -bordo.y});
    }
    AddPart(root, "Coccinella", Modelli::Coccinella(), Materials::Plastic(),
            {1.5f, 0.52f, -bordo.y})
        .SetLocalEuler({0, -105, 0});
}

void Sfondo(Object& root) {
    const MaterialPtr vernice = Material::Lit(
        {.color = Palette::white, .roughness = 0.8f, .emission = Color::Hex(0x55534E)});
    AddPart(root, "Staccionata", Modelli::Staccionata(11), vernice, {0, 0, fondo});
    // Both bushes share this mesh and the material below; only their scales, 1.1 and 0.9, tell
    // them apart.
    const MeshPtr cespuglio = Mesh::Create(Modelli::Cespuglio(1));
    const MaterialPtr foglie = Materials::Matte();
    foglie->state.twoSided = true;
    AddPart(root, "Cespuglio", cespuglio, foglie, {-2.75f, 0, fondo - 0.6f}).SetLocalScale(1.1f);
    AddPart(root, "Cespuglio", cespuglio, foglie, {2.85f, 0, fondo - 0.55f}).SetLocalScale(0.9f);
    AddPart(root, "Vaso", Modelli::VasoDiTulipani(), Materials::Silicone(),
            {-1.25f, 0, fondo - 0.7f});
    AddPart(root, "Annaffiatoio", Modelli::Annaffiatoio(), Materials::Plastic(),
            {1.15f, 0, fondo - 0.7f})
        .SetLocalEuler({0, -12, 0});
}

/// A shader of this folder, after the wind that it sways by.
ShaderPtr AlVento(const Asset& sorgente) {
    // The wind's text has to come first, because GLSL wants a function declared above the code
    // that calls it.
    return Shader::FromText(Shader::Kind::Unlit, Asset("vento.glsl").Read() + sorgente.Read());
}

// Builds the single plant that `Prato` hands over as the prefab. On the way it gives the
// controller both wind materials, the renderer for the shadows and the shape of one shadow.
Object& Piantina(Object& root, ControllerGiardino& giardino) {
    Object& piantina = root.AddChild("Piantina");
    const MaterialPtr erba = Material::Create(AlVento("erba.glsl"), Blend::Opaque);
    erba->state.twoSided = true;
    giardino.materialeFili = erba;
    // The blade's pose and height; its own shape, which differs from plant to plant, sits on a
    // child, so that the flower does not take it on.
    Object& filo = piantina.AddChild("Filo");
    auto& lama = *AddPart(filo, "Lama", Modelli::Ciuffo(), erba).Get<MeshRenderer>();
    lama.castsShadow = false;
    // The most that the wind moves a point of the blade, in its own units.
    lama.vertexReach = 0.22f;

    giardino.materialeFiori = Material::Create(AlVento("fiore.glsl"), Blend::Alpha);
    // A child of `Filo` and not of `Lama`, at 0.72 + 0.05 = 0.77, just over the tip, so that it
    // follows the blade as that leans and grows.
    filo.AddChild("Fiore", {0, Modelli::altezzaFilo + 0.05f, 0})
        .Add<SpriteRenderer>(Sprite{Texture::Load("fiori.svg"), Vec2(0.42f)}, Colors::white,
                             giardino.materialeFiori);

    // Side by side, the shadows close into the dark of a thick lawn. Opaque ones cost far less.
    // They are drawn together, as one mesh.
    piantina.AddChild("Ombra", {0.02f, 0, 0.13f});
    const MaterialPtr ombra = Material::Unlit(Color::Hex(0x3F7048), {}, Blend::Opaque);
    // Starts with an empty mesh, and hangs from the root so that it is no part of the prefab. The
    // plant's own `Ombra` child has no renderer and only marks an offset.
    auto& ombre = *AddPart(root, "Ombre", MeshData(), ombra).Get<MeshRenderer>();
    ombre.castsShadow = false;
    giardino.ombre = ombre;
    giardino.formaOmbra = Modelli::OmbraDelCiuffo();
    return piantina;
}

void Prato(Object& root, ControllerGiardino& giardino) {
    // Keeps the outermost blades 0.16 inside the soil's edge, at 2.59 in x and 4.09 in z.
    const Vec2 angolo = aiuola / 2.0f - 0.16f;
    // Seen from the front, where z is negative, the far left corner is the upper left one. Both
    // corners lie at soil height.
    giardino.verticeAltoSinistra =
        root.AddChild("AltoSinistra", {-angolo.x, altezzaTerra, angolo.y});
    giardino.verticeBassoDestra = root.AddChild("BassoDestra", {angolo.x, altezzaTerra, -angolo.y});
    // Empty objects that only hold a pose. A turn of 58 degrees about z carries the up axis to
    // about (-0.85, 0.53), which leans to the left; -58 mirrors it.
    giardino.rotazioneSinistraErbaTransform = root.AddChild("Sinistra").SetLocalEuler({0, 0, 58});
    giardino.rotazioneDestraErbaTransform = root.AddChild("Destra").SetLocalEuler({0, 0, -58});
    giardino.prefabOggetto = Piantina(root, giardino);
    giardino.containerOggetti = root.AddChild("Prato");
    giardino.distanzaOggetti = distanzaFili;

    // The first and last keys are both -0.7, so the loop of 3.8 joins without a jump. Change one
    // and the other must follow.
    giardino.curvaVento =
        Curve::Smooth({{0, -0.7f}, {1.1f, 1}, {2, -1}, {2.9f, 0.4f}, {3.8f, -0.7f}});
    giardino.curvaVento.before = giardino.curvaVento.after = Curve::Wrap::Loop;
    giardino.raggioDito = 0.36f;
    giardino.raggioTocco = 1;
    giardino.velocitaCrescitaErba = 14;
    giardino.velocitaTaglioErba = 35;
    giardino.velocitaRitornoTocco = 5;

    // The plane lies at soil height like the two corners, so a touch is read where the blades are
    // rooted. At y = 0 the slanted view would shift it away from the blade under the finger.
    EventiTocco& eventi = PianoDiTocco(root, {0, altezzaTerra, 0}, Axis::up).eventiTocco;
    eventi.onPress.Bind(giardino, &ControllerGiardino::OnPress);
    eventi.onKeep.Bind(giardino, &ControllerGiardino::OnKeep);
    eventi.onRelease.Bind(giardino, &ControllerGiardino::OnRelease);
}

/// Leaves or petals that leap from the finger and flutter down.
ParticleSystem& Foglioline(Object& dito, std::string nome, Color colore) {
    // Sets up a steady stream and returns it, so that a caller can override single values, as
    // `Effetti` does for the clippings.
    auto& foglie = dito.AddChild(std::move(nome), {0, 0.5f, 0}).Add<ParticleSystem>();
    foglie.mesh = Mesh::Create(Modelli::Foglia());
    foglie.facing = ParticleSystem::Facing::Tumbling;
    foglie.sortingLayer = SortingLayer::Top;
    foglie.loops = true;
    // With lives of 0.6 to 1 second, some 13 to 22 leaves are in the air at once.
    foglie.ratePerSecond = 22;
    foglie.source = {.size = {0.8f, 0.1f, 0.8f}, .spread = 50};
    foglie.lifetime = {0.6f, 1};
    foglie.speed = {2, 3.6f};
    foglie.gravity = {0, -4, 0};
    foglie.drag = 1.8f;
    foglie.size = {0.18f, 0.3f};
    foglie.angle = {0, 360};
    foglie.spin = {150, 450};
    foglie.startColor = colore;
    // A leaf swells to full size in the first 12% of its life, keeps it until 65%, then shrinks to
    // nothing, so that none vanishes at full size.
    foglie.sizeOverLife = Curve::Smooth({{0, 0.3f}, {0.12f, 1}, {0.65f, 1}, {1, 0}});
    return foglie;
}

void Effetti(Object& root, ControllerGiardino& giardino) {
    Object& dito = root.AddChild("Dito");
    giardino.containerParticelle = dito;
    giardino.particellaErba = Foglioline(dito, "Germogli", Color::Hex(0xD5EE9C));
    // `front()` needs at least one colour, so `coloriDisponibili` must be filled before this
    // function runs.
    giardino.particellaFiori = Foglioline(dito, "Petali", giardino.coloriDisponibili.front());

    ParticleSystem& ritagli = Foglioline(dito, "Ritagli", Color::Hex(0x7DC070));
    ritagli.otherStartColor = Color::Hex(0xCBE88F);
    // One short run in place of the stream. The rate from `Foglioline` still holds and adds about
    // one leaf to the burst: 22 * 0.05 = 1.1.
    ritagli.loops = false;
    ritagli.duration = 0.05f;
    ritagli.bursts.push_back({2});
    ritagli.size = {0.25f, 0.42f};
    giardino.particellaForbici = ritagli;

    // Two sources on one object, so that the rustle of grass and that of flowers each have their
    // own volume.
    giardino.suonoErba = dito.Add<SoundSource>(SoundSource::Looping(Modelli::FruscioErba()));
    giardino.suonoFiori = dito.Add<SoundSource>(SoundSource::Looping(Modelli::FruscioFiori()));
    giardino.suoniForbici = Sounds::Snip();
    giardino.suoniTocco = Sounds::Stroke(Sounds::Brush, 0.35f);
    giardino.suonoClick = Sounds::Tap();
}

void Strumenti(Object& root, ControllerGiardino& giardino) {
    const ControlSpot posto = ControlSpot::Bottom();
    // The width is 3 * 84 + 76 = 328, which leaves the first and last button 38 from the ends, the
    // same as half the bar's height.
    UiImage& barra = Ui::AddDisc(
        ControlsOf(root), "Barra",
        UiLayout::At(posto.anchor, posto.offset, {3 * passoBottoni + 76, 76}), verdeBarra);
    barra.shadow = {Palette::ink.WithAlpha(0.26f)};
    // Slots 0 to 3 lie evenly about the bar's centre, at -126, -42, 42 and 126. The 1.5 is the
    // middle of those indices and must change with the number of tools.
    const auto casella = [](int indice, float lato) {
        return UiLayout::Centred(Vec2(lato), {(indice - 1.5f) * passoBottoni, 0});
    };
    // Starts at slot 0, the grass tool, and so has to agree with the one icon turned black at the
    // end of this function.
    giardino.selettore =
        Ui::AddDisc(barra.Owner(), "Selettore", casella(0, 64), Palette::white).Owner();

    const auto bottone = [&](int indice, TexturePtr icona, void (ControllerGiardino::*premi)()) {
        UiImage& immagine = Ui::AddImage(barra.Owner(), "Strumento", casella(indice, 38), icona);
        // With 22 more on each side, a 38 wide icon answers across 82, just short of the 84
        // between buttons, so neighbours do not overlap.
        immagine.hitMargin = 22;
        Ui::MakeButton(immagine.Owner()).onClick.Bind(giardino, premi);
        return Handle<UiImage>(immagine);
    };
    using C = ControllerGiardino;
    giardino.bottoneErba = bottone(0, Texture::Load("icona-erba.svg"), &C::PremiBottoneErba);
    giardino.bottoneFiore = bottone(1, Texture::Load("icona-fiore.svg"), &C::PremiBottoneFiore);
    giardino.bottoneTocca = bottone(2, Icon("touch"), &C::PremiBottoneTocco);
    giardino.bottoneForbici = bottone(3, Icon("scissors"), &C::PremiBottoneForbici);
    giardino.bottoneErba->color = Colors::black;
}

/// A row of colours that grows out of the flower button.
void Tavolozza(Object& root, ControllerGiardino& giardino) {
    constexpr float passo = 62;
    const int numero = std::ssize(giardino.coloriDisponibili);
    // Six colours make a row 6 * 62 + 12 = 384 wide.
    const Vec2 misure{numero * passo + 12, 74};
    const ControlSpot posto = ControlSpot::Bottom(-passoBottoni / 2).Moved({0, 50});
    // The row is placed by its pivot, at -42 over the flower button. Moving the pivot to 0.5 - 42
    // / 384, about 0.39, puts the row's middle back at 0, so it is centred like the bar yet scales
    // up from the button. The pivot's y of 0 makes it grow upwards.
    UiImage& fila = Ui::AddDisc(ControlsOf(root), "Colori",
                                UiLayout::At(posto.anchor, posto.offset, misure)
                                    .WithPivot({0.5f + posto.offset.x / misure.x, 0}),
                                Palette::linen);
    fila.shadow = {Palette::ink.WithAlpha(0.26f)};
    // The test takes `Child(2)` for colour 2, so the row's children must stay in the order of the
    // colours, with nothing before them.
    for (int i = 0; i < numero; ++i) {
        const ControlSpot casella{UiAnchor::centre, {(i - (numero - 1) / 2.0f) * passo, 1}};
        AddPictureButton(fila.Owner(), {}, casella,
                         {.face = giardino.coloriDisponibili[i], .size = 50})
            .onClick.Bind(giardino, &ControllerGiardino::CambiaColore, i);
    }
    // Closed at first: at scale 0 the row is there but has no size.
    giardino.selettoreColori = fila.Owner().SetLocalScale(0);
}

// The order matters. The controller and its colours come first, since the later builders write to
// the one and read the other, and the loop over the renderers must follow the bed and the
// backdrop.
void Costruisci(Object& root) {
    // The bushes stand out past the bed, so its width takes a little less than the screen's; at a
    // tall window the corner posts then keep clear of the edges.
    const Stage stage =
        AddStage(root, {.area = {{-3.1f, 0, -aiuola.y / 2 - 1.5f}, {3.1f, 1.3f, fondo + 0.4f}},
                        .pitch = 54,
                        .fieldOfView = 20,
                        .fill = {0.84f, 0.93f},
                        .color = Color::Hex(0xD9E6C8)});
    // From the front, or the fence would show its shaded side.
    stage.light.Owner().SetLocalRotation(LookRotation({0.46f, -0.76f, 0.46f}));
    auto& giardino = root.Add<ControllerGiardino>();
    giardino.coloriDisponibili = {Color::Hex(0xF59FC0), Color::Hex(0xF47C6E), Color::Hex(0xFFDD6E),
                                  Color::Hex(0xFFFBF2), Color::Hex(0x86C8EE), Color::Hex(0xAE9CEB)};
    Aiuola(root);
    Sfondo(root);
    // Only the ground shows shadows, which keeps the rest cheap enough to leave time for the lawn.
    for (const auto& parte : root.GetAllInChildren<MeshRenderer>(Search::All))
        parte->receivesShadow = parte == stage.backdrop;
    // Comes after the loop above, so the lawn's renderers keep their own `receivesShadow`; the
    // blades and their shadows are drawn unlit.
    Prato(root, giardino);
    Effetti(root, giardino);
    Strumenti(root, giardino);
    Tavolozza(root, giardino);

    SogliaFPS& lento = root.Add<FpsPerformanceTuner>().AggiungiEvento();
    // The `true` is stored with the binding and passed on when the event fires. No threshold is
    // set here, so the default of `SogliaFPS` applies.
    lento.eventoSottoFPS.Bind(giardino, &ControllerGiardino::AttivaFrameSkip, true);
}

// Nothing reads this constant. Constructing it is what ties the name, by which the test opens the
// toy, to `Costruisci`.
const Giocattolo giocattolo(
    {.nome = "QGiardino", .titolo = "Garden", .titoloItaliano = "Giardino", .ordine = 1120},
    Costruisci);

}  // namespace
}  // namespace Toys::Giardino
