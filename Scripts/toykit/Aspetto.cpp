/*
 * Changes how objects look at run time, by stepping through sprites, setting a trail's layer or
 * swapping a texture.
 */
#include "Scripts/toykit/Aspetto.h"

#include "Engine/render/TrailRenderer.h"
#include "Engine/ui/UiGraphic.h"

namespace ToyKit {

Routine SpriteSheet::Anima() {
    const Handle<SpriteRenderer> spriteRenderer = Owner().Get<SpriteRenderer>();
    while (true) {
        co_await Seconds(velocita);
        // The wait comes before this check, so an empty list is simply looked at again after each
        // period.
        if (sprites.empty()) continue;
        index = (index + 1) % sprites.size();
        spriteRenderer->sprite = sprites[index];
    }
}

void TrailScript::OnStart() {
    Owner().Get<TrailRenderer>()->sortingLayer = SortingLayer::Top;
}

void BottoneSwitch::CambiaSprite() {
    immagine->texture = immagine->texture == spriteOff ? spriteOn : spriteOff;
}

}  // namespace ToyKit
