// Questions about the platform, and aids for debugging.
#pragma once

#include <string>

#include "Engine/math/Curve.h"
#include "Engine/platform/Device.h"

namespace MirvoFramework {

using namespace Engine;

/// By the device's platform profile.
bool IsAndroid();
bool IsIOS();
/// The app always runs outside an editor.
constexpr bool IsEditor() {
    return false;
}
bool IsChinese(Language lingua);

/// Only Android can be asked; elsewhere the answer is `valoreRitornoDefault`.
bool ControllaSeAppInstallata(const std::string& bundleId, bool valoreRitornoDefault = true);

/// Where the framework lies in the source tree.
const std::string& PercorsoFramework();

/// Switches the whole log on or off.
void SetDebugAttivo(bool val);
std::string StampaKeyframe(const Curve::Key& keyframe);
/// Logs every key, and returns an empty text.
std::string StampaCurvaAnimazione(const Curve& curva);

}  // namespace MirvoFramework
