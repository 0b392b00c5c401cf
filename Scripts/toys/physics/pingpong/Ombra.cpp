/*
 * Lays the spot under the ball before each draw, taking the ball's visible position as the sole
 * input for height, width and alpha.
 */
#include "Scripts/toys/physics/pingpong/Ombra.h"

namespace Toys::PingPong {

void Ombra::OnBeforeDraw() {
    // Zero means the sprite's own alpha has not been read yet; it must be kept before the last
    // line overwrites it.
    if (opacita == 0) opacita = sprite->color.a;
    const Vec3 palla = pallina->Position();
    const bool sopraTavolo = std::abs(palla.x) < tavolo.x / 2 && std::abs(palla.z) < tavolo.y / 2;
    const float quota = sopraTavolo ? 0.01f : pavimento + 0.01f;
    const float altezza = std::max(palla.y - quota, 0.0f);
    // At a height of 2 this is 1.3, so the spot is 1.3 times as wide and its alpha is divided by
    // 1.3.
    const float spanda = 1 + 0.15f * altezza;
    Owner().SetPosition({palla.x, quota, palla.z});
    Owner().SetLocalScale(Vec3(larghezza * spanda * pallina->LocalScale().x));
    sprite->color.a = opacita / spanda;
}

}  // namespace Toys::PingPong
