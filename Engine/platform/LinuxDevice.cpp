/*
 * Answers the engine's questions about the machine through SDL, and falls back to the base class
 * or a fixed value where the system reports nothing usable. Sharing a file turns its path into a
 * file address and goes through the same check and handler as opening a link.
 */
#include "Engine/platform/LinuxDevice.h"

#include <SDL.h>

#include <map>

#include "Engine/platform/Log.h"
#include "Engine/platform/Web.h"
#include "Engine/platform/Window.h"

namespace Engine {
namespace {

int DisplayIndex() {
    // SDL answers with a negative number on failure; the first display is used then.
    return std::max(SDL_GetWindowDisplayIndex(Window::Current().Native()), 0);
}

}  // namespace

bool LinuxDevice::OpenUrl(const std::string& url) {
    // The handler would take anything else for an option or for the name of a file.
    const size_t schemeEnd = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    if (schemeEnd == 0 || schemeEnd == url.npos || url[schemeEnd] != ':') {
        Log::Warning("\"{}\" is not an address", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

bool LinuxDevice::Share(const SharedFile& file) {
    std::string url = "file://";
    for (const auto& name : std::filesystem::absolute(file.path).relative_path()) {
        url += '/' + Web::PercentEncode(name.string());
    }
    return OpenUrl(url);
}

bool LinuxDevice::SendAnalytics(const std::string& event) {
    Log::Info("Analytics: {}", event);
    return true;
}

bool LinuxDevice::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    return true;
}

Language LinuxDevice::SystemLanguage() const {
    // The list is one allocation ending in an entry without a language, so one free is enough and
    // an empty list shows as a null first language.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(),
                                                                     SDL_free);
    if (!preferred || !preferred->language) return Language::English;
    return LanguageOf(preferred->language, preferred->country ? preferred->country : "");
}

Language LinuxDevice::LanguageOf(std::string_view language, std::string_view country) {
    using enum Language;
    // "zh" with "TW" is traditional; with no country it falls through to the table and stays plain
    // Chinese.
    if (language == "zh" && !country.empty()) {
        return country == "CN" || country == "SG" ? ChineseSimplified : ChineseTraditional;
    }
    static const std::map<std::string_view, Language> byCode{
        {"zh", Chinese},  {"en", English}, {"fr", French},     {"de", German},  {"it", Italian},
        {"ja", Japanese}, {"ko", Korean},  {"pt", Portuguese}, {"ru", Russian}, {"es", Spanish}};
    const auto entry = byCode.find(language);
    return entry == byCode.end() ? Unknown : entry->second;
}

float LinuxDevice::Density() const {
    // Stays zero if the query fails, which selects the base class's answer.
    float density = 0;
    SDL_GetDisplayDPI(DisplayIndex(), &density, nullptr, nullptr);
    return density > 0 ? density : Device::Density();
}

int LinuxDevice::RefreshRate() const {
    // Zeroed for the same reason; SDL also reports 0 for an unspecified rate.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(DisplayIndex(), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : Device::RefreshRate();
}

int LinuxDevice::MemorySize() const {
    return SDL_GetSystemRAM();
}

}  // namespace Engine
