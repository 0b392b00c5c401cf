/*
 * Pushes each blob along its stored direction every frame and draws new directions for all when
 * the timer runs out.
 */
#include "Scripts/toys/music/lavalamp/LavaLamp.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"

namespace Toys::LampadaLava {

void LavaLamp::OnStart() {
    // OnFrame walks both lists with one index, so their sizes must match.
    vettoriDirezione.assign(sfere.size(), {});
    CambiaDirezione();
}

void LavaLamp::CambiaDirezione() {
    for (Vec2& direzione : vettoriDirezione) direzione = Vec2(Random().OnSphere());
}

void LavaLamp::OnFrame() {
    timer += Time::Delta();
    if (timer > tempoCambiaDirezione) {
        CambiaDirezione();
        timer = 0;
    }
    for (size_t i = 0; i < sfere.size(); ++i) sfere[i]->ApplyForce(potenza * vettoriDirezione[i]);
}

}  // namespace Toys::LampadaLava
