// Buttons' ways out to the system's browser or store.
#pragma once

#include <string>

#include "Engine/scene/Component.h"

namespace Shell {

/// Opens a link, which may depend on the platform.
class ApriLinkUrl : public Engine::Component {
public:
    std::string url;
    /// Opens `urlAndroid` on Android and `urlIOS` elsewhere instead.
    bool diversificaUrl = false;
    std::string urlAndroid;
    std::string urlIOS;

    void ApriLink() const;
    void OpenUrl(const std::string& indirizzo) const;
};

/// Opens the page of the app's own trailer.
class Trailer : public Engine::Component {
public:
    std::string linkYoutube;
    /// For a device set to Chinese.
    std::string linkForChina;

    void ApriUrl() const;
};

}  // namespace Shell
