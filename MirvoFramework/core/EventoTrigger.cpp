/*
 * Sends the optional message and then the event, on enabling, on start or on a direct call; with
 * both flags set, each occasion fires.
 */
#include "MirvoFramework/core/EventoTrigger.h"

#include "MirvoFramework/core/Membri.h"

namespace MirvoFramework {

void EventoTrigger::OnEnable() {
    if (onEnable) ChiamaEvento();
}

void EventoTrigger::OnStart() {
    if (onStart) ChiamaEvento();
}

void EventoTrigger::ChiamaEvento() {
    if (usaSendMessage) SendMessage(sendMessage);
    if (evento.HasBindings()) evento();
}

}  // namespace MirvoFramework
