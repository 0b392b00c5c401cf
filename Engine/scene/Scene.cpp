#include "Engine/scene/Scene.h"

#include <map>

#include "Engine/platform/Log.h"
#include "Engine/scene/Scheduler.h"
#include "Engine/scene/World.h"

namespace Engine {
namespace {

constexpr float readyProgress = 0.9f;

std::shared_ptr<SceneLoad> pendingLoad;
std::string currentScene;

std::map<std::string, Builder, std::less<>>& Builders() {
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

void Replace(const std::string& path) {
    World::DestroyRoots(false);
    World::Sweep();
    currentScene = path;
    std::vector<Handle<Object>> tops;
    Object& holder = Build(path, [&](Object& root) {
        Builders().at(path)(root);
        // The children sleep until they are roots, so that none wakes with a parent.
        for (const Handle<Object>& child : root.Children()) {
            if (child->IsActiveSelf()) tops.push_back(child);
        }
        for (const Handle<Object>& top : tops) top->SetActive(false);
    });
    for (const Handle<Object>& child : holder.Children()) child->SetParent({});
    for (const Handle<Object>& top : tops) top->SetActive(true);
}

}  // namespace

Object& Build(std::string name, const Builder& builder, Handle<Object> parent) {
    Object& root = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    World::Build(root, builder);
    return root;
}

Resource::Resource(std::string path, Builder builder) : path(std::move(path)) {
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
    return Build(std::string(path.substr(path.rfind('/') + 1)), entry->second, parent);
}

void Scene::Load(std::string path) {
    if (const auto load = LoadInBackground(std::move(path))) load->progress = readyProgress;
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(std::string path) {
    if (!Resource::Exists(path)) {
        Log::Error("There is no scene \"{}\"", path);
        return nullptr;
    }
    return pendingLoad = std::make_shared<SceneLoad>(SceneLoad{std::move(path)});
}

const std::string& Scene::Current() {
    return currentScene;
}

void Scene::KeepAcrossLoads(Object& object) {
    World::Keep(object.Root());
}

std::vector<Handle<Object>> Scene::Roots() {
    std::vector<Handle<Object>> roots;
    for (const auto& root : World::Roots()) {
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
    if (!pendingLoad) return;
    if (std::exchange(pendingLoad->progress, readyProgress) < readyProgress) return;
    if (!pendingLoad->allowActivation) return;
    const auto load = std::move(pendingLoad);
    Replace(load->path);
    load->progress = 1;
    load->isDone = true;
}

void Scene::Loop::Reset() {
    // A parting callback may make another object.
    while (!World::Roots().empty()) {
        World::DestroyRoots(true);
        World::Sweep();
    }
    Scheduler::Resume(Scheduler::Moment::EndOfFrame);
    pendingLoad.reset();
    currentScene.clear();
}

}  // namespace Engine
