// Helpers for scene objects and their components.
#pragma once

#include "Engine/scene/Scene.h"

namespace MirvoFramework {

using namespace Engine;

/// Lets one template serve both objects and components.
inline Object& OggettoDi(Object& oggetto) {
    return oggetto;
}
inline Object& OggettoDi(const Component& componente) {
    return componente.Owner();
}

/// Inactive objects included; parents come before their children.
template <class T>
std::vector<Handle<T>> FindObjectsOfTypeAll() {
    return Scene::FindAll<T>(Search::All);
}

/// Each object's first component of the type, or none in its place.
template <class T>
std::vector<Handle<T>> GetComponentInArray(const std::vector<Handle<Object>>& arraySorgente) {
    std::vector<Handle<T>> componenti;
    for (const Handle<Object>& oggetto : arraySorgente) componenti.push_back(oggetto->Get<T>());
    return componenti;
}

void SetActiveSeNecessario(Object& oggetto, bool active);
/// From the last child to the first.
void DestroyChildren(Object& oggetto);
inline void Destroy(Object& oggetto) {
    oggetto.Destroy();
}

inline std::vector<Handle<Object>> PrendiChildren(const Object& oggetto) {
    return oggetto.Children();
}
inline constexpr auto& PrendiChildrenExtension = PrendiChildren;
inline constexpr auto& PrendiChildrenList = PrendiChildren;
inline constexpr auto& PrendiChildrenListExtension = PrendiChildren;

/// Whether it is one of the names in `Layers`.
bool LayerEsiste(std::string_view nomeLayer);

/// Calls `funzione` that many frames later, or at once for none. The call is dropped if the
/// caller's object is deactivated meanwhile.
RoutineHandle InvokeNextFrame(Component& chiamante, std::function<void()> funzione,
                              int numeroFrameDaAspettare = 1);
Routine InvokeNextFrameCoroutine(std::function<void()> funzione, int numeroFrameDaAspettare = 1);

}  // namespace MirvoFramework
