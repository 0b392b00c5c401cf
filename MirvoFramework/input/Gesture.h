#pragma once

#include "MirvoFramework/input/Tocco.h"

namespace MirvoFramework {

class Gesture;

using GesturePtr = std::shared_ptr<Gesture>;
using EventoGesture = Event<Gesture&>;

/// The events of two fingers. Each fires only if the scene has bound a handler to it.
struct EventiGesture {
    EventoGesture onGestureBegin;
    EventoGesture onGestureKeep;
    EventoGesture onPinchBegin;
    EventoGesture onPinchChanged;
    EventoGesture onPanBegin;
    EventoGesture onPanChanged;
    EventoGesture onRotateBegin;
    EventoGesture onRotateChanged;
    EventoGesture onGestureEnd;
    /// When the `Touchable` is disabled, for its latest gesture, even one that has ended.
    EventoGesture onGestureCancel;
};

/// Two fingers moving together on one `Touchable`: their midpoint, distance and angle. Screen and
/// world values are those of `Tocco`; deltas are since the last poll.
class Gesture : public std::enable_shared_from_this<Gesture> {
public:
    ToccoPtr tocco_1;
    ToccoPtr tocco_2;
    Handle<Object> gameObject;

    /// Real seconds: the gesture's age, and the app's when it began and ended.
    float tempoGesture = 0;
    float tempoInizioGesture = 0;
    float tempoFineGesture = 0;

    Vec3 posizioneMediaInizialeScreen;
    Vec3 posizioneMediaInizialeWorld;
    Vec3 posizioneMediaScreen;
    Vec3 posizioneMediaWorld;
    Vec3 deltaPosizioneScreen;
    Vec3 deltaPosizioneWorld;

    float distanzaTocchiInizialeScreen = 0;
    float distanzaTocchiScreen = 0;
    float deltaDistanzaTocchiScreen = 0;
    float distanzaTocchiInizialeWorld = 0;
    float distanzaTocchiWorld = 0;
    float deltaDistanzaTocchiWorld = 0;

    /// Degrees from the camera's up to the line from the second finger to the first, -180..180,
    /// counter-clockwise on the screen. The delta is not wrapped.
    float rotazioneIniziale = 0;
    float rotazione = 0;
    float deltaRotazione = 0;

    bool hasPinched = false;
    bool hasPanned = false;
    bool hasRotated = false;

    GesturePtr Ptr() { return shared_from_this(); }
    Handle<Touchable> GetTouchable() const { return manager; }

private:
    friend class Touchable;

    Gesture(Touchable& owner, ToccoPtr tocco1, ToccoPtr tocco2);

    void Inizia();
    void Update();
    void Distruggi();
    void Cancella();

    void Misura();
    float GetRotation() const;
    void Riconosci();
    void Lancia(const EventoGesture& evento, const char* nome);

    Handle<Touchable> manager;
    bool finita = false;
};

}  // namespace MirvoFramework
