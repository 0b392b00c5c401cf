#pragma once

#include <string>

#include "Engine/scene/Component.h"

namespace Shell {

/// Opens the device's mail app on a message to the support address.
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
