/*
 * The touch's exit sets off everything at once: sound, one swing, vibration and sparks, with no
 * state kept between plucks.
 */
#include "Scripts/toys/music/kalimba/TastoKalimba.h"

#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Kalimba {

void TastoKalimba::OnExit() {
    AudioManagerExtensionMethod::Play(suono, 1, 0, 1, 0, false, true);
    pendolo->PlayOneShot();
    VibrationManager::Instance()->VibraHeavy(true, 0);
    particella->Play();
}

}  // namespace Toys::Kalimba
