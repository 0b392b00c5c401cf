// Painted shadows that follow their objects. None of them casts a ray.
#pragma once

#include "Engine/render/SpriteRenderer.h"

namespace ToyKit {

using namespace Engine;

/// Keeps its object at a fixed world offset from another, however that one turns.
class ShadowSprite : public Component {
public:
    Handle<Object> parent;
    Vec3 offset;

private:
    void OnLateFrame() override;
};

/// A marble's shadow. Built as the marble's child, it moves out to follow it along the floor.
class OmbraBiglia : public Component {
public:
    Handle<Object> target;
    float coordinataPavimentoY = 0;

private:
    void OnStart() override;
    void OnLateFrame() override;

    Vec3 offset;
};

/// The sprite under a swinging ball, which fades as the ball rises.
class OmbraCradle : public Component {
public:
    /// The shadow's world height.
    float quota = 0;
    Handle<Object> parent;
    /// The ball's world height at which the shadow is faintest.
    float yParentMassima = 0;
    float opacitaMinima = 0;
    float opacitaMassima = 0.6f;

private:
    void OnCreate() override;
    void OnFrame() override;

    Handle<SpriteRenderer> sprite;
    float yParentIniziale = 0;
    float distParent = 0;
};

/// A child of a ball that stays level and on the floor.
class OmbraPallone : public Component {
public:
    /// The floor's world height.
    float coordinataY = 0;
    Vec3 posizioneLocale;

private:
    void OnLateFrame() override;
};

}  // namespace ToyKit
