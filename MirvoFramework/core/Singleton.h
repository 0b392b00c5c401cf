// Bases for the managers of which there is one for the whole run.
#pragma once

#include <string>
#include <typeinfo>

#include "Engine/platform/Log.h"
#include "Engine/scene/Scene.h"

namespace MirvoFramework {

using namespace Engine;

/// The name of a class without its namespaces.
std::string NomeTipo(const std::type_info& tipo);

/// A manager that a scene must hold. The first one created survives scene loads, with the tree it
/// is in; a later one destroys its own object.
///
///     class AudioManager : public Singleton<AudioManager> { ... };
template <class T>
class Singleton : public Component {
public:
    /// None, with a warning, when no scene has provided one.
    static Handle<T> Instance() {
        if (!instance) Log::Warning("Singleton non trovato! Proseguo comunque.");
        return instance;
    }
    /// Never logs, searches or creates.
    static bool IsCreato() { return static_cast<bool>(instance); }

protected:
    /// An override must call this.
    void OnCreate() override {
        if (instance && instance.Id() != Id()) {
            Owner().Destroy();
            return;
        }
        instance = static_cast<T&>(*this);
        Scene::KeepAcrossLoads(Owner());
    }

    static inline Handle<T> instance;
};

/// A manager that finds or makes itself when it is first asked for.
template <class T>
class SingletonIstanziabile : public Singleton<T> {
public:
    static Handle<T> Instance() {
        Handle<T>& slot = Singleton<T>::instance;
        if (slot) return slot;
        const std::string nome = NomeTipo(typeid(T));
        Log::Info("SINGLETON: {} creato!", nome);
        slot = Scene::FindFirst<T>();
        if (!slot) slot = Object::Create(nome).Add<T>();
        return slot;
    }
};

}  // namespace MirvoFramework
