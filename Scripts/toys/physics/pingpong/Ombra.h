#pragma once

#include "Engine/render/SpriteRenderer.h"

namespace Toys::PingPong {

using namespace Engine;

/// A soft spot under the ball, on the table while the ball is over it and on the floor beyond. It
/// spreads and fades as the ball rises, so that its height can be read.
class Ombra : public Component {
public:
    /// What is seen of the ball.
    Handle<Object> pallina;
    /// The table's top, across and along, centred on the origin at height 0.
    Vec2 tavolo;
    float pavimento = 0;
    /// The spot's width under a ball that rests on it, in world units: about 2.5 ball radii.
    float larghezza = 1;

private:
    void OnCreate() override { sprite = Owner().Get<SpriteRenderer>(); }
    void OnBeforeDraw() override;

    Handle<SpriteRenderer> sprite;
    float opacita = 0;
};

}  // namespace Toys::PingPong
