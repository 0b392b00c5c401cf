/*
 * Keeps the list of enabled renderers and turns each frame's marks into visibility. Enabling and
 * disabling only flag a change; Live rebuilds the list when next asked, and PublishVisibility
 * walks it.
 */
#include "Engine/render/Renderer.h"

#include "Engine/platform/Log.h"
#include "Engine/render/RendererRegistry.h"

namespace Engine {
namespace {

/// Disabled and destroyed ones are dropped when the list is next asked for.
std::vector<Handle<Renderer>> listed;
bool listChanged = false;

}  // namespace

void Renderer::OnEnable() {
    // One disabled and enabled again before the list is rebuilt is still in it, so it keeps its
    // place and is not added twice.
    if (!std::exchange(presence->listed, true)) listed.emplace_back(this);
    listChanged = true;
}

void Renderer::OnDisable() {
    listChanged = true;
    presence->visible = false;
}

const std::vector<MaterialPtr>& Renderer::OwnMaterials() {
    auto& own = presence->ownMaterials;
    own.resize(materials.size());
    for (size_t i = 0; i < materials.size(); ++i) {
        // A material assigned since the last call differs from the remembered copy and is cloned
        // in turn; null slots stay null.
        if (own[i].lock() != materials[i] && materials[i])
            own[i] = materials[i] = materials[i]->Clone();
    }
    return materials;
}

Material& Renderer::OwnMaterial() {
    if (materials.empty()) materials.emplace_back();
    if (!materials.front()) materials.front() = Material::Lit();
    return *OwnMaterials().front();
}

const std::vector<Renderer*>& RendererRegistry::Live() {
    static std::vector<Renderer*> live;
    if (!std::exchange(listChanged, false)) return live;
    std::erase_if(listed, [](const Handle<Renderer>& renderer) {
        // Also clears the flag of those dropped, so that enabling them later lists them again.
        return !renderer || !(renderer->presence->listed = renderer->IsLive());
    });
    live.clear();
    for (const Handle<Renderer>& renderer : listed) live.push_back(renderer.Get());
    return live;
}

void RendererRegistry::PublishVisibility() {
    std::vector<Renderer*> changed;
    for (Renderer* renderer : Live()) {
        const bool seen = std::exchange(renderer->presence->seen, false);
        if (std::exchange(renderer->presence->visible, seen) != seen) changed.push_back(renderer);
    }
    // Handlers run after the walk, since they may change the list it goes through.
    for (Renderer* renderer : changed) {
        Log::Guard("a visibility handler",
                   [&] { renderer->onVisibilityChanged(renderer->IsVisible()); });
    }
}

}  // namespace Engine
