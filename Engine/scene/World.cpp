/*
 * Calls components phase by phase and frees what has been destroyed. `Enlist` puts a component on
 * the list of each phase that it wants, and `RunPhase` first starts those that wait, then walks
 * its phase's list. Destruction has two steps: `DestroyLater` only queues an entity, and `Sweep`
 * calls `OnDestroy` and then frees it. `state->listed` mirrors the lists, so each removal from a
 * list must clear its bit.
 */
#include "Engine/scene/World.h"

#include <array>

#include "Engine/platform/Log.h"
#include "Engine/scene/Scene.h"

namespace Engine {
namespace {

constexpr int phaseCount = static_cast<int>(World::Phase::BeforeDraw) + 1;

/// Who gets each phase, in the order in which they were enabled. Entries that have been disabled
/// or destroyed are dropped after the next walk.
std::array<std::vector<Handle<Component>>, phaseCount> lists;
std::vector<Handle<Entity>> doomed;
int buildDepth = 0;

}  // namespace

std::vector<std::unique_ptr<Object>>& World::Roots() {
    static std::vector<std::unique_ptr<Object>> roots;
    return roots;
}

void World::Call(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (const std::exception& error) {
        Log::Error("In {}: {}", component.Owner().name, error.what());
    }
}

// The `listed` bit prevents a second entry when a component is enabled again before its old entry
// has been dropped.
void World::Enlist(Component& component) {
    Component::State& state = *component.state;
    for (int i = 0; i < phaseCount; ++i) {
        const uint8_t bit = Bit(static_cast<Phase>(i));
        if ((state.listed | state.unwanted) & bit) continue;
        state.listed |= bit;
        lists[i].emplace_back(component);
    }
}

void World::StartWaiting() {
    auto& waiting = lists[static_cast<int>(Phase::Start)];
    // The size is read anew each time, so a component that an `OnStart` enables is started in this
    // same pass.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        if (!component) continue;
        Component::State& state = *component->state;
        // Cleared before the check for `live`, so that a component disabled while waiting can be
        // enlisted again later.
        state.listed &= ~Bit(Phase::Start);
        if (!state.live) continue;
        state.started = true;
        // Marking the phase as unwanted keeps `Enlist` from listing the component again, so
        // `OnStart` runs once.
        state.unwanted |= Bit(Phase::Start);
        Call(*component, &Component::OnStart);
    }
    waiting.clear();
}

void World::RunPhase(Phase phase) {
    StartWaiting();
    if (phase == Phase::Start) return;
    static constexpr std::array<void (Component::*)(), phaseCount> callbacks{
        nullptr, &Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame,
        &Component::OnBeforeDraw};

    auto& list = lists[static_cast<int>(phase)];
    // The count is fixed beforehand: components enlisted by a callback get this phase the next
    // time it runs.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->state->live && component->state->started) {
            Call(*component, callbacks[static_cast<int>(phase)]);
        }
    }
    std::erase_if(list, [bit = Bit(phase)](const Handle<Component>& component) {
        if (!component) return true;
        Component::State& state = *component->state;
        if (state.live && !(state.unwanted & bit)) return false;
        state.listed &= ~bit;
        return true;
    });
}

void World::Pause(bool paused) {
    for (const auto& component : Scene::FindAll<Component>()) {
        if (!component->IsLive()) continue;
        Log::Guard("a pause callback", [&] { component->OnPause(paused); });
    }
}

void World::Quit() {
    for (const auto& component : Scene::FindAll<Component>()) {
        if (component->IsLive()) Call(*component, &Component::OnQuit);
    }
}

void World::DestroyLater(Entity& entity) {
    doomed.emplace_back(entity);
}

void World::NotifyDestroyed(Component& component) {
    component.state->destroyed = true;
    // `created` is cleared as it is read, so a component queued both by itself and through its
    // object hears `OnDestroy` once, and one that was never created does not hear it.
    if (std::exchange(component.state->created, false)) Call(component, &Component::OnDestroy);
}

// Everyone is told before anything is freed, so that `OnDestroy` finds its neighbours in place.
void World::Sweep() {
    // An `OnDestroy` may queue more entities; the index and the fresh size bring them into this
    // sweep.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (const auto component = doomed[i].As<Component>()) {
            NotifyDestroyed(*component);
            continue;
        }
        // Handles are collected before any callback runs, since a callback may change the tree
        // being walked.
        std::vector<Handle<Component>> components;
        doomed[i].As<Object>()->ForEachEntity([&](const Entity& entity) {
            const Handle<Entity> handle = EntityTable::Find(entity.Id());
            if (const auto component = handle.As<Component>()) components.push_back(component);
        });
        for (const auto& component : components) NotifyDestroyed(*component);
    }
    // The queue is emptied before anything is freed. An entity that went with its parent earlier
    // in this loop matches neither branch.
    for (const Handle<Entity>& entity : std::exchange(doomed, {})) {
        if (const auto object = entity.As<Object>()) {
            std::erase_if(object->Siblings(),
                          [](const auto& sibling) { return sibling->destroyed; });
        } else if (const auto component = entity.As<Component>()) {
            std::erase_if(component->Owner().components,
                          [](const auto& other) { return other->state->destroyed; });
        }
    }
}

void World::DestroyRoots(bool keptToo) {
    for (const Handle<Object>& root : Scene::Roots()) {
        if (keptToo || !root->keptAcrossScenes) root->Destroy();
    }
}

// A builder that throws is caught by the guard, so `buildDepth` is still lowered and the part that
// was built is validated and activated. The depth is a count because builders may build other
// trees.
void World::Build(Object& root, const std::function<void(Object&)>& build) {
    root.SetActive(false);
    ++buildDepth;
    Log::Guard(std::string(root.name), [&] { build(root); });
    for (const auto& component : root.GetAllInChildren<Component>(Search::All)) {
        Call(*component, &Component::OnValidate);
    }
    --buildDepth;
    root.SetActive(true);
}

bool World::IsBuilding() {
    return buildDepth > 0;
}

}  // namespace Engine
