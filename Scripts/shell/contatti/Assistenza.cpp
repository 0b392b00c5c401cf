#include "Scripts/shell/contatti/Assistenza.h"

#include "Engine/platform/Device.h"
#include "Engine/platform/Log.h"
#include "Engine/platform/Web.h"
#include "MirvoFramework/services/StringaTradotta.h"
#include "Scripts/shell/Controller.h"

namespace Shell {

using namespace Engine;

namespace {

void Avvisa(const StringaTradotta& avviso) {
    if (Controller::IsCreato()) Controller::Instance()->MostraToast(avviso);
}

}  // namespace

void Assistenza::Contatta() const {
    const auto& [mail, oggetto, messaggio] = parametriMail;
    if (mail.empty()) {
        Log::Warning("No support mail was written: no address is set");
        Avvisa(StringaTradotta::Da("No mail: this copy has no support address.",
                                   "Niente posta: manca l'indirizzo."));
        return;
    }
    // Encoded, so that a "?" or "&" in any of them cannot begin another field of the mail.
    if (!Device::Current().OpenUrl("mailto:" + Web::PercentEncode(mail, "@") +
                                   "?subject=" + Web::PercentEncode(oggetto) +
                                   "&body=" + Web::PercentEncode(messaggio))) {
        // The address is worth showing: it can be written to from another device.
        Avvisa(StringaTradotta::Da("No mail app answered. Write to " + mail,
                                   "Nessuna app di posta. Scrivi a " + mail));
    }
}

}  // namespace Shell
