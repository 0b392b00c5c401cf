#include "Scripts/shell/contatti/Assistenza.h"

#include "Engine/platform/Device.h"
#include "Engine/platform/Web.h"

namespace Shell {

using namespace Engine;

void Assistenza::Contatta() const {
    const auto& [mail, oggetto, messaggio] = parametriMail;
    Device::Current().OpenUrl("mailto:" + mail + "?subject=" + Web::PercentEncode(oggetto) +
                              "&body=" + Web::PercentEncode(messaggio));
}

}  // namespace Shell
