/*
 * Brings the main scene in behind the boot panel: the panel is kept across scene loads, the load
 * runs as a routine of its own, and 0.4 seconds after it starts a second routine begins the fade
 * and finally deactivates the panel.
 */
#include "Scripts/shell/Fader.h"

#include "Engine/animation/Animate.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Time.h"
#include "Scripts/shell/Avvio.h"

namespace Shell {

Routine Fader::Avvio() {
    Scene::KeepAcrossLoads(Owner());
    co_await Seconds(0.1f);
    Animate::Scale(fader->Owner(), Vec3(1), 0.1f);
    Run(LoadScene());
    co_await Seconds(0.4f);
    Run(FadeOut());
}

Routine Fader::LoadScene() {
    const std::shared_ptr<SceneLoad> caricamento = Scene::LoadInBackground(scenaPrincipale);
    caricamento->allowActivation = false;
    while (caricamento->progress <= 0.89f) co_await NextFrame();
    caricamento->allowActivation = true;
}

Routine Fader::FadeOut() {
    while (faderGroup->alpha > 0) {
        // With velocita at 2, alpha is 0.5 when the app's clock reads 0.25 seconds.
        faderGroup->alpha = Lerp(1.0f, 0.0f, static_cast<float>(Time::Now()) * velocita);
        co_await Seconds(0.016f);
    }
    Owner().SetActive(false);
}

}  // namespace Shell
