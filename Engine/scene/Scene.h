// Building, finding and loading object trees.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/scene/Object.h"

namespace Engine {

/// Describes a tree by adding to its root. The tree is inactive meanwhile, so no component runs
/// before it has all its settings.
using Builder = std::function<void(Object& root)>;

/// Builds a tree under `parent`, or at the root of the scene, and activates it.
Object& Build(std::string name, const Builder& builder, Handle<Object> parent = {});

/// True inside a `Builder`, where a tree is described and nothing in it plays yet.
bool IsBuilding();

/// A scene or other tree that can be made by its path. Define one at namespace scope:
///
///     const Resource moreGames("MoreGames", BuildMoreGames);
class Resource {
public:
    Resource(std::string path, Builder builder);
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    ~Resource();

    static bool Exists(std::string_view path);
    /// The paths that begin with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix);
    /// Builds the tree, named after the last word of its path; none for an unknown path.
    static Handle<Object> Instantiate(std::string_view path, Handle<Object> parent = {});

private:
    std::string path;
};

/// A scene on its way in.
struct SceneLoad {
    static constexpr float readyProgress = 0.9f;

    std::string path;
    /// While false, the load waits at `readyProgress`.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scene {

/// Whether a scene takes the place of those that are loaded or joins them.
enum class Mode { Replace, Add };

/// At the start of the next frame, destroys every root that is not kept and builds the resource.
/// The children of its root become roots and wake in order. An unknown path is an error in the log.
void Load(std::string path, Mode mode = Mode::Replace);
/// The same, a frame later and only once the caller allows it. Null for an unknown path.
std::shared_ptr<SceneLoad> LoadInBackground(std::string path, Mode mode = Mode::Replace);
/// Destroys the roots that the scene was built with, unless they are kept. False if it is not
/// loaded.
bool Unload(std::string_view path);
/// The path of the last scene that replaced the others.
const std::string& Current();
/// Lets the whole tree that `object` is in survive scene loads.
void KeepAcrossLoads(Object& object);
bool IsKeptAcrossLoads(Object& object);

std::vector<Handle<Object>> Roots();
/// The first object with that name, active or not.
Handle<Object> Find(std::string_view name);
/// The active objects with that tag.
std::vector<Handle<Object>> FindTagged(std::string_view tag);
/// Counts inactive objects too.
int ObjectCount();
int RoutineCount();

template <class T>
std::vector<Handle<T>> FindAll(Search search = Search::Active) {
    std::vector<Handle<T>> found;
    for (const Handle<Object>& root : Roots()) {
        if (search == Search::Active && !root->IsActive()) continue;
        const auto inTree = root->GetAllInChildren<T>(search);
        found.insert(found.end(), inTree.begin(), inTree.end());
    }
    return found;
}

template <class T>
Handle<T> FindFirst(Search search = Search::Active) {
    for (const Handle<Object>& root : Roots()) {
        if (search == Search::Active && !root->IsActive()) continue;
        if (const Handle<T> found = root->GetInChildren<T>(search)) return found;
    }
    return {};
}

/// For the frame loop.
namespace Loop {
void AdvanceLoad();
/// Destroys everything and forgets any load.
void Reset();
}  // namespace Loop

}  // namespace Scene
}  // namespace Engine
