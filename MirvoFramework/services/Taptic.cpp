/*
 * Turns pulses and haptic presets into on/off patterns for the device's vibrator. `Taptic` checks
 * its switch and forwards to `AndroidTaptic`, whose overloads all end in the one that takes
 * pattern, amplitudes and repeat. Calling `AndroidTaptic` directly bypasses the switch, and
 * turning the switch off stops new pulses but not one already running.
 */
#include "MirvoFramework/services/Taptic.h"

#include "Engine/platform/Device.h"

namespace MirvoFramework {
namespace {

using Engine::Device;

constexpr int firstLevelWithAmplitudes = 26;
constexpr int once = -1;
constexpr int64_t defaultDuration = 500;

}  // namespace

void AndroidTaptic::Vibrate(int64_t milliseconds) {
    AndroidVibrate(milliseconds);
}

// Each pattern opens with a wait of 0, so the first pulse starts at once, and each amplitude
// belongs to the duration at the same index, with 0 for the silent stretches. Success is 20 ms on,
// 20 off and 80 on, 120 ms in all.
void AndroidTaptic::Haptic(HapticTypes type) {
    constexpr int64_t gap = LightDuration;
    switch (type) {
        case HapticTypes::Selection:
        case HapticTypes::LightImpact:
            return AndroidVibrate(LightDuration, LightAmplitude);
        case HapticTypes::MediumImpact:
            return AndroidVibrate(MediumDuration, MediumAmplitude);
        case HapticTypes::HeavyImpact:
            return AndroidVibrate(HeavyDuration, HeavyAmplitude);
        case HapticTypes::Success:
            return AndroidVibrate({0, LightDuration, gap, HeavyDuration},
                                  {0, LightAmplitude, 0, HeavyAmplitude}, once);
        case HapticTypes::Warning:
            return AndroidVibrate({0, HeavyDuration, gap, MediumDuration},
                                  {0, HeavyAmplitude, 0, MediumAmplitude}, once);
        case HapticTypes::Failure:
            return AndroidVibrate(
                {0, MediumDuration, gap, MediumDuration, gap, HeavyDuration, gap, LightDuration},
                {0, MediumAmplitude, 0, MediumAmplitude, 0, HeavyAmplitude, 0, LightAmplitude},
                once);
    }
}

void AndroidTaptic::AndroidVibrate(int64_t milliseconds) {
    AndroidVibrate({0, milliseconds}, once);
}

void AndroidTaptic::AndroidVibrate(int64_t milliseconds, int amplitude) {
    AndroidVibrate({0, milliseconds}, {0, amplitude}, once);
}

void AndroidTaptic::AndroidVibrate(std::vector<int64_t> pattern, int repeat) {
    AndroidVibrate(std::move(pattern), {}, repeat);
}

void AndroidTaptic::AndroidVibrate(std::vector<int64_t> pattern, std::vector<int> amplitudes,
                                   int repeat) {
    // Below this level the presets keep their rhythm but lose their strength, so light, medium and
    // heavy differ only in length: 20, 40 and 80 ms.
    if (AndroidSDKVersion() < firstLevelWithAmplitudes) amplitudes.clear();
    Device::Current().Vibrate({std::move(pattern), std::move(amplitudes), repeat});
}

void AndroidTaptic::AndroidCancelVibrations() {
    Device::Current().CancelVibration();
}

int AndroidTaptic::AndroidSDKVersion() {
    return Device::Current().profile.apiLevel;
}

void Taptic::Vibrate(int64_t millisecondi) {
    if (tapticOn) AndroidTaptic::Vibrate(millisecondi);
}

void Taptic::Default() {
    Vibrate(defaultDuration);
}

void Taptic::Haptic(HapticTypes type) {
    if (tapticOn) AndroidTaptic::Haptic(type);
}

}  // namespace MirvoFramework
