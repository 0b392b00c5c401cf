/*
 * Switches, destroys and schedules work on scene objects, and checks layer names.
 */
#include "MirvoFramework/core/Oggetti.h"

namespace MirvoFramework {

void SetActiveSeNecessario(Object& oggetto, bool active) {
    if (oggetto.IsActiveSelf() != active) oggetto.SetActive(active);
}

void DestroyChildren(Object& oggetto) {
    // `auto` makes a copy, so destroying children cannot disturb the list being walked.
    const auto figli = oggetto.Children();
    for (auto figlio = figli.rbegin(); figlio != figli.rend(); ++figlio) (*figlio)->Destroy();
}

bool LayerEsiste(std::string_view nomeLayer) {
    return nomeLayer == "normal" || nomeLayer == "ui" || nomeLayer == "touch" ||
           nomeLayer == "brush";
}

RoutineHandle InvokeNextFrame(Component& chiamante, std::function<void()> funzione,
                              int numeroFrameDaAspettare) {
    return chiamante.Run(InvokeNextFrameCoroutine(std::move(funzione), numeroFrameDaAspettare));
}

// The function is taken by value so that it lives in the coroutine while it waits; a reference
// could dangle. Zero or a negative count calls it without waiting.
Routine InvokeNextFrameCoroutine(std::function<void()> funzione, int numeroFrameDaAspettare) {
    if (numeroFrameDaAspettare > 0) co_await Frames(numeroFrameDaAspettare);
    funzione();
}

}  // namespace MirvoFramework
