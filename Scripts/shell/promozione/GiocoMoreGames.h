#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture;
}

namespace Shell {

/// Another app of the maker, to be promoted.
struct GiocoMoreGames {
    /// The one that this app draws with, as `apiEscluse` names it.
    static constexpr const char* apiGrafica = "OpenGLES3";

    std::string titoloGioco;
    /// By which the device is asked whether the app is installed.
    std::string bundleId;
    /// The trailer as a file; without one, `urlVideoClip` is streamed.
    std::filesystem::path videoClip;
    std::string urlVideoClip;
    /// A PNG or JPEG file, shown until the trailer plays.
    std::filesystem::path thumbnail;
    std::string linkAndroid;
    /// Opened on every system but Android.
    std::string linkIOS;
    /// The setting that records that the popup has shown this app.
    std::string chiavePlayerPrefs;
    /// Megabytes.
    int ramMinima = 1000;
    std::vector<std::string> apiEscluse;

    bool ControllaSeRequisitiOK() const;
    bool VideoClipNonImpostato() const { return videoClip.empty(); }
    /// Null if there is no such picture.
    std::shared_ptr<Engine::Texture> CaricaThumbnail() const;
};

}  // namespace Shell
