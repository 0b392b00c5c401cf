// Pulses and haptic presets, below `VibrationManager`. Toys do not call these.
#pragma once

#include <cstdint>
#include <vector>

namespace MirvoFramework {

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact
};

/// Speaks to the device's vibrator, leaving amplitudes out where the system is too old for them.
namespace AndroidTaptic {

/// In milliseconds.
inline constexpr int64_t LightDuration = 20, MediumDuration = 40, HeavyDuration = 80;
/// 1..255.
inline constexpr int LightAmplitude = 40, MediumAmplitude = 120, HeavyAmplitude = 255;

void Vibrate(int64_t milliseconds = MediumDuration);
void Haptic(HapticTypes type);

void AndroidVibrate(int64_t milliseconds);
void AndroidVibrate(int64_t milliseconds, int amplitude);
/// `pattern` is milliseconds, alternately off and on; `repeat` is an index into it, or -1 for once.
void AndroidVibrate(std::vector<int64_t> pattern, int repeat);
void AndroidVibrate(std::vector<int64_t> pattern, std::vector<int> amplitudes, int repeat);
void AndroidCancelVibrations();
int AndroidSDKVersion();

}  // namespace AndroidTaptic

/// The same behind one switch.
namespace Taptic {

inline bool tapticOn = true;

void Vibrate(int64_t millisecondi = AndroidTaptic::MediumDuration);
/// The long buzz that handheld devices give by default.
void Default();
void Haptic(HapticTypes type);

inline void Selection() {
    Haptic(HapticTypes::Selection);
}
inline void Success() {
    Haptic(HapticTypes::Success);
}
inline void Warning() {
    Haptic(HapticTypes::Warning);
}
inline void Failure() {
    Haptic(HapticTypes::Failure);
}
inline void Light() {
    Haptic(HapticTypes::LightImpact);
}
inline void Medium() {
    Haptic(HapticTypes::MediumImpact);
}
inline void Heavy() {
    Haptic(HapticTypes::HeavyImpact);
}

}  // namespace Taptic
}  // namespace MirvoFramework
