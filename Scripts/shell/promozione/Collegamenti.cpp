/*
 * Chooses which address to open, by platform or by the system's language, and leaves the opening
 * to the current device.
 */
#include "Scripts/shell/promozione/Collegamenti.h"

#include "MirvoFramework/core/Piattaforma.h"

namespace Shell {

using namespace MirvoFramework;

void ApriLinkUrl::ApriLink() const {
    OpenUrl(!diversificaUrl ? url : IsAndroid() ? urlAndroid : urlIOS);
}

void ApriLinkUrl::OpenUrl(const std::string& indirizzo) const {
    Device::Current().OpenUrl(indirizzo);
}

void Trailer::ApriUrl() const {
    Device& dispositivo = Device::Current();
    dispositivo.OpenUrl(IsChinese(dispositivo.SystemLanguage()) ? linkForChina : linkYoutube);
}

}  // namespace Shell
