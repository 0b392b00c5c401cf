/*
 * Turns one plug and places its cable's near handle each frame, and tells the controller when the
 * plug is grabbed or let go. Inizializza must come first, since grabs, recolouring and a free
 * plug's lean go through the controller it stores. The cable reads the handles and coloreCavetto
 * for its curve and sheath.
 */
#include "Scripts/toys/music/jack/TestaJackAudio.h"

#include <algorithm>

#include "Engine/scene/Time.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/music/jack/IncavoJackAudio.h"

namespace Toys::Jack {

void TestaJackAudio::Inizializza(float valoreAltezza, ColoreCavetto colore,
                                 ControllerJackAudio& nuovo) {
    controller = nuovo;
    coloreCavetto = colore;
    meshCappuccio->materials = {controller->GetMaterialeColore(colore)};
    altezzaManigliaCasuale = valoreAltezza;
    // Adds to the handle's present height, so a second call would raise it again.
    manigliaIndietro->SetPosition(manigliaIndietro->Position() + Axis::up * valoreAltezza);
}

void TestaJackAudio::CambiaColore(ColoreCavetto colore) {
    coloreCavetto = colore;
    MirvoTween::Punch(meshCappuccio->Owner(), 1.2f, 1, 0.3f);
    meshCappuccio->materials = {controller->GetMaterialeColore(colore)};
}

void TestaJackAudio::OnPreso() {
    isInMano = true;
    controller->SetCavetto(*this);
}

void TestaJackAudio::OnLasciato() {
    isInMano = false;
    // The socket is claimed on release, not while the plug is held over it.
    if (isOnIncavo && incavo) {
        incavo->occupato = true;
        incavo->cavettoInserito = *this;
    }
    controller->SetCavetto({});
}

void TestaJackAudio::OnFrame() {
    Object& testa = Owner();
    Vec3 maniglia = testa.Position() - testa.Forward() * 20.0f + Axis::up * altezzaManigliaCasuale;
    maniglia.y = std::clamp(maniglia.y, 0.0f, 50.0f);
    manigliaTesta->SetPosition(maniglia);

    if (isOnIncavo) {
        // At 100 frames a second or fewer this is 1 and the plug straightens at once; at 200 it
        // covers half the remaining turn.
        const float passo = std::min(Time::Delta() * 100, 1.0f);
        testa.SetRotation(Mix(testa.Rotation(), LookRotation(Axis::forward, Axis::up), passo));
        return;
    }
    const float pavimento = controller->posizionePavimento->Position().y;
    const float soffitto = controller->posizioneSoffitto->Position().y;
    // With the floor at 0.77 and the ceiling at 5.4, height 3.085 gives 0.5, half the full lean.
    const float t =
        std::clamp((testa.Position().y - pavimento) / (soffitto - pavimento), 0.0f, 1.0f);
    testa.SetRotation(Mix(controller->rotazioneMinimaCavetto->Rotation(),
                          controller->rotazioneMassimaCavetto->Rotation(), t));
}

}  // namespace Toys::Jack
