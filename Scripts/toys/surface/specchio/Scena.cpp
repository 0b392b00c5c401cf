/*
 * Builds the mirror drawing toy and registers it. Costruisci sets up the stage, adds one
 * MirrorPaint to the root and passes it to the helpers, which build the parts and write handles,
 * sounds and settings into its public fields. The stroke templates hang inactive under the root,
 * apart from the container that holds the drawn strokes. The two buttons call the component's
 * methods directly.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/specchio/MirrorPaint.h"

namespace Toys::Specchio {
namespace {

/// The dark glass that is drawn on, and the light frame around it.
constexpr Vec2 lastra{5.2f, 8.0f};
// The frame's width on each side of the glass, so the whole tablet measures 5.72 by 8.52.
constexpr float bordo = 0.26f;
// The other heights build on this one: the glass tops out at 0.335 and the strokes lie at 0.385.
constexpr float altezzaCornice = 0.32f;
constexpr float spessoreLastra = 0.04f;
/// The top of the glass.
constexpr float yLastra = altezzaCornice + 0.015f;
/// Strokes lie a little above the glass, on the plane that the touches hit.
constexpr float yTratti = yLastra + 0.05f;
constexpr float larghezzaTratto = 0.14f;

void Tavoletta(Object& root) {
    using namespace Shapes;
    const Vec2 esterno = lastra + 2 * bordo;
    AddPart(root, "Cornice",
            Turned(Extrude(RoundedRectangle(esterno, 0.45f), altezzaCornice, 0.08f), {90, 0, 0}),
            Materials::Plastic(Palette::white), {0, altezzaCornice / 2, 0});
    // The slab's centre sits half its thickness below yLastra, at 0.315, which brings its top to
    // exactly 0.335, just proud of the frame.
    AddPart(root, "Lastra",
            Turned(Extrude(RoundedRectangle(lastra, 0.26f), spessoreLastra, 0.02f), {90, 0, 0}),
            Material::Lit({Color::Hex(0x22323C), 0.22f}), {0, yLastra - spessoreLastra / 2, 0});
    // The mirror: a bright rod set into the glass along x = 0.
    AddPart(root, "Specchio", Turned(Capsule(0.035f, lastra.y - 0.3f), {90, 0, 0}),
            Materials::Chrome(), {0, yLastra, 0})
        .Get<Renderer>()
        ->castsShadow = false;
}

// Makes one inactive template: an ink trail with a wider, fainter halo as its child, so that both
// follow the same movement. The stroke and its reflection are built alike and differ only in what
// Disegno adds.
Object& Scia(Object& root, std::string nome) {
    Object& scia = root.AddChild(std::move(nome)).SetActive(false);
    auto& trail = scia.Add<TrailRenderer>(
        larghezzaTratto, Material::Lit({Colors::white, 0.3f, 0, Color(0.12f, 0.12f, 0.12f)}));
    // Ink must not fade, so its points never expire; the halo below needs the same setting or it
    // would vanish from under the stroke.
    trail.lifetime = infinity;
    trail.spacing = 0.03f;
    // A soft light that the ink casts on the dark glass around it.
    auto& alone = scia.AddChild("Alone", {0, -0.04f, 0})
                      .Add<TrailRenderer>(larghezzaTratto * 2.6f,
                                          Material::Additive(Colors::white.WithAlpha(0.26f),
                                                             Pictures::SoftStroke()));
    alone.lifetime = infinity;
    alone.spacing = 0.03f;
    // The halo lies flat, 0.04 below the ink: at 0.345 it is still 0.01 above the glass.
    alone.facing = Axis::up;
    return scia;
}

void Disegno(Object& root, MirrorPaint& gioco) {
    // The plane sits on the touch layer and the mask below holds just that bit, so the two must
    // change together. It has the size of the glass without the frame, so a touch on the frame
    // misses it.
    Object& piano = root.AddChild("Piano", {0, yTratti, 0}).SetLayer(Layers::touch);
    piano.Add<BoxCollider>(Vec3(lastra.x, 0.01f, lastra.y));
    gioco.layerMask = LayerMask{1} << Layers::touch;
    gioco.tocchiMassimi = 1;
    gioco.lunghezzaRaggio = 200;
    gioco.containerScie = root.AddChild("Scie");
    gioco.prefabTocco = Scia(root, "Tratto");
    Object& copia = Scia(root, "Riflesso");
    // The target stays unset here, as a template has no stroke to mirror.
    auto& specchio = copia.Add<MirrorScia>();
    specchio.trail = copia.Get<TrailRenderer>();
    gioco.prefabToccoMirror = copia;
    gioco.colori = {Palette::coral, Palette::butter,  Palette::sky,     Palette::rose,
                    Palette::sage,  Palette::apricot, Palette::lavender};
}

void Suoni(Object& root, MirrorPaint& gioco) {
    gioco.punta = root.AddChild("Punta", {0, yTratti, 0});
    gioco.suoniInizio = Sounds::Tip(Sounds::Chalk, Sounds::Glass);
    gioco.suoniUndo = Sounds::Disappear();
    gioco.suoniCancella = Sounds::Whoosh(0.4f);
    ToyKit::AggiungiFruscio(*gioco.punta, Sounds::Rubbing(Sounds::WetGlass), 0.12f, 0.85f);
}

void Costruisci(Object& root) {
    // Half the tablet with its frame, 2.86 by 4.26, so that the stage fits the frame as well as
    // the glass.
    const Vec2 mezzo = lastra / 2.0f + bordo;
    const Stage stage = AddStage(root, {.area = {{-mezzo.x, 0, -mezzo.y}, {mezzo.x, 0.4f, mezzo.y}},
                                        .pitch = 80,
                                        .fill = {0.92f, 0.9f},
                                        .color = Palette::lavender});
    stage.light.shadowStrength = 0.6f;

    auto& gioco = root.Add<MirrorPaint>();
    Tavoletta(root);
    Disegno(root, gioco);
    Suoni(root, gioco);
    UiButton& undo = AddIconButton(root, "undo", ControlSpot::Top(-42));
    undo.onClick.Bind(gioco, &MirrorPaint::Undo);
    UiButton& cancella = AddIconButton(root, "trash", ControlSpot::Top(42));
    cancella.onClick.Bind(gioco, &MirrorPaint::Cancella);
    // Both buttons start hidden, since an empty glass has nothing to take back or clear.
    gioco.pulsanteUndo = undo.Owner().SetActive(false);
    gioco.pulsanteCancella = cancella.Owner().SetActive(false);
}

const Giocattolo giocattolo({.nome = "DisegnoSpecchio",
                             .titolo = "Mirror drawing",
                             .titoloItaliano = "Disegno a specchio",
                             .ordine = 1020},
                            Costruisci);

}  // namespace
}  // namespace Toys::Specchio
