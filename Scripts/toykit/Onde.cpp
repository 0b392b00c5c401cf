/*
 * Adds up the distance its object covers and wakes a pooled ripple each time the total passes the
 * limit. The ripple plays its frames and switches its own object off, which is what returns it to
 * the pool. A looping ripple therefore stays taken.
 */
#include "Scripts/toykit/Onde.h"

#include "MirvoFramework/services/AudioManager.h"

namespace ToyKit {

void CreatoreOnde::CreaPool() {
    poolOnde.clear();
    for (int i = 0; i < numeroPool; ++i)
        poolOnde.emplace_back(
            prefabOnda->Clone(Owner().Position(), {}).SetParent(parent).SetActive(false));
}

void CreatoreOnde::AttivaOnda() {
    const auto libera = std::ranges::find_if(
        poolOnde, [](const Handle<Object>& onda) { return onda && !onda->IsActiveSelf(); });
    if (libera == poolOnde.end()) return;
    (*libera)->SetPosition(Owner().Position()).SetActive(true);
    MirvoFramework::Play(suoniAcqua, 1, 0.1f, 1, 0, true, true);
}

void CreatoreOnde::OnCreate() {
    CreaPool();
    oldPos = Owner().Position();
}

void CreatoreOnde::OnFrame() {
    const float passo = Distance(Owner().Position(), oldPos);
    oldPos = Owner().Position();
    if (passo < 1e-5f) return;
    distanza += passo;
    if (distanza <= distanzaOnde) return;
    AttivaOnda();
    // Any excess is dropped: with a limit of 1, a total of 1.3 also restarts from 0.
    distanza = 0;
}

Routine Onda::Animazione() {
    // An empty list never reaches the wait, so looping over it would never give control back; the
    // condition ends it instead.
    do {
        for (size_t i = 0; i < sprites.size(); ++i) {
            spriteRenderer->sprite = sprites[i];
            co_await Seconds(velocita);
        }
    } while (loop && !sprites.empty());
    Owner().SetActive(false);
}

void Onda::OnEnable() {
    // A run left from an earlier activation would otherwise change the sprite alongside the new
    // one.
    StopRoutines();
    Run(Animazione());
}

}  // namespace ToyKit
