/*
 * Starts a round by putting the ball back, clearing the board and switching on one random upper
 * and one random lower half. The goal's trigger starts the next round the same way.
 */
#include "Scripts/toys/music/labirinto/Labirinto.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Labirinto {

using namespace MirvoFramework;

void Labirinto::GeneraPuzzle() {
    pallina->SetPosition(partenzaPallina->Position());
    // Otherwise the ball would carry its speed into the new maze.
    pallina->Get<Body2D>()->SetVelocity({});
    TogliPezzi();
    const int sopra = Random().Range(0, int(pezziSopra.size()));
    const int sotto = Random().Range(0, int(pezziSotto.size()));
    pezziSopra[sopra]->SetActive(true);
    pezziSotto[sotto]->SetActive(true);
}

void Labirinto::TogliPezzi() {
    for (size_t i = 0; i < pezziSopra.size(); ++i) {
        if (pezziSopra[i]->IsActiveSelf()) pezziSopra[i]->SetActive(false);
        if (pezziSotto[i]->IsActiveSelf()) pezziSotto[i]->SetActive(false);
    }
}

void LabirintoCollider::OnOverlapBegin2D(Collider2D&) {
    Play(suonoVittoria, 1, 0, 1, 1, false, true);
    labirinto->GeneraPuzzle();
}

}  // namespace Toys::Labirinto
