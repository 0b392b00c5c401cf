/*
 * Answers questions about the device from its current profile, and formats animation curve keys as
 * text for the log.
 */
#include "MirvoFramework/core/Piattaforma.h"

#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Attributi.h"

namespace MirvoFramework {

bool IsAndroid() {
    return Device::Current().profile.system == PlatformProfile::System::Android;
}

bool IsIOS() {
    return Device::Current().profile.system == PlatformProfile::System::IOS;
}

bool IsChinese(Language lingua) {
    using enum Language;
    return lingua == Chinese || lingua == ChineseSimplified || lingua == ChineseTraditional;
}

bool ControllaSeAppInstallata(const std::string& bundleId, bool valoreRitornoDefault) {
    if (!IsAndroid()) return valoreRitornoDefault;
    try {
        return Device::Current().IsAppInstalled(bundleId);
    } catch (const std::runtime_error& errore) {
        Log::Info("{}", errore.what());
        // A query that fails counts as not installed; `valoreRitornoDefault` is not used on
        // Android.
        return false;
    }
}

const std::string& PercorsoFramework() {
    return MirvoImporter::percorsoFramework;
}

void SetDebugAttivo(bool val) {
    Log::SetEnabled(val);
}

std::string StampaKeyframe(const Curve::Key& keyframe) {
    // A key has no weighting mode of its own: a side is weighted when its weight is not the usual.
    constexpr Curve::Key semplice;
    // The first index tells whether the in side is weighted, the second whether the out side is. A
    // key whose `outWeight` alone differs from the default reads `modi[0][1]`, "Out".
    constexpr const char* modi[2][2] = {{"None", "Out"}, {"In", "Both"}};
    return fmt::format(
        "Time: {} ♦ Value: {} ♦ InTangent: {} ♦ OutTangent: {} ♦ InWeight: {} ♦ OutWeight: {}"
        " ♦ Weighted Mode: {}",
        keyframe.time, keyframe.value, keyframe.inTangent, keyframe.outTangent, keyframe.inWeight,
        keyframe.outWeight,
        modi[keyframe.inWeight != semplice.inWeight][keyframe.outWeight != semplice.outWeight]);
}

// The keys go to the log alone, as two entries each: the index, then the text from
// `StampaKeyframe`. Callers get nothing to show from the return value.
std::string StampaCurvaAnimazione(const Curve& curva) {
    for (size_t i = 0; i < curva.keys.size(); ++i) {
        Log::Info("Keyframe {} : ", i);
        Log::Info("{}", StampaKeyframe(curva.keys[i]));
    }
    return {};
}

}  // namespace MirvoFramework
