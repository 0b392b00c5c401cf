#pragma once

#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Raises an event when its object starts or is enabled.
class EventoTrigger : public Component {
public:
    bool onStart = true;
    bool onEnable = false;
    /// Also calls the member at the path in `sendMessage`, such as "Lampada.Accendi".
    bool usaSendMessage = false;
    std::string sendMessage;
    /// Raised only if the scene has bound something to it.
    Event<> evento;

    void ChiamaEvento();

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace MirvoFramework
