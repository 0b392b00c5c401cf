#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Baccello {

using namespace Engine;
using namespace MirvoFramework;

class GestorePisello;

/// One pea in the pod: a finger over it squeezes it out, and a little pea flies away.
class Pisello : public Component {
public:
    Sprite spriteAlzato;
    /// The empty seat that the squeezed pea leaves.
    Sprite spritePremuto;
    /// The small pea that flies out; inactive while the pea is whole.
    Handle<Object> piselloBullet;
    /// Where it flies to, and where it waits.
    Handle<Object> traiettoriaBullet;
    Handle<Object> startPositionBullet;
    Curve curvaAnimazione;
    /// Seconds of flight; at most 0.6, so that the last pea is gone before the pod changes.
    float velocitaBullet = 0.5f;
    ClipPtr suono;
    Handle<GestorePisello> gestorePisello;

    bool premuto = false;
    Handle<SpriteRenderer> spriteRenderer;

    void OnEnter();
    /// Whole again, its little pea back in its place.
    void Alza();

private:
    void OnStart() override;
};

}  // namespace Toys::Baccello
