/*
 * Loads scenes at once or through a routine that polls a background load each frame. The routine
 * holds activation back until the load is ready, then sets `scenaCaricata`, which AttivaScena
 * requires before it lets the switch go ahead. Each loader serves a single load, as that flag is
 * never cleared.
 */
#include "MirvoFramework/core/CaricatoreSceneAsync.h"

#include "Engine/platform/Log.h"

namespace MirvoFramework {
namespace {

Scene::Mode Modo(bool additiva) {
    return additiva ? Scene::Mode::Add : Scene::Mode::Replace;
}

}  // namespace

Routine CaricatoreSceneAsync::CoroutineCaricaScenaAsync(
    std::string nomeScena, bool attivaScenaAlCompletamento, bool additiva,
    std::function<void()> callbackOnCaricata, std::function<void(float)> callbackOnUpdate) {
    // The routine uses members after every suspension, so this copy keeps the loader alive even if
    // the caller drops its pointer.
    const auto inVita = shared_from_this();
    co_await NextFrame();
    operazioneAsincrona = Scene::LoadInBackground(nomeScena, Modo(additiva));
    // When no load starts, the routine ends without calling either callback.
    if (!operazioneAsincrona) co_return;
    operazioneAsincrona->allowActivation = false;

    while (!operazioneAsincrona->isDone && !scenaCaricata) {
        // Called before the new reading, so the first report is 0 and the reading that ends the
        // loop is not reported.
        if (callbackOnUpdate) callbackOnUpdate(progresso);
        progresso = operazioneAsincrona->progress;
        if (progresso >= SceneLoad::readyProgress) {
            // Set before the callback, so that the callback may itself call AttivaScena.
            scenaCaricata = true;
            if (callbackOnCaricata) callbackOnCaricata();
            if (attivaScenaAlCompletamento) AttivaScena();
        }
        co_await NextFrame();
    }
}

void CaricatoreSceneAsync::AttivaScena(const std::function<void()>& callbackSuccesso,
                                       const std::function<void()>& callbackFallimento) {
    // A true flag also guarantees that `operazioneAsincrona` is not null. Success means that
    // activation was allowed, not that the switch has finished.
    if (scenaCaricata) {
        operazioneAsincrona->allowActivation = true;
        if (callbackSuccesso) callbackSuccesso();
    } else {
        Log::Info("Scene Loader: scena non ancora caricata!");
        if (callbackFallimento) callbackFallimento();
    }
}

void CaricaScena(std::string nomeScena, bool additiva) {
    Scene::Load(std::move(nomeScena), Modo(additiva));
}

std::shared_ptr<CaricatoreSceneAsync> CaricaScenaAsync(
    std::string nomeScena, Component& chiamante, bool attivaScenaAlCompletamento, bool additiva,
    std::function<void()> callbackOnCaricata, std::function<void(float)> callbackOnUpdate) {
    auto caricatore = std::make_shared<CaricatoreSceneAsync>();
    chiamante.Run(caricatore->CoroutineCaricaScenaAsync(
        std::move(nomeScena), attivaScenaAlCompletamento, additiva, std::move(callbackOnCaricata),
        std::move(callbackOnUpdate)));
    return caricatore;
}

void UnloadScena(std::string_view nomeScena) {
    if (!Scene::Unload(nomeScena)) {
        Log::Warning("SceneManager: non posso eliminare una scena non caricata!");
    }
}

}  // namespace MirvoFramework
