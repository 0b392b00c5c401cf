#pragma once

#include <string_view>

#include "Engine/platform/Device.h"

namespace Engine {

/// A Linux desktop. It has no vibrator, app list or advertising, and analytics only reach the log.
class LinuxDevice final : public Device {
public:
    /// Hands the address to the desktop's handler for its scheme; it must have a scheme.
    bool OpenUrl(const std::string& url) override;
    /// Opens the file in the desktop's viewer, from where it can be saved or sent.
    bool Share(const SharedFile& file) override;
    bool SendAnalytics(const std::string& event) override;
    bool KeepAwake(bool awake) override;

    Language SystemLanguage() const override;
    float Density() const override;
    int RefreshRate() const override;
    int MemorySize() const override;

    /// From codes such as "zh" and "TW".
    static Language LanguageOf(std::string_view language, std::string_view country);
};

}  // namespace Engine
