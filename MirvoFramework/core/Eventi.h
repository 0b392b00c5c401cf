// The event types that components declare as settings.
#pragma once

#include <string>

#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace Engine {
struct PointerEvent;
}

namespace MirvoFramework {

using namespace Engine;

/// An event that can say whether anybody is listening.
template <class... Args>
struct EventoWrappedCon {
    Event<Args...> evento;

    void Invoke(Args... parametri) const { evento(parametri...); }

    /// For scenes. This and `AddRuntimeListener` take whatever `Event::Bind` does.
    template <class... What>
    void Bind(What&&... what) {
        evento.Bind(std::forward<What>(what)...);
    }
    template <class... What>
    ListenerId AddRuntimeListener(What&&... what) {
        return evento.Listen(std::forward<What>(what)...);
    }
    void RemoveRuntimeListener(ListenerId funzione) { evento.Unlisten(funzione); }

    int GetPersistentEventCount() const { return evento.BindingCount(); }
    int GetRuntimeEventCount() const { return evento.ListenerCount(); }
    int GetEventCount() const { return GetPersistentEventCount() + GetRuntimeEventCount(); }
};
using EventoWrapped = EventoWrappedCon<>;

using EventoBooleano = Event<bool>;
using EventoIntero = Event<int>;
using EventoDecimale = Event<float>;
using EventoStringa = Event<const std::string&>;
using EventoVettore2 = Event<Vec2>;
using EventoVettore3 = Event<Vec3>;
using EventoPuntatore = Event<const PointerEvent&>;
using EventoOggetto = Event<Object&>;
using EventoTrasformazione = EventoOggetto;

// Despite their names these are plain events too.
using EventoWrappedBool = EventoBooleano;
using EventoWrappedInt = EventoIntero;
using EventoWrappedFloat = EventoDecimale;
using EventoWrappedPointer = EventoPuntatore;
using EventoWrappedStringa = EventoStringa;
using EventoWrappedVector2 = EventoVettore2;
using EventoWrappedVector3 = EventoVettore3;

}  // namespace MirvoFramework
