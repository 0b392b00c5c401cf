/*
 * Deals the halves onto shuffled spots, counts mended hearts, and changes the scatter while the
 * view is away. Each heart calls CuoreUnito when its burst ends. The last of those calls clears
 * the count and starts CambiaSchema, which reuses CreaSchema between two slides.
 */
#include "Scripts/toys/music/cuori/ControllerHeartbreaker.h"

#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Cuori {
namespace {

constexpr float durataScorrimento = 0.2f;

}  // namespace

Routine ControllerHeartbreaker::Avvio() {
    posizioneInizialeTelecamera = telecamera->Position();
    co_await NextFrame();
    CreaSchema();
}

void ControllerHeartbreaker::CreaSchema() {
    Mischia(posizioniCasuali);
    for (size_t j = 0; j < cuori.size(); ++j) {
        CuoreHeartbreaker& cuore = *cuori[j];
        cuore.Resetta();
        // Heart 1 gets shuffled entries 2 and 3, so no two halves share a spot as long as there
        // are two for each heart.
        const Handle<Object> posti[] = {posizioniCasuali[2 * j], posizioniCasuali[2 * j + 1]};
        const Handle<PezzoCuoreSpezzato> pezzi[] = {cuore.pezzo1, cuore.pezzo2};
        for (int i = 0; i < 2; ++i) {
            pezzi[i]
                ->Owner()
                .SetPosition(posti[i]->Position())
                .SetLocalEuler({0, Random().Range(0.0f, 180.0f), 0});
        }
    }
}

void ControllerHeartbreaker::CuoreUnito() {
    if (++cuoriUniti < std::ssize(cuori)) return;
    cuoriUniti = 0;
    Run(CambiaSchema());
}

Routine ControllerHeartbreaker::CambiaSchema() {
    co_await RealSeconds(0.5f);
    Play(suonoCambio, 1, 0.05f, 0.5f);
    MirvoTween::Muovi(telecamera, posizioneDestra->Position(), durataScorrimento);
    co_await RealSeconds(durataScorrimento);

    CreaSchema();
    // No wait parts the new layout from this jump, so the view passes from right to left in one
    // step.
    telecamera->SetPosition(posizioneSinistra->Position());
    MirvoTween::Muovi(telecamera, posizioneInizialeTelecamera, durataScorrimento);
}

}  // namespace Toys::Cuori
