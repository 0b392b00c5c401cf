// The pieces that the shell's screens are made of. Sizes are in units of a 540 by 960 canvas.
#pragma once

#include "Art/Controls.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Shell {

using namespace Art;
using namespace MirvoFramework;

/// The sorting orders of the shell's canvases, all above those of a toy.
namespace Ordine {
inline constexpr int menu = 100;
inline constexpr int opzioni = 110;
inline constexpr int pannelli = 120;
inline constexpr int avvisi = 130;
inline constexpr int loader = 140;
inline constexpr int fader = 150;
inline constexpr int visualizzatore = 160;
}  // namespace Ordine

/// The one of the two texts that suits the device.
std::string Tradotto(std::string inglese, std::string italiano);
/// A file of the shell's folder of drawings, by its name without ".svg".
TexturePtr Disegno(std::string_view nome);

/// Adds a canvas, and returns the part of it that no notch or system bar covers.
Object& AreaSicura(Object& genitore, std::string nome, int ordine);

/// Lets the object and all below it fade in and out, in that many seconds.
Transizione& ConDissolvenza(Object& oggetto, float entrata, float uscita);
/// Lets the object spring up from nothing, and shrink back to it.
Transizione& ConScatto(Object& oggetto);
/// Gives the button the app's sound. Bind its action first, for that may silence all that plays.
UiButton& ConSuono(UiButton& bottone);

/// A pill with a word on it.
UiButton& BottoneConScritta(Object& genitore, std::string nome, const UiLayout& posto,
                            std::string scritta, Color sfondo, Color inchiostro = Palette::ink);

/// A white card on a veil that keeps touches from what is behind it.
struct Finestra {
    /// Inactive at first. It fades in whenever it is activated, and out at `Chiudi`.
    Object& radice;
    Object& scheda;

    Finestra(Object& canvas, std::string nome, Vec2 dimensione);
    /// Makes `bottone` close it.
    void Chiudi(UiButton& bottone) const;
};

/// The mark and the name of the app, in the middle of `genitore`.
void Marchio(Object& genitore);
/// The mark and the name of the app in the middle of a plain screen.
UiImage& Sipario(Object& canvas, std::string nome);

/// Fades its object away again a while after each time that it is shown.
class Avviso : public Component {
public:
    /// In real seconds.
    float durata = 2;

private:
    void OnEnable() override;
};

}  // namespace Shell
