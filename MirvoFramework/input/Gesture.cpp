/*
 * Follows two touches as one gesture and reports when they pinch, pan or rotate. Inizia records
 * the starting distance, midpoint and angle, so it has to run before the first Update, which
 * measures again, raises the keep event and then compares with those starting values. Distruggi
 * and Cancella both mark the gesture finished, which stops further recognition, and differ in the
 * event they raise.
 */
#include "MirvoFramework/input/Gesture.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/input/Touchable.h"

namespace MirvoFramework {
namespace {

/// Stores `nuovo` and returns by how much it differs.
template <class T>
T Aggiorna(T& valore, T nuovo) {
    // A distance going from 100 to 130 returns 30 and leaves 130 stored for the next call.
    return nuovo - std::exchange(valore, nuovo);
}

}  // namespace

Gesture::Gesture(Touchable& owner, ToccoPtr tocco1, ToccoPtr tocco2)
    : tocco_1(std::move(tocco1)),
      tocco_2(std::move(tocco2)),
      gameObject(owner.Owner()),
      tempoInizioGesture(static_cast<float>(Time::RealNow())),
      manager(owner) {}

void Gesture::Inizia() {
    const Tocco &a = *tocco_1, &b = *tocco_2;
    distanzaTocchiInizialeScreen = distanzaTocchiScreen =
        Distance(a.posizioneScreen, b.posizioneScreen);
    distanzaTocchiInizialeWorld = distanzaTocchiWorld =
        Distance(a.posizioneWorld, b.posizioneWorld);
    posizioneMediaInizialeScreen = posizioneMediaScreen =
        Mix(a.posizioneScreen, b.posizioneScreen, 0.5f);
    posizioneMediaInizialeWorld = posizioneMediaWorld =
        Mix(a.posizioneWorld, b.posizioneWorld, 0.5f);
    rotazioneIniziale = rotazione = GetRotation();
    Lancia(manager->eventiGestures.onGestureBegin, "OnGestureBegin");
}

void Gesture::Update() {
    // Measuring comes first so that handlers of the keep event, and the recognition after it, see
    // this poll's values.
    Misura();
    tempoGesture += manager->deltaTime;
    Lancia(manager->eventiGestures.onGestureKeep, "OnGestureKeep");
    Riconosci();
}

void Gesture::Distruggi() {
    finita = true;
    tempoFineGesture = static_cast<float>(Time::RealNow());
    Lancia(manager->eventiGestures.onGestureEnd, "OnGestureEnd");
}

// On a gesture that has already ended, this moves its end time to the moment of cancelling.
void Gesture::Cancella() {
    finita = true;
    tempoFineGesture = static_cast<float>(Time::RealNow());
    Lancia(manager->eventiGestures.onGestureCancel, "OnGestureCancel");
}

void Gesture::Misura() {
    const Tocco &a = *tocco_1, &b = *tocco_2;
    deltaDistanzaTocchiScreen =
        Aggiorna(distanzaTocchiScreen, Distance(a.posizioneScreen, b.posizioneScreen));
    deltaDistanzaTocchiWorld =
        Aggiorna(distanzaTocchiWorld, Distance(a.posizioneWorld, b.posizioneWorld));
    deltaPosizioneScreen =
        Aggiorna(posizioneMediaScreen, Mix(a.posizioneScreen, b.posizioneScreen, 0.5f));
    deltaPosizioneWorld =
        Aggiorna(posizioneMediaWorld, Mix(a.posizioneWorld, b.posizioneWorld, 0.5f));
    deltaRotazione = Aggiorna(rotazione, GetRotation());
}

float Gesture::GetRotation() const {
    // Without a camera the angle stays as it was, so its delta is 0.
    if (!manager->telecamera) return rotazione;
    const Object& occhio = manager->telecamera->Owner();
    const Vec3 linea = Normalized(tocco_1->posizioneWorld - tocco_2->posizioneWorld);
    // Angle gives only the size; the sign tells on which side of the camera's up the line lies. A
    // first finger directly to the right of the second gives -90.
    return Angle(linea, occhio.Up()) * Sign(Dot(-occhio.Forward(), Cross(linea, occhio.Up())));
}

void Gesture::Riconosci() {
    const Touchable& owner = *manager;
    const EventiGesture& eventi = owner.eventiGestures;
    const auto permesso = [&](bool altroInCorso) {
        // Asked anew before each kind, because a handler may have ended the gesture meanwhile. The
        // has flags are not cleared, so with one kind allowed at a time the first recognised keeps
        // the gesture to itself; if several cross their thresholds in one poll, the order here
        // decides: pinch, pan, rotate.
        return !finita && !(owner.permettiSoloUnGestureAllaVolta && altroInCorso);
    };
    const float allargamento = std::abs(distanzaTocchiScreen - distanzaTocchiInizialeScreen);

    if (permesso(hasPanned || hasRotated)) {
        if (hasPinched) {
            if (deltaDistanzaTocchiScreen != 0) Lancia(eventi.onPinchChanged, "OnPinchChanged");
        } else if (allargamento >= owner.sogliaDistanzaPinch) {
            hasPinched = true;
            Lancia(eventi.onPinchBegin, "OnPinchBegin");
        }
    }
    if (permesso(hasPinched || hasRotated)) {
        // If one finger moves 40 straight away from a resting one, the midpoint moves 20 but the
        // spread grows by 40. The spread limit keeps such a motion from starting a pan, and no
        // longer applies once the pan has begun.
        const float spostamento = Distance(posizioneMediaInizialeScreen, posizioneMediaScreen);
        if (hasPanned) {
            if (deltaPosizioneScreen != Vec3(0)) Lancia(eventi.onPanChanged, "OnPanChanged");
        } else if (spostamento >= owner.sogliaDistanzaPan &&
                   allargamento < owner.sogliaDistanzaTocchiPan) {
            hasPanned = true;
            Lancia(eventi.onPanBegin, "OnPanBegin");
        }
    }
    if (permesso(hasPinched || hasPanned)) {
        if (hasRotated) {
            if (deltaRotazione != 0) Lancia(eventi.onRotateChanged, "OnRotateChanged");
        } else if (std::abs(rotazione - rotazioneIniziale) > owner.sogliaRotazione) {
            hasRotated = true;
            Lancia(eventi.onRotateBegin, "OnRotateBegin");
        }
    }
}

void Gesture::Lancia(const EventoGesture& evento, const char* nome) {
    // The name is printed even when no handler is bound.
    manager->DebugPrint(nome);
    if (evento.HasBindings()) evento(*this);
}

}  // namespace MirvoFramework
