/*
 * Shows a short-lived pill with the keys that replace tilting and shaking, and does nothing where
 * there is an accelerometer. A small layout cursor places each key or word as it is added and
 * remembers the widest line. The pill therefore starts without a layout and gets its size and
 * place only once everything is in it. It then fades in, and an Avviso fades it out.
 */
#include "Scripts/shell/SuggerimentoTasti.h"

#include <algorithm>

#include "Engine/input/Input.h"
#include "Engine/platform/Screen.h"
#include "Scripts/shell/Pannelli.h"

namespace Shell {
namespace {

constexpr float latoTasto = 34;
constexpr float margine = 16;

/// Lays keys and words side by side, from the left, in one line or more.
struct Riga {
    Object& pillola;
    float larghezza = margine;
    float massima = 0;
    int righe = 1;

    // Moves the cursor past the item and a gap of 5, then works back to the item's centre. The
    // first key takes the cursor from 16 to 55 and is centred at 33, so it spans 16 to 50. Line
    // centres lie 30 and then 72 below the top.
    UiLayout Posto(float quanto) {
        larghezza += quanto + 5;
        massima = std::max(massima, larghezza);
        const float sotto = 13 + latoTasto / 2 + static_cast<float>(righe - 1) * (latoTasto + 8);
        return UiLayout::At(UiAnchor::topLeft, {larghezza - 5 - quanto / 2, -sotto},
                            {quanto, latoTasto});
    }

    void ACapo() {
        larghezza = margine;
        ++righe;
    }

    Vec2 Misura() const {
        // One line gives a height of 60, two give 102: 13 units stay free above and below the
        // keys.
        return {massima + 5, static_cast<float>(righe) * (latoTasto + 8) - 8 + 26};
    }

    Object& Tasto() {
        UiImage& tasto = Ui::AddPanel(pillola, "Tasto", Posto(latoTasto), Palette::white, 8);
        tasto.shadow = {Palette::linen.Darker(0.35f), {0, -3}, 0.5f};
        return tasto.Owner();
    }

    void Parola(std::string testo) {
        UiText& parola = Ui::AddText(pillola, "Parola", {}, std::move(testo), 22, Palette::white);
        // Wrapping goes off before the measuring, so that the preferred width is that of the text
        // on a single line.
        parola.wraps = false;
        parola.Frame().SetLayout(Posto(parola.PreferredSize().x + margine));
    }
};

}  // namespace

void SuggerisciTasti(Object& radice, Movimento movimento) {
    if (Input::HasAccelerometer()) return;
    Canvas& canvas = Ui::AddCanvas(radice, "SuggerimentoTasti", controlsOrder + 1);
    canvas.takesPointers = false;
    UiImage& pillola =
        Ui::AddPanel(canvas.Owner(), "Pillola", {}, Palette::night.WithAlpha(0.8f), 20);

    // In a wide window the toy stands in the middle, down to the bottom edge: the hint keeps to
    // the corner, in a line for each movement.
    const bool largo = Screen::Size().x > Screen::Size().y;
    Riga riga{pillola.Owner()};
    if (movimento != Movimento::Scuoti) {
        // Turning the upward arrow gives left, up, down and right, in that order.
        for (const float gradi : {90.0f, 0.0f, 180.0f, -90.0f}) {
            Ui::AddImage(riga.Tasto(), "Freccia", UiLayout::Fill(Vec2(7)), Icon("up"), Palette::ink)
                .Owner()
                .SetLocalEuler({0, 0, gradi});
        }
        riga.Parola(Tradotto("to tilt", "inclina"));
    }
    if (largo && movimento == Movimento::InclinaEScuoti) riga.ACapo();
    if (movimento != Movimento::Inclina) {
        Ui::AddText(riga.Tasto(), "Lettera", UiLayout::Fill(), "S", 22, Palette::ink);
        riga.Parola(Tradotto("to shake", "scuoti"));
    }
    const Vec2 misura = riga.Misura();
    // The position is that of the pill's centre, so half its size is added to keep its edges 26
    // units from the corner.
    pillola.Frame().SetLayout(
        largo ? UiLayout::At(UiAnchor::bottomLeft, {26 + misura.x / 2, 26 + misura.y / 2}, misura)
              : UiLayout::At(UiAnchor::bottom, {0, 56}, misura));

    ConDissolvenza(pillola.Owner(), 0.5f, 0.8f).onEnable = true;
    pillola.Owner().Add<Avviso>().durata = 4.5f;
}

}  // namespace Shell
