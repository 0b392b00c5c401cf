#pragma once

#include <memory>

#include "Engine/physics/Physics.h"
#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

class Tocco;
class Touchable;

/// Keeps a record beyond its handler; once the touch has ended its values stay as they were.
using ToccoPtr = std::shared_ptr<Tocco>;
using EventoTocco = Event<Tocco&>;

/// One finger as one `Touchable` sees it, from landing to lifting, on the object or not.
///
/// "Screen" values are fractions of the screen from its bottom left corner. "World" values are
/// where the finger meets the object's collider, and stand still while it is off the object.
///
///     void Toy::OnPress(Tocco& tocco) { dito = tocco.Ptr(); }
///     void Toy::OnKeep(Tocco& tocco) { if (dito == tocco) Follow(tocco.posizioneWorld); }
class Tocco : public std::enable_shared_from_this<Tocco> {
public:
    enum class TipoTocco { Touch, Mouse, Virtuale };

    /// From 0 for fingers, -1 to -3 for mouse buttons, from -11 down for virtual touches.
    int fingerId;
    TipoTocco tipoTocco;
    /// The object that carries the `Touchable`.
    Handle<Object> gameObject;
    /// The object that a hit must belong to; usually the same.
    Handle<Object> transformOggetto;

    /// Zero for a touch that began off the object.
    Vec3 posizioneInizialeWorld;
    Vec3 posizioneWorld;
    Vec3 deltaPosizioneWorld;
    /// The mean of the last two deltas.
    Vec3 deltaPosizioneWorldSmooth;
    Vec3 deltaPosizioneWorldFramePrecedente;
    /// From the finger to the object when the touch began.
    Vec3 offsetToccoInizialeWorld;
    /// The last hit on a 3D object.
    RayHit informazioniRaycast;

    Vec3 posizioneInizialeScreen;
    Vec3 posizioneScreen;
    Vec3 deltaPosizioneScreen;
    Vec3 deltaPosizioneScreenSmooth;
    Vec3 deltaPosizioneScreenFramePrecedente;
    Vec3 offsetToccoInizialeScreen;

    Vec3 posizioneInizialePixel;
    Vec3 posizionePixel;
    /// Where a virtual touch will be at the next poll, in pixels.
    Vec3 posizioneVirtuale;

    bool isOnGameObject = false;
    /// It began on the object, or entered one that counts that as a press. Only such a touch gets
    /// long press, drag, swipe, release and tap.
    bool oggettoPremuto = false;
    bool hasDragged = false;
    bool hasLongPressed = false;
    /// Lifted; a cancelled touch leaves this false. `IsFinito` tells of both.
    bool isDistrutto = false;
    /// False inside the `onEnter` and `onPress` with which the touch begins.
    bool inizializziato = false;

    /// Real seconds: the touch's age, and the app's when it began and ended.
    float tempoTocco = 0;
    float tempoInizioTocco = 0;
    float tempoFineTocco = 0;
    /// The length of the whole path.
    float distanzaPercorsaWorld = 0;
    float distanzaPercorsaScreen = 0;
    /// From start to end; set just before `onSwipe`.
    Vec3 direzioneSwipeScreen;
    Vec3 direzioneSwipeWorld;

    ToccoPtr Ptr() { return shared_from_this(); }
    friend bool operator==(const ToccoPtr& kept, const Tocco& tocco) {
        return kept.get() == &tocco;
    }

    Handle<Touchable> GetTouchable() const { return manager; }
    /// Lifted or cancelled; already true inside `onRelease` and `onCancel`.
    bool IsFinito() const { return finito; }
    bool IsOverUI() const;
    /// Clamped to the screen. Without the cache it asks the device again.
    Vec3 GetScreenPosition(bool usaPosizionePixelInCache = true) const;
    /// Path over age; 0 before the first poll.
    float VelocitaMediaScreen() const;
    float VelocitaMediaWorld() const;
    /// Moves a virtual touch to a pixel, or to where a world point is seen.
    void SetPosizioneVirtuale(Vec3 posizione, bool usaPosizioneWorld);

private:
    friend class Touchable;

    Tocco(Touchable& owner, int id, TipoTocco tipo, Vec3 pixel);

    void Inizia();
    void Update();
    void Distruggi();
    void Cancella();

    /// False when the device no longer knows of this finger or button.
    bool IsGiu() const;
    Vec3 GetPixelPosition() const;
    /// Where the touch meets the object; none when it is off it.
    std::optional<Vec3> GetWorldPosition();
    void SetIsOnGameObject(bool valore);
    void RiconosciPressioneLungaEDrag();
    void RiconosciSwipe();
    void RiconosciTap();
    void Lancia(const EventoTocco& evento, const char* nome);
    /// Only if the scene has bound a handler.
    void LanciaSeLegato(const EventoTocco& evento, const char* nome);

    Handle<Touchable> manager;
    bool finito = false;
};

}  // namespace MirvoFramework
