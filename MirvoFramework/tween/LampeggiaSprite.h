#pragma once

#include "Engine/math/Color.h"
#include "MirvoFramework/tween/AnimatoreCiclico.h"

namespace Engine {
class SpriteRenderer;
}

namespace MirvoFramework {

/// Blends the colour of its object's sprite between two along a curve, over and over.
class LampeggiaSprite : public AnimatoreCiclico {
public:
    /// At curve values of 0 and 1. In a scene both start as the sprite's own colour.
    Color coloreIniziale = Colors::clear;
    Color coloreFinale = Colors::clear;

    LampeggiaSprite() : AnimatoreCiclico("LampeggiaSprite", 1, AndataERitorno()) {}

private:
    void OnReset() override;
    void OnStart() override;
    void Applica(float valore) override;

    Handle<SpriteRenderer> spriteRenderer;
};

}  // namespace MirvoFramework
