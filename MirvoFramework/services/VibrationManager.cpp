/*
 * Lets pulses through to `Taptic` one at a time, using a busy flag that a timer clears. The three
 * presets differ only in the length they hand to `Vibra`.
 */
#include "MirvoFramework/services/VibrationManager.h"

#include "MirvoFramework/services/Taptic.h"

namespace MirvoFramework {

void VibrationManager::Vibra(int64_t millisecondi, bool waitForComplete,
                             int64_t millisecondiDiPausa) {
    if (!vibrazioneAttiva || (waitForComplete && isVibrating)) return;
    isVibrating = true;
    // Every pulse has a timer of its own, and the first to end frees the service.
    const auto occupato = static_cast<float>(waitForComplete ? millisecondi : millisecondiDiPausa);
    // The length is converted to seconds, so a waiting pulse of 14 ms holds the flag for 0.014 s.
    // The flag follows this timer, not the vibrator itself, and is set even when `Taptic` is
    // switched off.
    After(RealSeconds(occupato / 1000), [this] { isVibrating = false; });
    Taptic::Vibrate(millisecondi);
}

void VibrationManager::VibraLight(bool waitForComplete, int64_t millisecondiDiPausa) {
    Vibra(5, waitForComplete, millisecondiDiPausa);
}

void VibrationManager::VibraMedium(bool waitForComplete, int64_t millisecondiDiPausa) {
    Vibra(8, waitForComplete, millisecondiDiPausa);
}

void VibrationManager::VibraHeavy(bool waitForComplete, int64_t millisecondiDiPausa) {
    Vibra(14, waitForComplete, millisecondiDiPausa);
}

}  // namespace MirvoFramework
