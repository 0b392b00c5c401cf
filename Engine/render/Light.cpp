/*
 * Keeps the enabled lights in order, so that disabling the latest hands over to the one before.
 */
#include "Engine/render/Light.h"

namespace Engine {
namespace {

std::vector<Handle<Light>> lights;

}  // namespace

void Light::OnEnable() {
    lights.emplace_back(this);
}
void Light::OnDisable() {
    std::erase(lights, Handle(this));
}
Handle<Light> Light::Current() {
    return lights.empty() ? nullptr : lights.back();
}

}  // namespace Engine
