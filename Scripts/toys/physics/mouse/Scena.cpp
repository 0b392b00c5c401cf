/*
 * Builds the desk toy: a mouse sliding on a mat, with two buttons and a wheel, and a monitor
 * showing a target and a cursor. The controller is added before Mouse and Monitor run, because
 * both store in it the objects it works with. Touches take two ways: a button's own area reports
 * to its ClickDelMouse, while the palm rest and the skirt report to TrascinaMouse, which holds the
 * body. Target, cursor and limits hang under the scaled Display object, so their lengths are
 * divided by `scalaDisplay` to come out right on the screen.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/physics/mouse/ControllerMouse.h"
#include "Scripts/toys/physics/mouse/Modelli.h"

namespace Toys::Mouse {
namespace {

using Tipo = ClickDelMouse::PulsanteDelMouse;

constexpr Vec3 centroTappetino{0, 0, -1.1f};
// Height of the mat's top. The mat's collider, the mouse's starting place and the drag's `quota`
// are all built on it, so they shift together.
constexpr float quotaTappetino = 0.06f;
/// The screen's face: its middle, and how far it leans back.
constexpr Vec3 centroSchermo{0, 1.95f, 1.7f};
constexpr float pendenzaSchermo = 22;
constexpr float raggioBersaglio = 0.3f;
/// How large a unit of the cursor's travel is on the screen: it sets how far a stroke takes it.
constexpr float scalaDisplay = 1.6f;
/// Of the mouse's model, from its shapes.
constexpr float scalaMouse = 1.05f;

/// The blended layers on the screen, from the picture up.
enum Strato { Bersaglio = 1, Punti, Cursore };

// The framed area runs from the mat's near edge, z = -1.1 - 1.55 = -2.65, to the screen at 1.7,
// and up to 1.95 + 1.2 + 0.15 = 3.3.
Stage Scrivania(Object& root) {
    const Stage stage = AddStage(
        root, {.area = {{-2.05f, 0, centroTappetino.z - misureTappetino.y / 2},
                        {2.05f, centroSchermo.y + misureSchermo.y / 2 + 0.15f, centroSchermo.z}},
               .pitch = 36,
               .fieldOfView = 28,
               .fill = {0.94f, 0.84f}});
    stage.backdrop->materials = {Materials::Wood(
        {.color = Materials::maple, .scale = 0.6f, .grain = 0.6f, .roughness = 0.45f})};
    return stage;
}

void Tappetino(Object& root) {
    Object& tappetino =
        AddPart(root, "Tappetino", ModelloTappetino(), Materials::Cloth({}, 0.6f), centroTappetino);
    // Unseen edges that keep the mouse on the mat.
    const Vec2 dentro = misureTappetino - Vec2(0.1f);
    // `dentro` is 3.8 by 3, so a side wall, 1 thick and centred at 1.9 + 0.5, has its inner face
    // at x = 1.9 or -1.9, just inside the mat's edge. The extra 2 in length lets the walls meet at
    // the corners.
    for (const float verso : {-1.0f, 1.0f}) {
        tappetino.Add<BoxCollider>(Vec3(1, 2, dentro.y + 2),
                                   Vec3(verso * (dentro.x / 2 + 0.5f), 1, 0));
        tappetino.Add<BoxCollider>(Vec3(dentro.x + 2, 2, 1),
                                   Vec3(0, 1, verso * (dentro.y / 2 + 0.5f)));
    }
    // The slab is 0.2 high with its middle 0.1 below `quotaTappetino`, which puts its top exactly
    // there.
    tappetino.Add<BoxCollider>(Vec3(misureTappetino.x, 0.2f, misureTappetino.y),
                               Vec3(0, quotaTappetino - 0.1f, 0));
}

// Adds one pressable part to the mouse's model. `centro` and `misure` shape only the touch area
// and place the sparkles; the mesh stays at the model's origin unless the caller moves it, as it
// does for the wheel.
ClickDelMouse& Bottone(Object& mouse, ControllerMouse& gioco, Tipo tipo, MeshData forma,
                       Vec3 centro, Vec3 misure, const MaterialPtr& materiale) {
    // Indexed by the value of `tipo`, so the names must keep the enum's order.
    const char* nomi[]{"Sinistro", "Destro", "Rotellina"};
    Object& oggetto = mouse.AddChild(nomi[static_cast<int>(tipo)]);
    Object& mesh = AddPart(oggetto, "Mesh", std::move(forma), materiale);
    auto& click = oggetto.Add<ClickDelMouse>();
    click.pulsante = tipo;
    click.pulsanteMesh = mesh;
    click.controller = gioco;
    click.lunghezzaClick = tipo == Tipo::Rotellina ? 0.03f : 0.022f;
    click.velocitaClick = 0.05f;
    click.suoniClickGiu = Sounds::Click(0.16f);
    click.suoniClickSu = Sounds::Click(0.1f);
    click.particella = Effects::Sparkles(oggetto, 0.25f, Palette::white);
    click.particella->Owner().SetLocalPosition(centro + Vec3(0, misure.y / 2, 0));

    // The area is a sibling of the mesh, not its child, so turning the wheel's mesh leaves the
    // collider where it is.
    Object& area = oggetto.AddChild("Area").SetLayer(Layers::touch);
    area.Add<BoxCollider>(misure, centro);
    Touchable& touchable = RendiToccabile(area);
    touchable.tocchiMassimiConsentiti = 5;
    touchable.eventiTocco.onPress.Bind(click, &ClickDelMouse::OnPress);
    touchable.eventiTocco.onKeep.Bind(click, &ClickDelMouse::OnKeep);
    touchable.eventiTocco.onRelease.Bind(click, &ClickDelMouse::OnRelease);
    return click;
}

// Without gravity, with its height and its turns locked, the body can only slide over the mat, and
// drag slows it once nothing pushes it. The body is returned for the controller to hold.
Body& Mouse(Object& root, ControllerMouse& gioco) {
    Object& corpo = root.AddChild("Mouse", centroTappetino + Vec3(0.2f, quotaTappetino, -0.1f));
    // The body itself is unscaled, so the collider applies `scalaMouse` by hand. It is 0.8 of the
    // mouse's height with its middle at 0.4, which puts its underside on the mat's top; zero
    // friction keeps that contact from braking the slide.
    corpo
        .Add<BoxCollider>(scalaMouse * misureMouse * Vec3(0.95f, 0.8f, 0.95f),
                          Vec3(0, scalaMouse * misureMouse.y * 0.4f, 0))
        .SetFriction(0)
        .SetBounce(0);
    Body& rigid = corpo.Add<Body>(0.2f);
    rigid.gravityScale = 0;
    rigid.drag = 5;
    rigid.lockedMove.y = true;
    rigid.lockedTurn = Axes::All();

    Object& modello = corpo.AddChild("Modello").SetLocalScale(scalaMouse);
    gioco.mouse = modello;
    const MaterialPtr plastica = Material::Lit({Palette::white, 0.25f});
    AddPart(modello, "Scocca", ModelloMouse(Parte::Scocca),
            Material::Lit({Color::Hex(0x454B56), 0.3f, 0.4f}));
    AddPart(modello, "Interno", ModelloMouse(Parte::Interno), Materials::Plastic());

    const float zMezzo = (zBottoni + misureMouse.z / 2) / 2;
    // Each button's area is 0.41 wide and 0.92 long. With its middle at x = 0.09 + 0.205 = 0.295
    // it spans 0.09 to 0.5, leaving a strip 0.18 wide between the two for the wheel's area.
    const Vec3 latoBottone(misureMouse.x / 2 - 0.09f, 0.16f, misureMouse.z / 2 - zBottoni);
    const float xBottone = 0.09f + latoBottone.x / 2;
    Bottone(modello, gioco, Tipo::Sinistro, ModelloMouse(Parte::Sinistro),
            {-xBottone, 0.3f, zMezzo}, latoBottone, plastica);
    Bottone(modello, gioco, Tipo::Destro, ModelloMouse(Parte::Destro), {xBottone, 0.3f, zMezzo},
            latoBottone, plastica);
    ClickDelMouse& rotellina =
        Bottone(modello, gioco, Tipo::Rotellina, ModelloRotellina(), postoRotellina,
                {0.18f, 0.24f, 0.5f}, Materials::Rubber(Palette::white));
    // Puts the mesh's own origin on the axle, so that turning the mesh spins the wheel in place.
    rotellina.pulsanteMesh->SetLocalPosition(postoRotellina);
    rotellina.suonoRotellina =
        rotellina.Owner().Add<SoundSource>(SoundSource::Looping(SuonoRotellina()));

    // The palm rest, and a skirt round the whole mouse, take it for a drag.
    Object& presa = modello.AddChild("Presa").SetLayer(Layers::touch);
    // 0.68 long and centred at z = -0.46, so it spans -0.8 to -0.12 and ends where the buttons'
    // areas begin.
    presa.Add<BoxCollider>(Vec3(misureMouse.x, misureMouse.y, misureMouse.z / 2 + zBottoni),
                           Vec3(0, misureMouse.y / 2, (zBottoni - misureMouse.z / 2) / 2));
    // The skirt reaches only 0.12 high, below the buttons' areas, which start at 0.22, and the
    // wheel's, which starts at 0.21.
    presa.Add<BoxCollider>(misureMouse * Vec3(1.5f, 0, 1.35f) + Vec3(0, 0.12f, 0),
                           Vec3(0, 0.06f, 0));
    auto& trascina = corpo.Add<TrascinaMouse>();
    trascina.corpo = rigid;
    // World height of the mouse's middle: 0.06 + 1.05 * 0.25 = 0.3225.
    trascina.quota = quotaTappetino + scalaMouse * misureMouse.y / 2;
    Touchable& touchable = RendiToccabile(presa);
    touchable.tocchiMassimiConsentiti = 5;
    touchable.eventiTocco.onPress.Bind(trascina, &TrascinaMouse::OnPress);
    touchable.eventiTocco.onKeep.Bind(trascina, &TrascinaMouse::OnKeep);
    touchable.eventiTocco.onRelease.Bind(trascina, &TrascinaMouse::OnRelease);
    // A cancelled touch ends the drag just as a lifted finger does.
    touchable.eventiTocco.onCancel.Bind(trascina, &TrascinaMouse::OnRelease);

    auto& strofinio = corpo.Add<ToyKit::SuonoVariaConVelocita>();
    strofinio.target = corpo;
    strofinio.audioSource =
        corpo.Add<SoundSource>(SoundSource::Looping(Sounds::Rubbing(Sounds::Cloth)));
    strofinio.deltaPosizionePerVariazioneMassima = 0.12f;
    strofinio.volumeMassimo = 0.45f;
    strofinio.pitch = true;
    return rigid;
}

Object& Sprite(Object& genitore, std::string nome, const char* file, float larghezza, Vec2 perno,
               Strato strato, Vec3 posto = {}) {
    Object& oggetto = genitore.AddChild(std::move(nome), posto);
    // This function hides the class of the same name, so the type needs `Engine::`. Before `::`
    // only types and namespaces are looked up, so `Sprite::Load` still finds the class.
    Engine::Sprite figura = Sprite::Load(file, larghezza);
    figura.pivot = perno;
    auto& renderer = oggetto.Add<SpriteRenderer>(figura, Palette::white);
    renderer.sortingOrder = strato;
    renderer.castsShadow = false;
    return oggetto;
}

void Monitor(Object& root, ControllerMouse& gioco) {
    const float altezzaCollo = centroSchermo.y - 0.6f;
    AddPart(root, "Piedistallo", ModelloPiedistallo(altezzaCollo),
            Materials::Metal(Palette::white, 0.35f), {0, 0, centroSchermo.z + 0.5f});
    Object& schermo = root.AddChild("Schermo", centroSchermo);
    // Tilts the whole screen at once, since the picture, the display and the score are all
    // children of `schermo`. It faces -z, so a more negative z below is nearer the viewer.
    schermo.SetLocalEuler({-pendenzaSchermo, 0, 0});
    AddPart(schermo, "Cornice", ModelloMonitor(), Materials::Plastic());
    AddPart(schermo, "Sfondo", MeshData::Quad(misureSchermo),
            Material::Unlit({}, Texture::Load("sfondo.svg"), Blend::Opaque), {0, 0, -0.005f})
        .Get<Renderer>()
        ->castsShadow = false;

    Object& display = schermo.AddChild("Display").SetLocalScale(scalaDisplay);
    // The limits lie 0.35 in from the picture's edges, so a target centred on one would still
    // clear the edge by 0.05. In display units that is (1.95 - 0.35) / 1.6 = 1 across and (1.2 -
    // 0.35) / 1.6 = 0.53 up.
    const Vec2 margine = (misureSchermo / 2.0f - Vec2(raggioBersaglio + 0.05f)) / scalaDisplay;
    gioco.limiteSchermoAltoSx = display.AddChild("AltoSx", {-margine.x, margine.y, 0});
    gioco.limiteSchermoBassoDx = display.AddChild("BassoDx", {margine.x, -margine.y, 0});
    gioco.raggioBottone = raggioBersaglio;
    gioco.bottone =
        Sprite(display, "Bersaglio", "bersaglio.svg", 2 * raggioBersaglio / scalaDisplay,
               {0.5f, 0.5f}, Bersaglio, Vec3(0.8f, 0.3f, -0.01f) / scalaDisplay);

    Object& cursore = display.AddChild("Cursore", Vec3(-0.9f, -0.3f, -0.02f) / scalaDisplay);
    gioco.cursore = cursore;
    // Arrow and hand both hang at the cursor's origin, each with its own pivot, so swapping them
    // does not move the point they mark.
    gioco.cursorePuntatore =
        Sprite(cursore, "Freccia", "freccia.svg", 0.3f / scalaDisplay, {0.08f, 0.95f}, Cursore);
    gioco.cursoreManina =
        Sprite(cursore, "Manina", "manina.svg", 0.36f / scalaDisplay, {0.38f, 0.97f}, Cursore);
    gioco.cursoreManina->SetActive(false);
    gioco.motionBlurPuntatore = gioco.cursorePuntatore->Add<SpriteMotionBlur>();
    gioco.motionBlurManina = gioco.cursoreManina->Add<SpriteMotionBlur>();

    // A child of `schermo` rather than of the display, so its place and letter size are not
    // scaled. Its depth, -0.015, lies between the target's and the cursor's, matching the order in
    // Strato.
    Object& punti = schermo.AddChild(
        "Punti", {0.18f - misureSchermo.x / 2, misureSchermo.y / 2 - 0.2f, -0.015f});
    auto& testo = punti.Add<TextRenderer>("0", 0.36f, Palette::white);
    testo.alignment = {0, 0.5f};
    testo.sortingOrder = Punti;
    testo.castsShadow = false;
    gioco.scrittaPunti = testo;

    gioco.particelleBottone = Effects::Sparkles(schermo, 0.6f);
    gioco.suonoPunto = Sounds::Sparkle();
}

void Costruisci(Object& root) {
    Scrivania(root);
    Tappetino(root);
    auto& gioco = root.Add<ControllerMouse>();
    gioco.mouseRigid = Mouse(root, gioco);
    gioco.lookAtMouse = root.AddChild("Guarda", {0, quotaTappetino, 14});
    Monitor(root, gioco);
}

// Constructed during static initialization, which hands over Costruisci without calling it by
// name; `nome` is what the test opens the toy by.
const Giocattolo giocattolo(
    {.nome = "Mouse", .titolo = "Computer mouse", .titoloItaliano = "Mouse", .ordine = 880},
    Costruisci);

}  // namespace
}  // namespace Toys::Mouse
