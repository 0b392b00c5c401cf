/*
 * Takes the sprite's colour for both ends at reset, and at each step writes a blend worked out
 * from those ends, not from the colour now showing.
 */
#include "MirvoFramework/tween/LampeggiaSprite.h"

#include "Engine/render/SpriteRenderer.h"

namespace MirvoFramework {

void LampeggiaSprite::OnReset() {
    spriteRenderer = Owner().Get<SpriteRenderer>();
    if (spriteRenderer) coloreIniziale = coloreFinale = spriteRenderer->color;
}

void LampeggiaSprite::OnStart() {
    spriteRenderer = Owner().Get<SpriteRenderer>();
}

void LampeggiaSprite::Applica(float valore) {
    spriteRenderer->color = Lerp(coloreIniziale, coloreFinale, valore);
}

}  // namespace MirvoFramework
