#pragma once

#include "MirvoFramework/core/Singleton.h"

namespace MirvoFramework {

/// The one way to the vibrator. It drops pulses that would pile up on one still in progress, and
/// obeys the player's switch.
class VibrationManager : public SingletonIstanziabile<VibrationManager> {
public:
    bool vibrazioneAttiva = true;

    /// With `waitForComplete` the pulse is dropped while the service is busy, and otherwise keeps
    /// it busy for its own length. Without, it always goes out, and keeps the service busy for
    /// `millisecondiDiPausa`. Both count real time and last until the next frame at least.
    void Vibra(int64_t millisecondi, bool waitForComplete = true, int64_t millisecondiDiPausa = 0);
    /// 5, 8 and 14 ms.
    void VibraLight(bool waitForComplete = true, int64_t millisecondiDiPausa = 0);
    void VibraMedium(bool waitForComplete = true, int64_t millisecondiDiPausa = 0);
    void VibraHeavy(bool waitForComplete = true, int64_t millisecondiDiPausa = 0);

    void SetVibrazioneAttiva(bool valore) { vibrazioneAttiva = valore; }
    bool IsVibrating() const { return isVibrating; }

private:
    bool isVibrating = false;
};

}  // namespace MirvoFramework
