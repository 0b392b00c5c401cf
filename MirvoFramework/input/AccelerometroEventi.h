#pragma once

#include "MirvoFramework/core/Eventi.h"

namespace MirvoFramework {

/// Smooths the acceleration, and tells when the device starts and stops moving. The first reading
/// always counts as a move.
class AccelerometroEventi : public Component {
public:
    /// Still means changing by less than this many g a reading, for this many real seconds.
    float sogliaMagnitudineFermo = 0.1f;
    float sogliaTempoFermo = 0.35f;
    /// Seconds between the start delay and the first reading; after that there is one a frame.
    float frequenzaPolling = 0.0016f;
    /// The share of the gap that the smoothed value closes in a second.
    float velocitaLerp = 10;
    /// Events carry the smoothed value rather than the raw one.
    bool accelerazioneSmoothOnEvento = true;
    float delayInizializzazione = 0.5f;
    EventoVettore3 onMuovi;
    EventoVettore3 onUpdate;
    EventoVettore3 onFerma;
    bool debugLog = false;
    bool isFermo = true;

    Vec3 GetAccelerazioneRaw() const { return accelerazioneRaw; }
    Vec3 GetAccelerazioneSmooth() const { return accelerazioneSmooth; }

private:
    void OnStart() override { wasFermo = isFermo; }
    void OnFrame() override;

    void Leggi(float dt);

    Vec3 accelerazioneRaw;
    Vec3 accelerazioneSmooth;
    float timerInizializzazione = 0;
    float timerFrequenza = 0;
    float timerFermo = 0;
    bool wasFermo = true;
};

}  // namespace MirvoFramework
