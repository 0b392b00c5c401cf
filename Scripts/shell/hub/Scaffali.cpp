/*
 * Builds the hub's shelves and what stands on them from layered drawings. Everything is measured
 * from the middle of a row, and `Posato` brings the foot of each standing drawing to the height
 * `piano`, so drawings of different sizes share one floor. `Mensola` makes the row, and the other
 * functions fill the object that it returns or decorate the wall beside it.
 */
#include "Scripts/shell/hub/Scaffali.h"

namespace Shell {
namespace {

/// Heights from the middle of a row: where things stand, and the middle of the shelf's edge.
constexpr float piano = -18;
constexpr float bordo = piano - 13;
constexpr float latoQuadretto = 88;
constexpr Color incisione = Color::Hex(0x5C4023);

/// Lays a drawing of that size so that its point `piede`, from the top left, is on `posizione`.
UiLayout Posato(Vec2 dimensione, Vec2 piede, Vec2 posizione) {
    // The pivot is a fraction counted from the bottom left, hence the flipped y. The shelf, 270 by
    // 64 with its foot at (135, 10), gets (0.5, 1 - 10 / 64), about (0.5, 0.84).
    const Vec2 perno(piede.x / dimensione.x, 1 - piede.y / dimensione.y);
    return UiLayout::Centred(dimensione, posizione).WithPivot(perno);
}

}  // namespace

Object& Mensola(Object& parete, float sotto) {
    // Half a row is added to reach the middle: a row that begins at 268 is centred at -333.
    const UiLayout riga =
        UiLayout::At(UiAnchor::top, {0, -sotto - passoScaffali / 2}, {270, passoScaffali});
    Object& scaffale = Ui::AddRect(parete, "Scaffale", riga).Owner();
    Ui::AddImage(scaffale, "Mensola", Posato({270, 64}, {135, 10}, {0, piano}),
                 Disegno("scaffale"));
    return Ui::AddRect(scaffale, "Ripiano").Owner();
}

UiButton& Quadretto(Object& ripiano, std::string nome, std::string titolo, TexturePtr immagine,
                    Color colore) {
    // Two cells stand 120 apart, at -60 and 60, so a width of 112 leaves 8 between them.
    const UiLayout casella = UiLayout::Centred({112, passoScaffali + 6});
    Object& voce = Ui::AddPanel(ripiano, std::move(nome), casella, Colors::clear).Owner();
    UiText& scritta = Ui::AddText(voce, "Titolo", UiLayout::Centred({108, 16}, {0, bordo}),
                                  std::move(titolo), 11.5f, incisione);
    // A long name shrinks on one line, as the shelf's edge has no room for a second.
    scritta.wraps = false;
    scritta.shrinksToFit = true;

    // It is pressed towards its foot, so that it stays on the shelf.
    const UiLayout inPiedi = UiLayout::Centred(Vec2(latoQuadretto), {0, piano});
    Object& quadro = Ui::AddRect(voce, "Quadro", inPiedi.WithPivot(UiAnchor::bottom)).Owner();
    Ui::AddImage(quadro, "Immagine", UiLayout::Fill(Vec2(4)), immagine,
                 immagine ? Colors::white : colore)
        .cornerRadius = 11;
    if (!immagine) Ui::AddImage(quadro, "Sassi", UiLayout::Fill(Vec2(16)), Disegno("sassi"));
    // The shadow is larger than the picture, and must not catch presses.
    Ui::AddImage(quadro, "Ombra", Posato({106, 102}, {49, 48}, {}), Disegno("ombra-cornice"))
        .takesPointers = false;
    Ui::AddImage(quadro, "Cornice", UiLayout::Fill(Vec2(-1)), Disegno("cornice"));

    // The button is on the clear cell, so the name can be pressed too, while only the picture
    // shrinks.
    UiButton& bottone = voce.Add<UiButton>();
    bottone.face = quadro;
    bottone.pressedScale = 0.93f;
    return bottone;
}

void Soprammobile(Object& scaffale, int indice) {
    constexpr float scala = 0.36f;
    // Even ones go left, odd ones right. The small shelf is 97.2 wide, so its inner edge is 228 -
    // 48.6 = 179.4 from the middle, outside the canvas's half width of 135.
    const Vec2 posto(indice % 2 == 0 ? -228 : 228, -20);
    Object& angolo = Ui::AddRect(scaffale, "Soprammobile", UiLayout::Centred({}, posto)).Owner();
    Ui::AddImage(angolo, "Mensola",
                 Posato(Vec2(270, 64) * scala, Vec2(135, 10) * scala, {0, piano}),
                 Disegno("scaffale"));
    // Numbers 1, 4, 7 and so on get the stones, the others a plant.
    if (indice % 3 != 1) return Pianta(angolo, 0);
    Ui::AddImage(angolo, "Sassi", Posato(Vec2(48), {24, 43}, {0, piano}), Disegno("sassi"));
}

void Pianta(Object& ripiano, float x) {
    // Size and foot are scaled alike, which keeps the foot at the same point of the drawing.
    Ui::AddImage(ripiano, "Pianta", Posato(Vec2(80, 96) * 0.75f, Vec2(38, 88) * 0.75f, {x, piano}),
                 Disegno("pianta"));
}

}  // namespace Shell
