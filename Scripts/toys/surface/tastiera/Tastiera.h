#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/scene/Object.h"
#include "Engine/ui/TextRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Tastiera {

using namespace Engine;
using namespace MirvoFramework;

/// Owns the typed text, which always ends with the cursor, and types, breaks lines and deletes
/// before it.
class Tastiera : public Component {
public:
    /// Lets deletion work whatever the number of touches.
    bool debug = false;
    /// Real seconds between the deletions of a held delete key.
    float tempoRipetizione = 0.15f;
    std::string carattereCursore = "|";
    /// The typed text; its last character is always the cursor.
    Handle<TextRenderer> scritta;
    /// How tall the text may grow, in world units, before its oldest lines scroll away.
    float altezzaMassima = 0;
    /// A soft tick for each deletion that a held key repeats.
    Clips suonoRipetizione;

    void Scrivi(const std::string& lettera);
    void Capo();
    void Cancella();
    void StartCancella();
    void StopCancella();

private:
    Routine Ripeti();
    /// One finger on the device, the mouse included.
    static bool UnSoloTocco();
    /// Puts `lettera` in place of the cursor, and the cursor after it.
    void Aggiungi(const std::string& lettera);
    void Scorri();

    RoutineHandle ripetizione;
};

/// One key: its cap goes down and up with a clack and a buzz, and it types its letter.
class PulsanteTastiera : public Component {
public:
    /// A character, "return" or "delete"; empty for a key that types nothing.
    std::string lettera;
    Handle<Tastiera> tastiera;
    /// The cap, which sinks.
    Handle<Object> pulsante;
    float modificatoreVolume = 0.5f;
    /// Seconds; about 0.1. `velocitaLascia` must not be shorter, or the way down, still running,
    /// would end last and leave the cap down.
    float velocitaPressione = 0.1f;
    Curve curvaPressione;
    float velocitaLascia = 0;
    Curve curvaLascia;
    float randomPitch = 0.15f;
    Clips suonoPremuto, suonoLasciato;

    bool isPressing = false;

    void Premi(Tocco& tocco);
    void Lascia(Tocco& tocco);
};

}  // namespace Toys::Tastiera
