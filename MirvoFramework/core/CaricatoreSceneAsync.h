// Loading and unloading scenes by name.
#pragma once

#include "Engine/scene/Scene.h"

namespace MirvoFramework {

using namespace Engine;

/// Loads a scene in the background and lets its caller choose when to switch to it. It must be
/// owned by a shared pointer, which its routine keeps.
class CaricatoreSceneAsync : public std::enable_shared_from_this<CaricatoreSceneAsync> {
public:
    /// `callbackOnUpdate` is told the progress that was read a frame before.
    Routine CoroutineCaricaScenaAsync(std::string nomeScena,
                                      bool attivaScenaAlCompletamento = false,
                                      bool additiva = false,
                                      std::function<void()> callbackOnCaricata = {},
                                      std::function<void(float)> callbackOnUpdate = {});
    /// Fails until the scene is loaded.
    void AttivaScena(const std::function<void()>& callbackSuccesso = {},
                     const std::function<void()>& callbackFallimento = {});
    bool ScenaCaricata() const { return scenaCaricata; }

private:
    std::shared_ptr<SceneLoad> operazioneAsincrona;
    float progresso = 0;
    bool scenaCaricata = false;
};

/// Done before the next frame. With `additiva` the scene joins those that are loaded.
void CaricaScena(std::string nomeScena, bool additiva = false);
/// Starts a loader as a routine of `chiamante`.
std::shared_ptr<CaricatoreSceneAsync> CaricaScenaAsync(
    std::string nomeScena, Component& chiamante, bool attivaScenaAlCompletamento = false,
    bool additiva = false, std::function<void()> callbackOnCaricata = {},
    std::function<void(float)> callbackOnUpdate = {});
void UnloadScena(std::string_view nomeScena);

/// For a button that starts the current scene afresh.
class ResettaScena : public Component {
public:
    void Resetta() { CaricaScena(Scene::Current()); }
};

}  // namespace MirvoFramework
