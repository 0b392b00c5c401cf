#pragma once

#include <string>

#include "Engine/scene/Component.h"

namespace Shell {

/// Opens the device's mail app on a message to the support address, and says so on screen when it
/// cannot: no address is set, or nothing answers the link.
class Assistenza : public Engine::Component {
public:
    struct ParametriMail {
        std::string mail;
        std::string oggetto = "Calmora - Help";
        std::string messaggio;
    };
    ParametriMail parametriMail;

    void Contatta() const;
};

}  // namespace Shell
