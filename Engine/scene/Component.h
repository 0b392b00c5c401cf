#pragma once

#include <memory>
#include <vector>

#include "Engine/scene/Handle.h"
#include "Engine/scene/Routine.h"

namespace Engine {

class Object;

/// A behaviour attached to an object. Its settings are public fields, and it overrides the
/// callbacks that it needs; one that it leaves alone costs nothing.
///
/// `Object::Clone` copies a component with its copy constructor, so it must have one, and that
/// constructor must not look through handles. Wrap in `Transient` what a copy must not inherit.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`: enabled, and on an active object.
    bool IsLive() const { return state->live; }
    /// Disables the component now and removes it at the end of the frame.
    void Destroy();

    /// Runs `routine` up to its first wait. It ends early if the object is deactivated or the
    /// component destroyed (not when it is merely disabled), and does not start on an inactive one.
    RoutineHandle Run(Routine routine);
    /// Calls `action` when `wait` is over, as a routine: `After(Seconds(2), [this] { Open(); })`.
    RoutineHandle After(Wait wait, std::function<void()> action);
    void StopRoutines();

protected:
    Component() = default;
    Component(const Component&) = default;

private:
    friend class Object;
    friend class World;

    /// While a scene is being built, as the component is added: fill settings from the object.
    virtual void OnReset() {}
    /// When the scene has been built, before it is activated: derive settings from settings.
    virtual void OnValidate() {}
    /// Once, when the object is first active, even if the component is disabled. Every component of
    /// a tree is created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the recurring callbacks.
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    /// After every `OnFrame`, tween and routine of the frame.
    virtual void OnLateFrame();
    /// After every `OnLateFrame`, when all poses are final: for what only mirrors the scene.
    virtual void OnBeforeDraw();
    virtual void OnDisable() {}
    /// At the end of the frame, if the component was created. Handles into its tree still work.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// The object's world pose changed for the first time since it was last read. Called in the
    /// middle of the change: take note, and neither read nor move anything.
    virtual void OnPoseChanged() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnHierarchyChanged() {}

    void CreateIfDue();
    /// Calls `OnEnable` or `OnDisable` if the flags ask for it.
    void Reconcile();

    struct State {
        bool creating = false;
        bool created = false;
        bool started = false;
        bool live = false;
        bool destroyed = false;
        /// One bit for each `World::Phase`: on its list, and found to have no override.
        uint8_t listed = 0;
        uint8_t unwanted = 0;
        std::vector<RoutineHandle> routines;
    };

    Object* owner = nullptr;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    bool enabled = true;
    Transient<State> state;
};

}  // namespace Engine
