/*
 * Builds the keyboard toy: a stage, a case with 43 keys, and a tablet that shows the typed text.
 * Costruisci creates the Tastiera component and gives it the text renderer from Schermo before
 * Tastierino makes the keys, each of which keeps a handle to that component. A press then runs
 * from the key's Touchable to PulsanteTastiera::Premi and on to Tastiera::Scrivi, which edits the
 * text.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toys/surface/tastiera/Tastiera.h"

namespace Toys::Tastiera {
namespace {

constexpr int colonne = 10, file = 5;
/// From the middle of one key to the next, in both directions.
constexpr float passo = 0.62f;
constexpr float latoTasto = 0.54f, altezzaTasto = 0.3f;
/// The top of the case, where the caps stand.
constexpr float yPiano = 0.32f;
constexpr float zTastiera = -1.75f;
constexpr Vec2 misuraSchermo{6.3f, 4.5f};
constexpr float zSchermo = 2.95f;

/// The middle of the key at `colonna`, `fila` from the top left, `larghezza` keys wide.
Vec3 Posto(float colonna, int fila, float larghezza = 1) {
    // A column counts from the key's left edge, so half the width is added to reach its middle. A
    // single key at column 0 gets x = (0.5 - 5) * 0.62 = -2.79, and the eight-wide key at column 1
    // gets 0. Rows run towards smaller z: row 0 stands at -0.51 and row 4 at -2.99.
    return {(colonna + larghezza / 2 - colonne / 2.0f) * passo, yPiano,
            zTastiera + ((file - 1) / 2.0f - fila) * passo};
}

void Scrivania(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-3.6f, 0, -3.45f}, {3.6f, 0.6f, 5.4f}},
                                        .pitch = 64,
                                        .fill = {0.94f, 0.86f},
                                        .color = Palette::teal});
    // The shadow box is larger than the framed area, because the tablet's far edge at z = 5.45
    // lies past the area's 5.4.
    stage.light.shadowBounds = {{-4.2f, -0.1f, -4}, {4.2f, 1, 5.8f}};
    stage.light.shadowStrength = 0.7f;
}

void Scocca(Object& root) {
    // The extra 0.36 leaves a rim of 0.18 around the grid of keys. The mesh is raised by half its
    // height, so its base rests at 0 and its top at yPiano.
    const Vec3 misura{colonne * passo + 0.36f, yPiano, file * passo + 0.36f};
    AddPart(root, "Scocca", Shapes::Moved(Shapes::RoundedBox(misura, 0.16f), {0, yPiano / 2, 0}),
            Materials::Plastic(Color::Hex(0xD8DDE3)), {0, 0, zTastiera});
}

/// The screen lying above the keys, with the text on it.
TextRenderer& Schermo(Object& root) {
    using namespace Shapes;
    constexpr float spessore = 0.18f;
    Object& tablet =
        AddPart(root, "Tablet",
                Moved(RoundedBox({misuraSchermo.x + 0.5f, spessore, misuraSchermo.y + 0.5f}, 0.2f),
                      {0, spessore / 2, 0}),
                Materials::Plastic(Palette::ink), {0, 0, zSchermo});
    constexpr Color carta = Color::Hex(0xF3EFE2);
    AddPart(tablet, "Schermo",
            Moved(RoundedBox({misuraSchermo.x, 0.02f, misuraSchermo.y}, 0.08f),
                  {0, spessore + 0.005f, 0}),
            Material::Lit({.color = carta, .roughness = 0.25f, .emission = carta * 0.3f}));

    constexpr float margine = 0.28f;
    // The text hangs from the top left corner, inside the margin, and lies flat just above the
    // screen. It starts as the bare cursor, which Tastiera expects at the end of the text.
    auto& testo = tablet
                      .AddChild("Scritta", {-misuraSchermo.x / 2 + margine, spessore + 0.03f,
                                            misuraSchermo.y / 2 - margine})
                      .SetLocalEuler({90, 0, 0})
                      .Add<TextRenderer>("|", 0.5f, Palette::ink);
    testo.alignment = {0, 1};
    // Tastiera::Scorri divides wrapWidth by this to learn where lines break: 5.74 / 0.27 gives 21
    // characters. A width of 0 would turn scrolling off.
    testo.cellWidth = 0.27f;
    testo.wrapWidth = misuraSchermo.x - 2 * margine;
    testo.lineSpacing = 1.05f;
    return testo;
}

/// Makes keys, which share their meshes and sounds.
class Tasti {
public:
    Tasti(Object& root, Tastiera& tastiera) : tasti(root.AddChild("Tasti")), tastiera(tastiera) {}

    PulsanteTastiera& Tasto(float colonna, int fila, const std::string& lettera,
                            float larghezza = 1, Color colore = Palette::white) {
        Object& tasto = tasti.AddChild("Tasto", Posto(colonna, fila, larghezza));
        // The collider fills the whole cell, so neighbouring keys leave no dead strip between them
        // although their caps are 0.08 smaller. It belongs to the key object, which stays still
        // while the cap sinks.
        tasto.SetLayer(Layers::touch).Add<BoxCollider>(Vec3(passo * larghezza, 0.7f, passo));
        // Only one cell is narrowed to the size of a cap: a width of 8 gives 0.62 * 7 + 0.54 =
        // 4.88 in a cell of 4.96.
        const float lato = passo * (larghezza - 1) + latoTasto;
        Object& cappuccio =
            AddPart(tasto, "Cappuccio", Cappuccio(lato), Materials::Plastic(colore));

        auto& pulsante = tasto.Add<PulsanteTastiera>();
        pulsante.lettera = lettera;
        pulsante.tastiera = tastiera;
        pulsante.pulsante = cappuccio;
        pulsante.curvaPressione = CurvaAnimazione::Logaritmica();
        // With the press at 0.1 s, a key let go after 0.02 s ends its way down at 0.1 s and its
        // way up at 0.16 s, so the cap finishes at the top.
        pulsante.velocitaLascia = 0.14f;
        pulsante.curvaLascia = CurvaAnimazione::BackOut();
        pulsante.suonoPremuto = premuto;
        pulsante.suonoLasciato = lasciato;

        Touchable& tocco = RendiToccabile(tasto);
        // Several fingers may hold one key. Premi still sounds for a press that lands while the
        // cap is going down, but drops its letter.
        tocco.tocchiMassimiConsentiti = 5;
        tocco.eventiTocco.onPress.Bind(pulsante, &PulsanteTastiera::Premi);
        tocco.eventiTocco.onRelease.Bind(pulsante, &PulsanteTastiera::Lascia);
        return pulsante;
    }

    void Lettere(int fila, std::string_view lettere) {
        float colonna = 0;
        for (const char lettera : lettere) {
            // The braces make a string of one character. The key types the character as given,
            // while its label shows the capital.
            PulsanteTastiera& tasto = Tasto(colonna++, fila, {lettera});
            Etichetta(tasto, std::string(1, static_cast<char>(std::toupper(lettera))));
        }
    }

    /// A coloured key with a drawing for a label.
    Touchable& Comando(float colonna, int fila, const std::string& lettera, Color colore,
                       const char* disegno) {
        PulsanteTastiera& tasto = Tasto(colonna, fila, lettera, 1, colore);
        Faccia(tasto)
            .SetLocalEuler({90, 0, 0})
            .Add<SpriteRenderer>(Sprite::Load(disegno, 0.36f), Palette::white);
        // Returned so that the caller can bind more handlers beside Premi and Lascia.
        return *tasto.Owner().Get<Touchable>();
    }

    void Etichetta(PulsanteTastiera& tasto, std::string testo) {
        Faccia(tasto)
            .SetLocalEuler({90, 0, 0})
            .Add<TextRenderer>(std::move(testo), 0.3f, Palette::ink);
    }

private:
    MeshPtr Cappuccio(float lato) {
        // Keys of equal width go through the same arithmetic, so their floats match exactly and
        // find the same entry. The map ends up with two meshes, 0.54 and 4.88 wide. A new entry
        // holds a null pointer until it is filled below.
        auto [trovato, nuovo] = modelli.try_emplace(lato);
        if (nuovo)
            trovato->second = Mesh::Create(
                Shapes::Moved(Shapes::RoundedBox({lato, altezzaTasto, latoTasto}, 0.12f),
                              {0, altezzaTasto / 2, 0}));
        return trovato->second;
    }
    static Object& Faccia(PulsanteTastiera& tasto) {
        // A child of the cap, not of the key, so that the label sinks with it. The 0.004 keeps it
        // clear of the cap's top face.
        return tasto.pulsante->AddChild("Etichetta", {0, altezzaTasto + 0.004f, 0});
    }

    Object& tasti;
    Tastiera& tastiera;
    std::map<float, MeshPtr> modelli;
    Clips premuto = Sounds::Keystroke(true), lasciato = Sounds::Keystroke(false);
};

void Tastierino(Object& root, Tastiera& tastiera) {
    Tasti tasti(root, tastiera);
    tasti.Lettere(0, "1234567890");
    tasti.Lettere(1, "qwertyuiop");
    // Nine characters here and in the next row leave column 9 free for delete and return.
    tasti.Lettere(2, "asdfghjkl");
    tasti.Lettere(3, "zxcvbnm,.");
    Touchable& cancella = tasti.Comando(9, 2, "delete", Palette::coral, "cancella.svg");
    // Premi, bound in Tasto, already deletes one character at the press through Scrivi.
    // StartCancella adds the repeat, whose first deletion comes 0.15 s later.
    cancella.eventiTocco.onPress.Bind(tastiera, &Tastiera::StartCancella);
    cancella.eventiTocco.onRelease.Bind(tastiera, &Tastiera::StopCancella);
    // A touch that code ends sends no release, and must not leave the key deleting either.
    cancella.eventiTocco.onCancel.Bind(tastiera, &Tastiera::StopCancella);
    tasti.Comando(9, 3, "return", Palette::sage, "invio.svg");
    tasti.Etichetta(tasti.Tasto(0, 4, "?"), "?");
    // The space bar spans columns 1 to 8 and carries no label.
    tasti.Tasto(1, 4, " ", colonne - 2);
    tasti.Etichetta(tasti.Tasto(colonne - 1, 4, "!"), "!");
}

void Costruisci(Object& root) {
    Scrivania(root);
    Scocca(root);
    auto& tastiera = root.AddChild("Tastiera").Add<Tastiera>();
    tastiera.scritta = Schermo(root);
    // The text starts 0.28 below the screen's top, so a height of 4.0 ends 0.22 above its bottom
    // edge.
    tastiera.altezzaMassima = misuraSchermo.y - 0.5f;
    tastiera.suonoRipetizione = Sounds::Keystroke(true);
    Tastierino(root, tastiera);
}

const Giocattolo giocattolo(
    {.nome = "Tastiera", .titolo = "Keyboard", .titoloItaliano = "Tastiera", .ordine = 740},
    Costruisci);

}  // namespace
}  // namespace Toys::Tastiera
