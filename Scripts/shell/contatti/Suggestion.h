#pragma once

#include "Engine/ui/TextField.h"

namespace Shell {

using namespace Engine;

/// The panel that posts the player's suggestion to the maker's web form.
class Suggestion : public Component {
public:
    static constexpr const char* percorsoModulo = "Games/Calmora/SuggerimentiCalmora.php";

    /// As in "https://example.org". With none, nothing can be sent.
    std::string host;
    Handle<TextField> textField;
    Handle<Object> pulsanteInvia;
    /// Closes after the thanks.
    Handle<Object> container;
    /// Shown when a send has failed.
    Handle<Object> avvisoNonInviato;

    /// Ignored for fewer than two characters, and while a send is under way.
    void SendCoroutine();

private:
    void OnEnable() override;

    Routine Send();
    void BloccaTesto(bool bloccato);

    RoutineHandle invio;
};

}  // namespace Shell
