/*
 * Plays the splash in two routines: `Presenta` shows the tips and then the logo clip, and
 * `CaricaScena` brings up the loader and loads the main scene.
 */
#include "Scripts/shell/splash/ControllerSplashScreenStorvia.h"

#include "Engine/scene/Scene.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Avvio.h"

namespace Shell {

void ControllerSplashScreenStorvia::VideoFinito() {
    // The clip's end, its error and the time limit all arrive here. The first one starts the
    // loading and the flag drops the others.
    if (!std::exchange(isVideoFinito, true)) Run(CaricaScena());
}

Routine ControllerSplashScreenStorvia::Presenta() {
    co_await RealSeconds(0.5f);
    MirvoTween::Alpha(healthyTips, 1, 0.5f);
    co_await RealSeconds(3);
    MirvoTween::Alpha(healthyTips, 0, 0.5f);
    co_await RealSeconds(0.5f);
    MirvoTween::Colore(Owner(), Colors::white, Colors::black, 0.5f)
        .SetOnUpdate([this](Color colore) { telecamera->background = colore; });
    co_await RealSeconds(0.5f);

    videoLogo->onEnd.Listen(*this, &ControllerSplashScreenStorvia::VideoFinito);
    videoLogo->onError.Listen(*this, &ControllerSplashScreenStorvia::VideoFinito);
    // Set before the wait below, so that a clip that never becomes ready cannot hold up the
    // splash.
    After(RealSeconds(attesaMassimaVideo), [this] { VideoFinito(); });
    videoLogo->Play();
    while (!videoLogo->IsPrepared()) co_await NextFrame();
    schermo->texture = videoLogo->Picture();
    schermo->SetEnabled(true);
}

Routine ControllerSplashScreenStorvia::CaricaScena() {
    co_await RealSeconds(1);
    loader->Appari([] { Scene::Load(scenaPrincipale); });
}

}  // namespace Shell
