#include "Scripts/shell/contatti/Assistenza.h"

#include "Engine/platform/Device.h"
#include "Engine/platform/Web.h"

namespace Shell {

using namespace Engine;

void Assistenza::Contatta() const {
    const auto& [mail, oggetto, messaggio] = parametriMail;
    // Encoded, so that a "?" or "&" in any of them cannot begin another field of the mail.
    Device::Current().OpenUrl("mailto:" + Web::PercentEncode(mail, "@") +
                              "?subject=" + Web::PercentEncode(oggetto) +
                              "&body=" + Web::PercentEncode(messaggio));
}

}  // namespace Shell
