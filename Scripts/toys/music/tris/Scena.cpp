/*
 * Builds the tic-tac-toe table: a stage, the sheet with its board and pencil, and the marks and
 * touch areas that `TrisController` works with. Marks, winning lines and colliders take their
 * places from `Casella`, so they share one layout. The controller is added before `Segni` and
 * `Caselle`, which fill its arrays and bind presses to `CliccaHotspot`. Every cross, nought and
 * winning line is made in advance and starts hidden.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/music/tris/Modelli.h"
#include "Scripts/toys/music/tris/TrisController.h"

namespace Toys::Tris {
namespace {

constexpr float lato = 1.5f;
constexpr Vec2 foglio{5.6f, 7.4f};
constexpr float spessoreFoglio = 0.03f;
/// The middle of the board on the sheet, a little above the sheet's own.
constexpr float zTavola = 0.45f;
// Just above the paper's top face, since pictures in the same plane would flicker against it.
constexpr float yDisegno = spessoreFoglio + 0.003f;
const Color grafite = Color::Hex(0x4A4F57);
const Color blu = Color::Hex(0x2F6FA6);
const Color rosso = Color::Hex(0xD2574B);

// Cells run left to right from the far row: 0 lies at x -1.5, z 1.95, and 5 at x 1.5, z 0.45.
Vec3 Casella(int cella) {
    return {(cella % 3 - 1) * lato, yDisegno, zTavola + (1 - cella / 3) * lato};
}

/// A picture lying on the sheet, facing up.
Object& Disegno(Object& parent, std::string nome, Vec3 posto, Sprite sprite, int ordine) {
    Object& disegno = parent.AddChild(std::move(nome), posto).SetLocalEuler({90, 0, 0});
    SpriteRenderer& renderer = disegno.Add<SpriteRenderer>(std::move(sprite));
    // 0 for the grid, 1 for marks, 2 for winning lines: they share one height, so this order
    // decides what covers what.
    renderer.sortingOrder = ordine;
    renderer.castsShadow = renderer.receivesShadow = false;
    return disegno;
}

void Foglio(Object& root) {
    AddPart(root, "Foglio", Shapes::RoundedBox({foglio.x, spessoreFoglio, foglio.y}, 0.012f),
            Materials::Paper(Color::Hex(0xFBF8F1)), {0, spessoreFoglio / 2, 0});
    Disegno(root, "Griglia", {0, yDisegno, zTavola}, Sprite::Of(Griglia(grafite), 3 * lato), 0);
    Object& matita = AddPart(root, "Matita", Matita(), Material::Lit({Palette::white, 0.45f}),
                             {0.45f, 0.16f, -foglio.y / 2 + 0.6f});
    matita.SetLocalEuler({0, 14, 0});
}

void Segni(TrisController& gioco) {
    Object& root = gioco.Owner();
    // Three hands of each mark, taken in turn across the board.
    std::vector<Sprite> croci, cerchi;
    for (int i = 0; i < 3; ++i) {
        croci.push_back(Sprite::Of(Croce(blu, i), lato * 0.86f));
        cerchi.push_back(Sprite::Of(Cerchio(rosso, i), lato * 0.86f));
    }
    for (int i = 0; i < 9; ++i) {
        gioco.xObj[i] = Disegno(root, "Croce", Casella(i), croci[i % 3], 1).SetActive(false);
        gioco.oObj[i] =
            Disegno(root, "Cerchio", Casella(i), cerchi[(i + 1) % 3], 1).SetActive(false);
    }
    const TexturePtr tratto = Tratto();
    const auto linea = [&](int i, Vec3 centro, float angolo, float lunghezza) {
        // The outer object carries the turn about the vertical, because `Disegno` sets its own
        // rotation to lay the picture flat.
        Object& verso = root.AddChild("Linea", centro).SetLocalEuler({0, angolo, 0});
        gioco.lineeVittoria[i] =
            Disegno(verso, "Tratto", {}, Sprite::Of(tratto, lunghezza), 2).SetActive(false);
    };
    for (int i = 0; i < 3; ++i) {
        // Rows are 0 to 2 and columns 3 to 5, each centred on its middle cell, with a picture 4.95
        // long against the board's 4.5.
        linea(i, Casella(3 * i + 1), 0, 3.3f * lato);
        linea(3 + i, Casella(i + 3), 90, 3.3f * lato);
    }
    linea(6, Casella(4), 45, 3.9f * lato);
    linea(7, Casella(4), -45, 3.9f * lato);
}

void Caselle(TrisController& gioco) {
    for (int i = 0; i < 9; ++i) {
        Object& casella = gioco.Owner().AddChild("Casella", Casella(i));
        // 1.47 of the 1.5 cell, so that neighbouring colliders do not touch.
        casella.Add<BoxCollider>(Vec3(lato * 0.98f, 0.2f, lato * 0.98f));
        // The index and a handle are captured by value, as the binding outlives this loop.
        RendiToccabile(casella).eventiTocco.onPress.Bind(
            [gioco = Handle(gioco), i](Tocco&) { gioco->CliccaHotspot(i); });
    }
}

void Costruisci(Object& root) {
    const Vec2 meta = foglio / 2.0f;
    const Stage stage = AddStage(root, {.area = {{-meta.x, 0, -meta.y}, {meta.x, 0.3f, meta.y}},
                                        .pitch = 70,
                                        .fieldOfView = 20,
                                        .fill = {0.92f, 0.86f}});
    stage.backdrop->materials = {
        Materials::Wood({.color = Materials::maple, .scale = 1.4f, .grain = 0.8f, .boards = 2.2f})};
    Foglio(root);

    TrisController& gioco = root.Add<TrisController>();
    gioco.colori = {Colors::white, blu.Lighter(0.1f), rosso.Lighter(0.1f)};
    std::vector<Clips> suoni{Sounds::Stroke(Sounds::Paper, 0.3f), Sounds::Success(),
                             Sounds::Rustle(0.4f), Sounds::Disappear()};
    gioco.suoniMatita = std::move(suoni[0]);
    gioco.suoni = {std::move(suoni[1]), std::move(suoni[2]), std::move(suoni[3])};
    Segni(gioco);
    Caselle(gioco);
}

const Giocattolo giocattolo(
    {.nome = "Tris", .titolo = "Tic-tac-toe", .titoloItaliano = "Tris", .ordine = 180}, Costruisci);

}  // namespace
}  // namespace Toys::Tris
