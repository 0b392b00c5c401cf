// Small components that change how an object looks.
#pragma once

#include "Engine/render/SpriteRenderer.h"

namespace Engine {
class UiImage;
}

namespace ToyKit {

using namespace Engine;

/// Cycles its object's sprite through frames, beginning with the one after `index`.
class SpriteSheet : public Component {
public:
    std::vector<Sprite> sprites;
    int index = 0;
    /// Seconds for each frame.
    float velocita = 0;

private:
    void OnStart() override { Run(Anima()); }
    Routine Anima();
};

/// Puts its object's trail on the top sorting layer.
class TrailScript : public Component {
private:
    void OnStart() override;
};

/// Switches an image between two pictures.
class BottoneSwitch : public Component {
public:
    TexturePtr spriteOff;
    TexturePtr spriteOn;
    Handle<UiImage> immagine;

    void CambiaSprite();
};

}  // namespace ToyKit
