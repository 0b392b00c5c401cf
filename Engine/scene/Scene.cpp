/*
 * Registers builders by path and turns them into object trees and loaded scenes. A load request
 * waits in `pendingLoads` until `Loop::AdvanceLoad` passes it to `Open`, which clears the old
 * roots if asked, builds the tree and records its roots in `loadedScenes` for `Unload`. The
 * searches walk the live roots that `World` holds, not that record, so they also find objects made
 * outside of any scene.
 */
#include "Engine/scene/Scene.h"

#include <map>

#include "Engine/platform/Log.h"
#include "Engine/scene/Scheduler.h"
#include "Engine/scene/World.h"

namespace Engine {
namespace {

struct PendingLoad {
    std::shared_ptr<SceneLoad> load;
    Scene::Mode mode;
};

std::vector<PendingLoad> pendingLoads;
/// The roots of each loaded scene, by its path.
std::map<std::string, std::vector<Handle<Object>>, std::less<>> loadedScenes;
std::string currentScene;

std::map<std::string, Builder, std::less<>>& Builders() {
    // A local static exists from its first use, so a `Resource` at namespace scope in another
    // source file can register whatever the order of initialization.
    static std::map<std::string, Builder, std::less<>> builders;
    return builders;
}

void Walk(Object& object, const std::function<void(Object&)>& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) Walk(*object.Child(i), visit);
}

void WalkAll(const std::function<void(Object&)>& visit) {
    for (const auto& root : World::Roots()) Walk(*root, visit);
}

void Open(const std::string& path, Scene::Mode mode) {
    if (mode == Scene::Mode::Replace) {
        World::DestroyRoots(false);
        // The old scene is told and freed before the new one is built, so the two never overlap.
        World::Sweep();
        loadedScenes.clear();
        currentScene = path;
    }
    std::vector<Handle<Object>> tops;
    Object& holder = Build(path, [&](Object& root) {
        // `at` throws if the resource has gone since the request; `World::Build` guards the call,
        // and the scene then has an empty holder.
        Builders().at(path)(root);
        // The children sleep until they are roots, so that none wakes with a parent.
        for (const Handle<Object>& child : root.Children()) {
            // Only children that the builder left active are remembered, so one that it switched
            // off stays off.
            if (child->IsActiveSelf()) tops.push_back(child);
        }
        for (const Handle<Object>& top : tops) top->SetActive(false);
    });
    // A scene added twice keeps all its roots under one entry, and a single `Unload` takes both
    // copies.
    std::vector<Handle<Object>>& roots = loadedScenes[path];
    roots.emplace_back(holder);
    for (const Handle<Object>& child : holder.Children()) roots.emplace_back(child->SetParent({}));
    for (const Handle<Object>& top : tops) top->SetActive(true);
}

}  // namespace

Object& Build(std::string name, const Builder& builder, Handle<Object> parent) {
    Object& root = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    World::Build(root, builder);
    return root;
}

bool IsBuilding() {
    return World::IsBuilding();
}

Resource::Resource(std::string path, Builder builder) : path(std::move(path)) {
    // `emplace` leaves an existing entry alone. As the constructor throws, no destructor runs for
    // this object and the first resource stays registered.
    if (!Builders().emplace(this->path, std::move(builder)).second) {
        throw std::logic_error("two resources are named " + this->path);
    }
}

Resource::~Resource() {
    Builders().erase(path);
}

bool Resource::Exists(std::string_view path) {
    return Builders().contains(path);
}

std::vector<std::string> Resource::List(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : Builders()) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

Handle<Object> Resource::Instantiate(std::string_view path, Handle<Object> parent) {
    const auto entry = Builders().find(path);
    if (entry == Builders().end()) return {};
    // Without a slash, `rfind` gives `npos` and adding 1 wraps to 0, so the whole path is the
    // name; "Menus/Shop" gives "Shop".
    return Build(std::string(path.substr(path.rfind('/') + 1)), entry->second, parent);
}

void Scene::Load(std::string path, Mode mode) {
    const auto load = LoadInBackground(std::move(path), mode);
    // Being at `readyProgress` already, the load opens at the next `AdvanceLoad` instead of the
    // one after.
    if (load) load->progress = SceneLoad::readyProgress;
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(std::string path, Mode mode) {
    if (!Resource::Exists(path)) {
        Log::Error("There is no scene \"{}\"", path);
        return nullptr;
    }
    if (mode == Mode::Replace) pendingLoads.clear();
    pendingLoads.push_back({std::make_shared<SceneLoad>(SceneLoad{std::move(path)}), mode});
    return pendingLoads.back().load;
}

bool Scene::Unload(std::string_view path) {
    const auto entry = loadedScenes.find(path);
    if (entry == loadedScenes.end()) return false;
    const auto scene = loadedScenes.extract(entry);
    for (const Handle<Object>& root : scene.mapped()) {
        // A handle may be empty because its object went earlier. Kept roots survive, though the
        // scene no longer counts as loaded.
        if (root && !World::IsKept(*root)) root->Destroy();
    }
    return true;
}

const std::string& Scene::Current() {
    return currentScene;
}

void Scene::KeepAcrossLoads(Object& object) {
    World::Keep(object.Root());
}

bool Scene::IsKeptAcrossLoads(Object& object) {
    return World::IsKept(object.Root());
}

std::vector<Handle<Object>> Scene::Roots() {
    std::vector<Handle<Object>> roots;
    for (const auto& root : World::Roots()) {
        // Roots on their way out stay in `World::Roots` until the sweep. They are hidden here, but
        // `ObjectCount` and `FindTagged` still walk them.
        if (!root->IsBeingDestroyed()) roots.emplace_back(*root);
    }
    return roots;
}

Handle<Object> Scene::Find(std::string_view name) {
    for (const Handle<Object>& root : Roots()) {
        if (root->name == name) return root;
        if (const Handle<Object> found = root->Find(name)) return found;
    }
    return {};
}

std::vector<Handle<Object>> Scene::FindTagged(std::string_view tag) {
    std::vector<Handle<Object>> found;
    WalkAll([&](Object& object) {
        if (object.IsActive() && object.tag == tag) found.emplace_back(object);
    });
    return found;
}

int Scene::ObjectCount() {
    int count = 0;
    WalkAll([&](Object&) { ++count; });
    return count;
}

int Scene::RoutineCount() {
    return Scheduler::RunningCount();
}

void Scene::Loop::AdvanceLoad() {
    // A copy, since a scene that wakes may ask for the next.
    for (const auto& [load, mode] : std::vector(pendingLoads)) {
        // A background load goes from 0 to 0.9 in the first call and can open in the second. While
        // activation is not allowed it stays at 0.9.
        const float before = std::exchange(load->progress, SceneLoad::readyProgress);
        if (before < SceneLoad::readyProgress || !load->allowActivation) continue;
        Open(load->path, mode);
        load->progress = 1;
        load->isDone = true;
    }
    std::erase_if(pendingLoads, [](const PendingLoad& pending) { return pending.load->isDone; });
}

void Scene::Loop::Reset() {
    // A parting callback may make another object.
    while (!World::Roots().empty()) {
        World::DestroyRoots(true);
        World::Sweep();
    }
    // This pass also drops ended routines from the scheduler's list; one that still waits for the
    // end of the frame resumes here.
    Scheduler::Resume(Scheduler::Moment::EndOfFrame);
    pendingLoads.clear();
    loadedScenes.clear();
    currentScene.clear();
}

}  // namespace Engine
