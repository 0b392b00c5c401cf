/*
 * Assembles the sketch pad: the pad with a touchable sheet, the pencil, a painting surface over
 * the sheet and the sounds. The sheet's touches go to the controller, which holds handles to the
 * pencil, the surface, the trail and the paper's material. Matita has to run before Pittura and
 * Suoni, which use the pencil's handle. The sheet, its collider, its shader and the painting
 * surface all take their size from `dimensioniFoglio`, so that a touch and its stroke fall in the
 * same place.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Scripts/toys/surface/blocconote/Modelli.h"
#include "Scripts/toys/surface/blocconote/SketchController.h"

namespace Toys::BloccoNote {
namespace {

/// Where the pencil waits at first, off to one side of the sheet.
constexpr Vec3 postoMatita{1.3f, yFoglio + 0.05f, -1.9f};
/// From its point towards the hand, which holds it from the lower right.
constexpr Vec3 pendenza{0.5f, 0.5f, -0.7f};
// The width of the trail that the pencil leaves, in the scene's units.
constexpr float puntaMatita = 0.06f;

// The coil and the sheet are children of the pad, so whatever moves the pad carries them along.
void Blocco(Object& root, SketchController& gioco) {
    Object& blocco = AddPart(root, "Blocco", ModelloBlocco(), Materials::Paper({}, 0.6f));
    AddPart(blocco, "Spirale", ModelloSpirale(), Materials::Chrome());
    gioco.blocco = blocco;

    gioco.materialeCarta = Material::Lit({Color::Hex(0xFBF8F1), 0.92f}, Shader::Lit("foglio.glsl"));
    gioco.materialeCarta->Set("_Dimensioni", Vec4(dimensioniFoglio, 0, 0)).Set("_Tratto", 1.0f);
    // Raised by 0.001 so that it does not coincide with the top of the stack, yet kept below the
    // discs of the holes at 0.002.
    Object& foglio = AddPart(blocco, "Foglio", Shapes::Plane(dimensioniFoglio),
                             gioco.materialeCarta, {0, yFoglio + 0.001f, 0});

    // As large as the sheet and almost flat, so touches land at the drawing height and the card's
    // border takes none.
    foglio.Add<BoxCollider>(Vec3(dimensioniFoglio.x, 0.002f, dimensioniFoglio.y));
    Touchable& tocchi = RendiToccabile(foglio);
    tocchi.eventiTocco.onPress.Bind(gioco, &SketchController::OnPress);
    tocchi.eventiTocco.onBeginDrag.Bind(gioco, &SketchController::OnBeginDrag);
    tocchi.eventiTocco.onDrag.Bind(gioco, &SketchController::OnDrag);
    tocchi.eventiTocco.onRelease.Bind(gioco, &SketchController::OnRelease);
    // An interrupted touch ends through the same method as a lifted finger, so a stroke is not
    // left open.
    tocchi.eventiTocco.onCancel.Bind(gioco, &SketchController::OnRelease);
}

// The surface lies on the sheet, centred at its height and seen from above.
void Pittura(Object& root, SketchController& gioco) {
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = dimensioniFoglio,
                                                 .centro = {0, yFoglio, 0},
                                                 .sguardo = Axis::down,
                                                 .risoluzione = 768});
    // The controller is told through this event that the surface has been set up, instead of
    // assuming it as soon as the scene is built.
    superficie.eventoInizializzato.Bind(gioco, &SketchController::Inizializza);
    gioco.scriptCheDisegna = superficie;
    // Attached to the pencil's outer object, whose origin is the point, so that the trail starts
    // where the lead touches. The handle is dereferenced here and must already be set.
    gioco.scia = AggiungiScia(
        *gioco.matita, {.larghezza = puntaMatita, .morbidezza = 0.6f, .colore = Colors::white});
}

// The outer object marks the point and stays upright; only the model inside it is tilted. Moving
// the pencil to a touched place thus puts its tip there, whatever the slant.
void Matita(Object& root, SketchController& gioco) {
    Object& matita = root.AddChild("Matita", postoMatita);
    // The slant need not have unit length, being normalized here. Its height of 0.5 in a length of
    // 0.995 leaves the pencil about 30 degrees above the sheet. The five materials follow the
    // order of the model's sections.
    AddPart(matita, "Modello", ModelloMatita(), {})
        .SetLocalRotation(FromToRotation(Axis::up, Normalized(pendenza)))
        .Get<Renderer>()
        ->materials = {Materials::Plastic(Color::Hex(0xF2C230)),
                       Materials::Wood({.color = Color::Hex(0xE9C99A), .scale = 0.2f}),
                       Materials::Metal(Color::Hex(0x3A3D42), 0.4f), Materials::Chrome(),
                       Materials::Rubber(Color::Hex(0xE88C92))};
    gioco.matita = matita;
}

void Suoni(Object& root, SketchController& gioco) {
    gioco.suoniHit = Sounds::Tip(Sounds::Paper, Sounds::Wood);
    gioco.suoniCancella = Sounds::Rustle(0.35f);
    // Ties a looping rub to the pencil's movement, with the pitch varying too.
    auto& fruscio = root.Add<ToyKit::SuonoVariaConVelocita>();
    fruscio.target = gioco.matita;
    fruscio.audioSource =
        root.Add<SoundSource>(SoundSource::Looping(Sounds::Rubbing(Sounds::Paper)));
    fruscio.deltaPosizionePerVariazioneMassima = 0.06f;
    fruscio.pitch = true;
    // Off at first, so that the loop does not respond before the controller turns it on.
    fruscio.attivo = false;
    gioco.suonoTrascinamento = fruscio;
}

void Costruisci(Object& root) {
    // The framed area adds 0.1 around the sheet, and 0.3 at the far edge, where the card and the
    // coil stick out.
    const Stage stage = AddStage(
        root, {.area = {{-dimensioniFoglio.x / 2 - 0.1f, 0, -dimensioniFoglio.y / 2 - 0.1f},
                        {dimensioniFoglio.x / 2 + 0.1f, 0.4f, dimensioniFoglio.y / 2 + 0.3f}},
               .pitch = 72,
               .fill = {0.92f, 0.84f},
               .color = Palette::teal});
    stage.light.shadowStrength = 0.7f;

    auto& gioco = root.Add<SketchController>();
    Blocco(root, gioco);
    Matita(root, gioco);
    Pittura(root, gioco);
    Suoni(root, gioco);
    // Clearing the sheet has its own button, apart from the sheet's touches.
    AddIconButton(root, "trash", ControlSpot::Top())
        .onClick.Bind(gioco, &SketchController::Cancella);
}

const Giocattolo giocattolo(
    {.nome = "BloccoNote", .titolo = "Sketch pad", .titoloItaliano = "Blocco note", .ordine = 950},
    Costruisci);

}  // namespace
}  // namespace Toys::BloccoNote
