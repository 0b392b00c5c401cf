/*
 * Builds the nail-painting scene in code and wires it to its controller. Costruisci adds the
 * controller first, then each helper creates its part of the scene and stores the handles that the
 * controller works with. Touches, slider, buttons, tilt and the paint surface's ready event are
 * all bound to controller methods, so the behaviour lies there and the layout here. The giocattolo
 * constant at the end hands the name, titles and builder over.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "Scripts/toys/surface/unghie/ControllerNailPaint.h"
#include "Scripts/toys/surface/unghie/Modelli.h"

namespace Toys::Unghie {
namespace {

using Unghia = ControllerNailPaint;

/// How far the finger backs away down the table to leave.
constexpr float zFuori = -26;
/// Where the brush waits beside the finger, and how far it may go either way.
constexpr Vec3 riposoPennello{2.7f, yPunta, -6.2f};
// Wider than the resting x of 2.7, as the controller's z limit of 7 is wider than the resting 6.2.
// Otherwise the clamp would pull the brush aside on its first move.
constexpr float xLimite = 4.3f;
/// A little more than the nail, so that a stroke can run off its edge.
constexpr Vec2 dimensioniTela = dimensioniUnghia + 0.3f;
/// The widths of the marks of the broad and the fine brush.
constexpr float puntaLarga = 0.62f, puntaFine = 0.24f;

void Vista(Object& root, Unghia& unghia) {
    const Stage stage = AddStage(root, {.area = {{-4.4f, 0, -7.6f}, {4.4f, 3, 5.4f}},
                                        .pitch = 80,
                                        .fieldOfView = 22,
                                        .fill = {0.96f, 0.9f},
                                        .color = Color::Hex(0xE9CFCB)});
    stage.backdrop->materials = {Materials::Cloth(Color::Hex(0xF0DAD5), 1.6f)};
    // The rig pitches as the finger comes in, and the tilt rolls what lies between it and the
    // camera, whose own turn is the stage's.
    Object& occhio = stage.camera.Owner();
    // Read before the camera is moved under Rollio, which would be its parent afterwards.
    unghia.pernoCamera = occhio.Parent();
    Object& rollio = unghia.pernoCamera->AddChild("Rollio");
    occhio.SetParent(rollio, false);
    // Pitch and roll need an object each: the controller sets all three angles at once, so on a
    // shared one the tilt would wipe out the pitch and the other way round.
    unghia.telecamera = rollio;
}

void Dito(Object& root, Unghia& unghia) {
    // Starts out of the picture, where "Entra" begins and "Esci" ends.
    Object& dito = root.AddChild("Dito", {0, 0, zFuori});
    AddPart(dito, "Pelle", Shapes::Kept("dito", ModelloDito), Material::Lit({.roughness = 0.62f}));
    unghia.materialeUnghia = Material::Lit({.roughness = 0.3f}, Shader::Lit("unghia.glsl"));
    // In numbers 3.4 by 4.0, the nail's 3.1 by 3.7 plus the margin. The paint surface below takes
    // the same size, so change them together.
    unghia.materialeUnghia->Set("_Dimensioni", Vec4(dimensioniTela, 0, 0));
    AddPart(dito, "Unghia", Shapes::Kept("unghia", ModelloUnghia), unghia.materialeUnghia,
            centroUnghia);

    auto& animatore = dito.Add<TimelinePlayer>();
    Timeline entra, esci;
    entra.Position(dito, {{0, {0, 0, zFuori}}, {0.6f, {}}});
    // Nudges the finger forward and up a little for a quarter of a second before it draws back.
    // The controller's nail change waits 1 second for this and 0.6 for "Entra", so new lengths
    // here need new waits there.
    esci.Position(dito, {{0, {}}, {0.25f, {0, 0.05f, 0.4f}}, {1, {0, 0, zFuori}}});
    animatore.AddState("Entra", std::move(entra)).AddState("Esci", std::move(esci));
    unghia.animatoreDito = animatore;

    auto& superficie = AggiungiSuperficie(dito, {.dimensioni = dimensioniTela,
                                                 .centro = centroUnghia,
                                                 .sguardo = Axis::down,
                                                 .accumulo = Accumulo::Colore,
                                                 .risoluzione = 384});
    // Without this the finger wouldn't come in at the start, since Inizializza sets off the first
    // "Entra".
    superficie.eventoInizializzato.Bind(unghia, &Unghia::Inizializza);
    unghia.scriptCheDisegna = superficie;
    const Vec3 mezzaTela(dimensioniTela.x / 2, 1, dimensioniTela.y / 2);
    // Placed for the finger at rest in the picture; it doesn't follow it out. It spans x from -1.7
    // to 1.7, y from 2.05 to 4.05 and z from -0.9 to 3.1, so the brush at its resting place is
    // outside and silent.
    unghia.boxSuono = Box(Vec3(0, yPunta, centroUnghia.z) - mezzaTela,
                          Vec3(0, yPunta, centroUnghia.z) + mezzaTela);
}

/// A brush that rides on the pivot, with a dot and a stroke that paint.
Object& Pennello(Unghia& unghia, bool largo, const MaterialPtr& setole) {
    // A child of the pivot, which must exist by now. The model's tip is at its origin, so the
    // pivot's position is where the brush touches.
    Object& strumento = unghia.pernoSmalto->AddChild(largo ? "Pennellone" : "Pennellino");
    // In the order of the model's sections: handle first, then bristles.
    AddPart(strumento, "Modello", ModelloPennello(largo), {}).Get<Renderer>()->materials = {
        Materials::Plastic(), setole};
    const Punta punta{.larghezza = largo ? puntaLarga : puntaFine, .morbidezza = 0.2f};
    SpriteRenderer& sprite = AggiungiPunta(strumento, punta);
    TrailRenderer& scia = AggiungiScia(strumento, punta);
    (largo ? unghia.spriteDisegnaPennellone : unghia.spriteDisegnaPennellino) = sprite;
    (largo ? unghia.trailDisegnaPennellone : unghia.trailDisegnaPennellino) = scia;
    return strumento;
}

Object& Glitter(Unghia& unghia, const MaterialPtr& spugna) {
    // Inactive because the broad brush is the tool at the start.
    Object& strumento = unghia.pernoSmalto->AddChild("Glitter").SetActive(false);
    AddPart(strumento, "Modello", ModelloGlitter(), {}).Get<Renderer>()->materials = {
        Materials::Plastic(), spugna};

    // Flecks that lie in the mask for a few frames each, spread about the sponge.
    Object& polvere = strumento.AddChild("Polvere").SetLayer(Layers::brush);
    auto& pennello = polvere.Add<ParticleSystem>(MaterialePunta(0.3f));
    // CambiaStrumento switches the whole tool off and on, so the system has to start again by
    // itself. Whether it gives off flecks is left to emitting, which press and release set.
    pennello.playsWhenEnabled = pennello.loops = true;
    pennello.emitting = false;
    // Goes by the way covered, so quick and slow strokes are dusted alike: 0.1 units give 9
    // flecks.
    pennello.ratePerDistance = 90;
    pennello.source = {.size = {0.7f, 0, 0.7f}};
    // Flecks stay where they are born, so each one marks a single spot.
    pennello.speed = 0;
    // About four frames at 60 a second.
    pennello.lifetime = 0.07f;
    pennello.size = {0.05f, 0.11f};
    unghia.particelleGlitter = pennello;

    ParticleSystem& visibili = Effects::Sparkles(strumento, 0.3f);
    visibili.bursts.clear();
    visibili.playsWhenEnabled = visibili.loops = true;
    visibili.emitting = false;
    visibili.ratePerDistance = 7;
    // Keeps a few sparkles falling while the finger holds still over the nail; the controller sets
    // emitting on every frame.
    visibili.ratePerSecond = 6;
    visibili.gravity = {0, -4, 0};
    visibili.sortingOrder = 3;
    unghia.particelleVisiveGlitter = visibili;
    return strumento;
}

void Strumenti(Object& root, Unghia& unghia) {
    // Comes first, since the tools below are added as its children. The controller takes this
    // place as the one to return to.
    unghia.pernoSmalto = root.AddChild("PernoSmalto", riposoPennello);
    // As from a right hand resting on the table beyond the finger.
    unghia.centro = root.AddChild("Polso", {4, 18, -14});
    // Of these two objects the controller reads only x.
    unghia.limiteSinistro = root.AddChild("LimiteSinistro", {-xLimite, 0, 0});
    unghia.limiteDestro = root.AddChild("LimiteDestro", {xLimite, 0, 0});

    // Wet with polish.
    unghia.materialePennellino = Material::Lit({.roughness = 0.12f});
    // All three tools share one material for bristles and sponge, so a single SetColor in the
    // controller recolours them all.
    unghia.strumentoPennellone = Pennello(unghia, true, unghia.materialePennellino);
    unghia.strumentoPennellino = Pennello(unghia, false, unghia.materialePennellino);
    unghia.strumentoPennellino->SetActive(false);
    unghia.strumentoGlitter = Glitter(unghia, unghia.materialePennellino);

    const std::pair<Handle<Object>, ClipPtr> suoni[] = {
        {unghia.strumentoPennellone, Sounds::Rubbing(Sounds::Brush)},
        {unghia.strumentoPennellino, Sounds::Rubbing(Sounds::Brush)},
        {unghia.strumentoGlitter, Sounds::Rubbing(Sounds::Sand)}};
    // Runs after the tools are made, because the table above copies their handles.
    for (const auto& [strumento, clip] : suoni) {
        auto& suono = strumento->Add<ToyKit::SuonoVariaConVelocita>();
        suono.target = strumento;
        suono.audioSource = strumento->Add<SoundSource>(SoundSource::Looping(clip));
        suono.deltaPosizionePerVariazioneMassima = 0.12f;
        suono.volumeMassimo = strumento == unghia.strumentoGlitter ? 0.55f : 1;
        suono.pitch = true;
        // The fine brush sounds from 1.1 to 1.4, the other two from 0.85 to 1.15.
        suono.pitchMinimo = strumento == unghia.strumentoPennellino ? 1.1f : 0.85f;
        suono.pitchMassimo = suono.pitchMinimo + 0.3f;
    }
    unghia.suonoPennellone = unghia.strumentoPennellone->Get<ToyKit::SuonoVariaConVelocita>();
    unghia.suonoPennellino = unghia.strumentoPennellino->Get<ToyKit::SuonoVariaConVelocita>();
    unghia.suonoGlitter = unghia.strumentoGlitter->Get<ToyKit::SuonoVariaConVelocita>();
}

/// The bottle of the polish in use, which takes the slider's colour.
void Boccetta(Object& root, Unghia& unghia) {
    // Reads the first colour, so Comandi must have filled the list and made the slider.
    const MaterialPtr smalto = Material::Lit({unghia.coloriDisponibili[0], 0.15f});
    AddPart(root, "Boccetta", ModelloBoccetta(), {}, {-3.5f, 0, 3.6f}).Get<Renderer>()->materials =
        {Materials::Plastic(Palette::ink), Materials::Glass(), smalto};
    // After the toy's own handler, which has picked the colour by then.
    unghia.sliderColori->onChanged.Bind([smalto, gioco = Handle(unghia)](float) {
        // Uses the index that CambiaColore has already brought into range, not the slider's raw
        // value. The handle is tested in case the controller is gone.
        if (gioco) smalto->SetColor(gioco->coloriDisponibili[gioco->coloreSelezionato]);
    });
}

void Comandi(Object& root, Unghia& unghia) {
    unghia.coloriDisponibili = {Color::Hex(0xD8344A), Palette::coral,       Palette::apricot,
                                Palette::butter,      Palette::sage,        Color::Hex(0x3E8F7C),
                                Palette::sky,         Color::Hex(0x3A5BA8), Palette::lavender,
                                Color::Hex(0x8E3F8F), Palette::rose,        Color::Hex(0xF4E6E0),
                                Color::Hex(0x3A3038)};
    // The upper end of 1 is a placeholder: the controller's OnCreate replaces it with the last
    // colour's index.
    UiSlider& slider = AddSlider(root, 0, 1, 0, ControlSpot::Bottom(), Palette::white, 280);
    slider.onChanged.Bind(unghia, &Unghia::CambiaColore);
    unghia.sliderColori = slider;
    // The groove shows every colour, so that the knob is seen to pick one.
    Object& solco = *slider.Owner().Find("Groove");
    const int numero = static_cast<int>(unghia.coloriDisponibili.size());
    for (int i = 0; i < numero; ++i) {
        // The middle of the colour's share of the groove: of 13, the first sits at 0.5 / 13, about
        // 0.04, and the last at about 0.96.
        const float dove = (i + 0.5f) / numero;
        Ui::AddDisc(solco, "Colore", UiLayout::At({dove, 0.5f}, {}, Vec2(200.0f / numero, 14)),
                    unghia.coloriDisponibili[i]);
    }
    slider.fill->Owner().SetActive(false);
    // The part of the knob that CambiaColore tints.
    unghia.colorPicker = slider.knob->Owner().Find("Cap")->Get<UiImage>();

    unghia.spriteStrumentoPennellone = Texture::Load("pennellone.svg");
    unghia.spriteStrumentoPennellino = Texture::Load("pennellino.svg");
    unghia.spriteStrumentoGlitter = Texture::Load("glitter.svg");
    // Begins with the broad brush's picture, to match tool 0; later ones are put in through
    // immagineStrumento.
    UiButton& strumento =
        AddPictureButton(root, unghia.spriteStrumentoPennellone, ControlSpot::BottomLeft());
    strumento.onClick.Bind(unghia, &Unghia::CambiaStrumento);
    unghia.immagineStrumento = strumento.Owner().Find("Icon")->Get<UiImage>();
    AddIconButton(root, "reset", ControlSpot::BottomRight())
        .onClick.Bind(unghia, &Unghia::TogliUnghia);
}

void Costruisci(Object& root) {
    auto& unghia = root.Add<Unghia>();
    Vista(root, unghia);
    Dito(root, unghia);
    Strumenti(root, unghia);
    Comandi(root, unghia);
    // After Comandi, both for the colours and so that its slider handler is bound second.
    Boccetta(root, unghia);
    unghia.suoniStrumento = Sounds::Click(0.25f);
    unghia.suoniDito = Sounds::Whoosh(0.4f);

    // The touch plane lies at the height of the brush tips, so finger movement is measured where
    // the brush moves.
    Touchable& tocchi = PianoDiTocco(root, {0, yPunta, 0}, Axis::up);
    tocchi.tocchiMassimiConsentiti = 1;
    tocchi.eventiTocco.onPress.Bind(unghia, &Unghia::OnPress);
    tocchi.eventiTocco.onKeep.Bind(unghia, &Unghia::OnKeep);
    tocchi.eventiTocco.onRelease.Bind(unghia, &Unghia::OnRelease);
    root.Add<AccelerometroEventi>().onUpdate.Bind(unghia, &Unghia::OnMuovi);
}

const Giocattolo giocattolo(
    {.nome = "Unghie", .titolo = "Nail painting", .titoloItaliano = "Smalto", .ordine = 500},
    Costruisci);

}  // namespace
}  // namespace Toys::Unghie
