#pragma once

#include "Engine/scene/Object.h"

namespace Engine {

/// Owns every object and calls the components. Private to the engine; others use `Scene.h`.
class World {
public:
    enum class Phase { Start, PhysicsStep, Frame, LateFrame, BeforeDraw };
    static constexpr uint8_t Bit(Phase phase) { return 1 << static_cast<int>(phase); }

    static std::vector<std::unique_ptr<Object>>& Roots();

    /// Starts the components that are waiting to, then gives every live one the phase's callback.
    static void RunPhase(Phase phase);
    static void Pause(bool paused);
    static void Quit();
    /// Frees what has been asked to go.
    static void Sweep();
    /// Asks every root to go; with `keptToo` even those that survive scene loads.
    static void DestroyRoots(bool keptToo);
    static void Keep(Object& root) { root.keptAcrossScenes = true; }
    static bool IsKept(Object& object) { return object.Root().keptAcrossScenes; }

    /// Runs `build` on the inactive `root`, validates what it added, and activates it.
    static void Build(Object& root, const std::function<void(Object&)>& build);
    static bool IsBuilding();

    static void Enlist(Component& component);
    static void DestroyLater(Entity& entity);
    /// Calls back, turning an exception into an error in the log.
    static void Call(Component& component, void (Component::*callback)());

private:
    static void StartWaiting();
    static void NotifyDestroyed(Component& component);
};

}  // namespace Engine
