/*
 * Fades the music up once at start, then answers each press by itself: a vibration, a burst of
 * dust moved to the touch point at a fixed depth, and a sound.
 */
#include "Scripts/toys/music/polveredoro/ControllerGoldenDust.h"

#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::PolvereDoro {

void ControllerGoldenDust::OnStart() {
    MirvoTween::Audio(musica, 1, tempoMusica);
}

void ControllerGoldenDust::OnPress(Tocco& tocco) {
    VibrationManager::Instance()->VibraHeavy(true, 0);
    particella->PlayAt(ModificaZ(tocco.posizioneWorld, zParticella));
    AudioManagerExtensionMethod::Play(suoniDust, 1, 0.1f, 0.4f, 0, false, true);
}

}  // namespace Toys::PolvereDoro
