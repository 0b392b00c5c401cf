/*
 * Judges whether an app suits this device and loads its still picture.
 */
#include "Scripts/shell/promozione/GiocoMoreGames.h"

#include "Engine/platform/Device.h"
#include "Engine/platform/Files.h"
#include "Engine/render/Texture.h"

namespace Shell {

using namespace Engine;

bool GiocoMoreGames::ControllaSeRequisitiOK() const {
    // A single match in `apiEscluse` refuses the app, while memory equal to `ramMinima` is enough.
    return std::ranges::count(apiEscluse, apiGrafica) == 0 &&
           Device::Current().MemorySize() >= ramMinima;
}

TexturePtr GiocoMoreGames::CaricaThumbnail() const {
    std::optional<Image> immagine = Image::Decode(ReadFile(thumbnail).value_or(""));
    return immagine ? Texture::Create(std::move(*immagine)) : nullptr;
}

}  // namespace Shell
