/*
 * Builds the mandala's scene: the hidden ring variants, the tiled sheet, the palette and the
 * controls, all wired to one Mandala component. Variants of a ring share the radii where they meet
 * their neighbours, 0.3 and 0.62, so whichever three are picked join without a gap. The component
 * finds things by position: tiles by their order, colours and palette entries by a common index.
 * Its OnStart reads the rings, the sheet's size and the materials, so the builders must have
 * filled them by then.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/mandala/Mandala.h"

namespace Toys::Mandala {
namespace {

constexpr Vec2 foglio{6, 7.2f};
constexpr float spessoreFoglio = 0.03f;
constexpr float yFoglio = 0.05f;
/// Tiles of the page along each side.
constexpr int tessere = 4;
/// The palette: two rows of dabs along the bottom, the lighter colours above.
constexpr int perRiga = 6;
// Dabs of 54 at a pitch of 72 leave 18 between neighbours, and rows 68 apart leave 14.
constexpr float passoVoci = 72, yRigaAlta = 138, yRigaBassa = 70, voce = 54;

using enum Motivo;

/// Three variants of each ring, from the centre outwards; the last band of the outer ring is the
/// mandala's open edge.
const std::vector<std::vector<Fascia>> varianti[3] = {
    {{{Fiore, 0, 0.13f, 8}, {Perle, 0.13f, 0.18f, 16}, {Loto, 0.18f, 0.3f, 16}},
     {{Fiore, 0, 0.11f, 6}, {Zigzag, 0.11f, 0.16f, 12}, {Petali, 0.16f, 0.3f, 12}},
     {{Fiore, 0, 0.12f, 10}, {Raggi, 0.12f, 0.16f, 20}, {Punte, 0.16f, 0.3f, 10}}},
    {{{Archi, 0.3f, 0.35f, 24},
      {Loto, 0.35f, 0.52f, 12},
      {Perle, 0.52f, 0.56f, 36},
      {Zigzag, 0.56f, 0.62f, 36}},
     {{Raggi, 0.3f, 0.34f, 32},
      {Petali, 0.34f, 0.5f, 16},
      {Archi, 0.5f, 0.56f, 32},
      {Raggi, 0.56f, 0.62f, 48}},
     {{Zigzag, 0.3f, 0.36f, 24}, {Punte, 0.36f, 0.54f, 24}, {Perle, 0.54f, 0.62f, 48}}},
    {{{Perle, 0.62f, 0.66f, 48},
      {Loto, 0.66f, 0.86f, 24},
      {Zigzag, 0.86f, 0.91f, 48},
      {Archi, 0.91f, 0.98f, 48}},
     {{Zigzag, 0.62f, 0.67f, 48},
      {Petali, 0.67f, 0.84f, 32},
      {Perle, 0.84f, 0.89f, 64},
      {Punte, 0.89f, 0.98f, 32}},
     {{Raggi, 0.62f, 0.66f, 64},
      {Punte, 0.66f, 0.86f, 20},
      {Archi, 0.86f, 0.91f, 40},
      {Loto, 0.91f, 0.99f, 40}}},
};

// Variants start inactive because the Mandala draws the bands of whatever is active; one left on
// would add its bands to those of the variant picked for its ring.
void Gironi(Object& root, Mandala& mandala) {
    std::vector<Handle<Object>>* gironi[] = {&mandala.primoGirone, &mandala.secondoGirone,
                                             &mandala.terzoGirone};
    Object& contenitore = root.AddChild("Gironi");
    for (int i = 0; i < 3; ++i) {
        for (const std::vector<Fascia>& fasce : varianti[i]) {
            Object& variante = contenitore.AddChild("Girone").SetActive(false);
            variante.Add<Girone>().fasce = fasce;
            gironi[i]->push_back(variante);
        }
    }
}

void Foglio(Object& root, Mandala& mandala) {
    using namespace Shapes;
    Object& content = root.AddChild("Foglio", {0, yFoglio, 0});
    mandala.content = content;
    mandala.dimensioniFoglio = foglio;
    AddPart(content, "Carta", RoundedBox({foglio.x, spessoreFoglio, foglio.y}, 0.012f),
            Materials::Paper(Color::Hex(0xF7F3EA)));
    const MaterialPtr pagina =
        Material::Lit({Color::Hex(0xFFFDF8), 0.88f}, Shader::Lit("mandala.glsl"));
    mandala.tessere = tessere;
    const Vec2 lato = foglio / static_cast<float>(tessere);
    // Rows outside and columns inside, so that tile (i, j) gets index i + j * tessere. Mandala
    // numbers the bits of `tessereDi` the same way, and another order would send colours to the
    // wrong tiles.
    for (int j = 0; j < tessere; ++j) {
        for (int i = 0; i < tessere; ++i) {
            // Tiles are 1.5 by 1.8, so the first is centred at (-2.25, -2.7) and the last at
            // (2.25, 2.7).
            const Vec2 centro = (Vec2(i, j) + 0.5f) * lato - foglio / 2.0f;
            // A clone for each tile, because OnStart gives each material a colour texture of its
            // own.
            mandala.materialiFoglio.push_back(pagina->Clone());
            AddPart(content, "Pagina", Moved(Plane(lato), {centro.x, 0, centro.y}),
                    mandala.materialiFoglio.back(), {0, spessoreFoglio / 2 + 0.001f, 0});
        }
    }

    // One collider spans all the tiles, so touches reach the same handlers wherever they land, and
    // RegioneA finds the region from the point.
    content.Add<BoxCollider>(Vec3(foglio.x, spessoreFoglio, foglio.y));
    Touchable& tocchi = RendiToccabile(content);
    tocchi.eventiTocco.onTap.Bind(mandala, &Mandala::OnTap);
    tocchi.eventiTocco.onDrag.Bind(mandala, &Mandala::SpostaVisuale);
    tocchi.eventiGestures.onPinchChanged.Bind(mandala, &Mandala::ScalaPinch);
    // Replaces the component's default of 10, so that the sheet moves exactly as far as the
    // finger.
    mandala.modificatoreSpostaVisuale = 1;

    // The sheet whispers on the table as it is slid.
    ToyKit::AggiungiFruscio(content, Sounds::Rubbing(Sounds::Paper), 0.15f, 0.6f);
}

// The function shares its name with the Palette that holds the colours. A name before :: is looked
// up among namespaces and types, so Palette::coral still finds the colour.
void Palette(Object& root, Mandala& mandala) {
    mandala.coloriPalette = {Palette::coral,       Palette::apricot,     Palette::butter,
                             Palette::sage,        Palette::sky,         Palette::lavender,
                             Color::Hex(0xD4483F), Color::Hex(0xE07B39), Palette::rose,
                             Color::Hex(0x4E9A6B), Color::Hex(0x4A78B8), Color::Hex(0x7B559E)};
    const int numero = static_cast<int>(mandala.coloriPalette.size());
    for (int i = 0; i < numero; ++i) {
        // Entry 7 falls in column 1 of the lower row: 7 % 6 is 1, and 7 is not below 6.
        const ControlSpot inFila = ControlSpot::InRow(i % perRiga, perRiga, passoVoci);
        const ControlSpot posto{inFila.anchor,
                                {inFila.offset.x, i < perRiga ? yRigaAlta : yRigaBassa}};
        UiButton& bottone =
            AddPictureButton(root, {}, posto, {.face = mandala.coloriPalette[i], .size = voce});
        bottone.onClick.Bind(mandala, &Mandala::SendColor, i);
        mandala.vociPalette.push_back(bottone.Owner().Get<UiRect>());
    }
    // The first entry must exist by now, as the ring hangs on it. At 70 across it stands 8 out
    // from the dab on each side.
    UiImage& anello =
        Ui::AddImage(mandala.vociPalette[0]->Owner(), "Selettore",
                     UiLayout::Centred(Vec2(voce + 16)), Pictures::Ring(), Palette::ink);
    // The ring covers its entry, so it has to let presses through to the button.
    anello.takesPointers = false;
    mandala.selettoreColore = anello.Frame();
    // Matches the entry under the ring, so the mark and the colour agree before the first choice.
    mandala.coloreAttivo = mandala.coloriPalette[0];
}

void Comandi(Object& root, Mandala& mandala) {
    UiButton& undo = AddIconButton(root, "undo", {UiAnchor::topLeft, {66, -60}});
    undo.onClick.Bind(mandala, &Mandala::Undo);
    // Hidden while there is nothing to take back; Colora shows it.
    mandala.pulsanteUndo = undo.Owner().SetActive(false);
    // The bounds 0.8 and 2 repeat `scalaMinima` and `scalaMassima` in Mandala.cpp. If they drift
    // apart, a pinch can reach a zoom that the slider cannot show.
    UiSlider& slider = AddSlider(root, 0.8f, 2, 1, ControlSpot::Top(-6), Palette::sky, 230);
    slider.onChanged.Bind(mandala, &Mandala::Scala);
    // A magnifier beside it says what it does.
    UiImage& lente =
        Ui::AddImage(slider.Owner(), "Lente", UiLayout::At(UiAnchor::left, {-31, 0}, Vec2(24)),
                     Icon("zoom"), Palette::ink.WithAlpha(0.75f));
    lente.keepsAspect = true;
    lente.takesPointers = false;
    mandala.sliderScala = slider;
}

void Costruisci(Object& root) {
    // Half the sheet and 0.1 of margin, so the framed area runs from -3.1 to 3.1 and from -3.7 to
    // 3.7.
    const Vec2 mezzo = foglio / 2.0f + 0.1f;
    const Stage stage = AddStage(root, {.area = {{-mezzo.x, 0, -mezzo.y}, {mezzo.x, 0.1f, mezzo.y}},
                                        .pitch = 84,
                                        .fill = {0.94f, 0.92f},
                                        .color = Palette::teal});
    stage.light.shadowStrength = 0.55f;

    auto& mandala = root.Add<Mandala>();
    Gironi(root, mandala);
    Foglio(root, mandala);
    Palette(root, mandala);
    Comandi(root, mandala);
    mandala.suoniColora = Sounds::Squish(0.15f);
    mandala.suoniCancella = Sounds::Rustle(0.12f);
    mandala.suoniColore = Sounds::Drop(0.55f);
    mandala.suoniUndo = Sounds::Disappear();
    mandala.suoniZoom = Sounds::Click(0.12f);
}

const Giocattolo giocattolo(
    {.nome = "Mandala", .titolo = "Mandala", .titoloItaliano = "Mandala", .ordine = 210},
    Costruisci);

}  // namespace
}  // namespace Toys::Mandala
