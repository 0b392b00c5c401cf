#pragma once

#include <string>

#include "Engine/scene/Object.h"

namespace Shell {

using namespace Engine;

/// Hands a picture of the screen, without the options bar, to the system's share sheet.
class ShareMio : public Component {
public:
    Handle<Object> barraOpzioni;
    /// The hub: the bar shows only while it is away.
    Handle<Object> menu;
    std::string subject;
    std::string text;

    /// At the end of this frame; asking again meanwhile changes nothing.
    void Share();

private:
    Routine TakeSSAndShare();

    Transient<RoutineHandle> inCorso;
};

}  // namespace Shell
