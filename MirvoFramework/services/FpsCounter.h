// Components that show the frame rate.
#pragma once

#include <array>

#include "MirvoFramework/core/Eventi.h"

namespace Engine {
class UiText;
}  // namespace Engine

namespace MirvoFramework {

using namespace Engine;

/// Shows the smoothed frame rate and frame time in the top left corner of the screen.
class FpsCounter : public Component {
public:
    /// Real seconds between refreshes.
    float sogliaTimer = 0.25f;
    /// Shows 59 and 61 as 60, and so on for every ten.
    bool normalizzaFPS = true;
    bool mostraFPS = true;
    bool mostraMillisecondi = true;
    /// The font size as a fraction of the screen's height.
    float percentualeGrandezzaFont = 0.04f;
    /// Receives the frame-rate text at each refresh.
    EventoStringa eventoAggiornaScritta;

    void Aggiorna();
    const std::string& StringaFps() const { return stringaFps; }
    const std::string& StringaMillisecondi() const { return stringaMillisecondi; }

private:
    /// A black text and the white one over it.
    using Riga = std::array<Handle<UiText>, 2>;

    void OnStart() override;
    void OnFrame() override;

    static void Scrivi(const Riga& riga, const std::string& testo, int grandezza, int altezza);

    float durataFrame = 0;
    float timer = 0;
    std::string stringaFps;
    std::string stringaMillisecondi;
    Riga rigaFps;
    Riga rigaMillisecondi;
};

/// Writes the frame rate into the canvas text of its own object.
class ShowFps : public Component {
public:
    /// Aims for 60 frames a second rather than the display's rate.
    bool bloccaFps = false;
    /// Scaled seconds between refreshes; 0 is every frame.
    float frequenza = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<UiText> testo;
    float timer = 0;
};

}  // namespace MirvoFramework
