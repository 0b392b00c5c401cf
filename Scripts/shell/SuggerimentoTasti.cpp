#include "Scripts/shell/SuggerimentoTasti.h"

#include "Engine/input/Input.h"
#include "Scripts/shell/Pannelli.h"

namespace Shell {
namespace {

constexpr float latoTasto = 34;
constexpr float margine = 16;

/// Lays keys and words side by side, from the left.
struct Riga {
    Object& pillola;
    float larghezza = margine;

    UiLayout Posto(float quanto) {
        larghezza += quanto + 5;
        return UiLayout::At(UiAnchor::left, {larghezza - 5 - quanto / 2, 0}, {quanto, latoTasto});
    }

    Object& Tasto() {
        UiImage& tasto = Ui::AddPanel(pillola, "Tasto", Posto(latoTasto), Palette::white, 8);
        tasto.shadow = {Palette::linen.Darker(0.35f), {0, -3}, 0.5f};
        return tasto.Owner();
    }

    void Parola(std::string testo) {
        UiText& parola = Ui::AddText(pillola, "Parola", {}, std::move(testo), 22, Palette::white);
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
        Ui::AddPanel(canvas.Owner(), "Pillola", UiLayout::At(UiAnchor::bottom, {0, 56}, {}),
                     Palette::night.WithAlpha(0.8f), 20);

    Riga riga{pillola.Owner()};
    if (movimento != Movimento::Scuoti) {
        for (const float gradi : {90.0f, 0.0f, 180.0f, -90.0f}) {
            Ui::AddImage(riga.Tasto(), "Freccia", UiLayout::Fill(Vec2(7)), Icon("up"), Palette::ink)
                .Owner()
                .SetLocalEuler({0, 0, gradi});
        }
        riga.Parola(Tradotto("to tilt", "inclina"));
    }
    if (movimento != Movimento::Inclina) {
        Ui::AddText(riga.Tasto(), "Lettera", UiLayout::Fill(), "S", 22, Palette::ink);
        riga.Parola(Tradotto("to shake", "scuoti"));
    }
    pillola.Frame().SetSize({riga.larghezza + 5, latoTasto + 26});

    ConDissolvenza(pillola.Owner(), 0.5f, 0.8f).onEnable = true;
    pillola.Owner().Add<Avviso>().durata = 4.5f;
}

}  // namespace Shell
