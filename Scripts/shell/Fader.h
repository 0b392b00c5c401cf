// What covers the screen while something else is being built.
#pragma once

#include "Engine/ui/Canvas.h"

namespace Shell {

using namespace Engine;

/// The boot scene's panel: loads "Main" behind itself and then fades away.
class Fader : public Component {
public:
    /// The fade follows the app's age, not its own: at 1 it ends when the app is a second old.
    float velocita = 1;
    Handle<UiRect> fader;
    Handle<UiGroup> faderGroup;

private:
    void OnStart() override { Run(Avvio()); }

    Routine Avvio();
    Routine LoadScene();
    Routine FadeOut();
};

/// The overlay that covers start-up and every change of toy.
class Loader : public Component {
public:
    Handle<Object> scrittaInMezzoCinese;

    void MettiScrittaCinese() { scrittaInMezzoCinese->SetActive(true); }
    void TogliScrittaCinese() { scrittaInMezzoCinese->SetActive(false); }
    void PrimaVoltaFinita() { TogliScrittaCinese(); }
};

}  // namespace Shell
