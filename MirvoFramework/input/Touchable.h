#pragma once

#include <string_view>
#include <vector>

#include "MirvoFramework/input/Gesture.h"
#include "MirvoFramework/input/Tocco.h"

namespace Engine {
class Camera;
}

namespace MirvoFramework {

/// The events of one finger. `onPress`, `onEnter`, `onKeep` and `onExit` always fire; the others
/// only if the scene has bound a handler to them.
struct EventiTocco {
    /// The touch begins on the object. Its record is not yet in `listaTocchi`.
    EventoTocco onPress;
    EventoTocco onEnter;
    /// Every poll, for every finger: pressed or not, on the object or not.
    EventoTocco onKeep;
    EventoTocco onExit;
    /// A pressed touch lifts, wherever it is. Its record is still in `listaTocchi`.
    EventoTocco onRelease;
    EventoTocco onBeginDrag;
    /// Every poll in which a dragging touch has moved.
    EventoTocco onDrag;
    EventoTocco onTap;
    EventoTocco onLongPress;
    /// Just before the `onRelease` of a quick stroke.
    EventoTocco onSwipe;
    /// In place of the second `onTap`.
    EventoTocco onDoubleTap;
    /// Code has cancelled the touch, or disabled the `Touchable`; no release follows.
    EventoTocco onCancel;
};

/// A tap that is waiting for a second one.
struct IstanzaTap {
    Vec2 posizioneScreen;
    float tempoVita = 0;

    bool operator==(const IstanzaTap&) const = default;
};

/// A list that starts empty in a copy of its component.
template <class T>
struct ListaTransitoria : std::vector<T> {
    ListaTransitoria() = default;
    ListaTransitoria(const ListaTransitoria&) : std::vector<T>() {}
};

/// Turns fingers into `Tocco` records and events for one object with a 2D or 3D collider. Each one
/// polls the device by itself. Scenes add it with `RendiToccabile` or `PianoDiTocco`.
///
/// Distances are fractions of the screen and times are real seconds. A handler may end any touch
/// and disable or destroy the component.
class Touchable : public Component {
public:
    /// None means the main camera.
    Handle<Camera> telecamera;
    /// The nearest collider on these layers is the one that is touched.
    LayerMask layerMask = 0;
    /// In world units from the camera.
    float lunghezzaRaycast = 100;
    /// Counts fingers anywhere on the screen. One that is refused stays so until it lifts.
    int tocchiMassimiConsentiti = 2;
    /// Counts the fingers that are on the object.
    int tocchiMassimiConsentitiSuQuestoTouchable = 2;
    /// A finger that slides onto the object presses it, though without `onPress`.
    bool onEnterContaComePremuto = false;
    bool onPressNonChiamaOnEnter = false;
    /// Lets a 3D object be touched through the interface, as a 2D one always is.
    bool canPassThroughUI = false;
    /// Polls every physics step instead of every frame.
    bool runOnFixedUpdate = false;
    bool permettiSoloTocchiVirtuali = false;

    float sogliaDistanzaDrag = 0.01f;
    float sogliaTempoTap = 0.26f;
    float sogliaTempoLongPress = 0.5f;
    /// A swipe is shorter than this time, longer than this path and faster than this speed.
    float sogliaTempoSwipe = 0.3f;
    float sogliaDistanzaSwipe = 0.03f;
    float sogliaVelocitaSwipe = 0.2f;
    float sogliaTempoDoubleTap = 0.5f;
    float sogliaDistanzaDoubleTap = 0.03f;

    /// Recognises only the first of pinch, pan and rotation.
    bool permettiSoloUnGestureAllaVolta = false;
    float sogliaDistanzaPinch = 0.03f;
    float sogliaDistanzaPan = 0.02f;
    /// No pan begins once the fingers' distance has changed by this much.
    float sogliaDistanzaTocchiPan = 1;
    /// In degrees.
    float sogliaRotazione = 4;
    /// Logs every event.
    bool debug_log = false;

    EventiTocco eventiTocco;
    EventiGesture eventiGestures;
    /// The object that a hit must belong to; none means this one.
    Handle<Object> myTrans;
    /// Selects the 2D hit test; switched on at the start if the object has a 2D collider.
    bool is2dCollider = false;

    /// Oldest first. For reading only, as are the three below.
    ListaTransitoria<ToccoPtr> listaTocchi;
    /// Empty, or the one running gesture.
    ListaTransitoria<GesturePtr> listaGestures;
    ListaTransitoria<IstanzaTap> listaIstanzeTap;
    /// The length of the current poll.
    float deltaTime = 0;

    /// The touches that are on the object now, which may be fewer than `listaTocchi` holds.
    int NumeroTocchi() const;
    int NumeroGestures() const { return static_cast<int>(listaGestures.size()); }
    ToccoPtr TrovaToccoConFingerId(int fingerId) const;

    /// Lands a finger that code will move, on a pixel or on a world point. Null when refused.
    ToccoPtr CreaToccoVirtuale(Vec3 posizione, bool usaPosizioneWorld);
    /// Ends a touch as if it were lifted. Nothing happens for one that is not in the list.
    void DistruggiTocco(ToccoPtr tocco);
    void DistruggiTocco(Tocco& tocco) { DistruggiTocco(tocco.Ptr()); }
    void DistruggiTuttiTocchi();
    /// Ends a touch with `onCancel` only; its finger counts again once it has lifted and landed.
    void CancellaTocco(ToccoPtr tocco);
    void CancellaTocco(Tocco& tocco) { CancellaTocco(tocco.Ptr()); }
    void CancellaTuttiTocchi();

    void CreaIstanzaTap(IstanzaTap tap) { listaIstanzeTap.push_back(tap); }
    void DistruggiIstanzaTap(IstanzaTap tap) { std::erase(listaIstanzeTap, tap); }
    bool CheckMouseInput() const;
    void DebugPrint(std::string_view mess) const;

private:
    /// A landing or a lift, kept until a poll has delivered it.
    struct Fase {
        int fingerId;
        Tocco::TipoTocco tipo;
        bool inizio;
        Vec2 pixel;
    };

    struct Stato {
        std::vector<Fase> fasi;
        int frameLetto = -1;
        /// Tells a poll that a handler has disabled the component, even if only for a moment.
        int disattivazioni = 0;
        /// The latest gesture, running or not.
        GesturePtr gestureAttiva;
    };

    void OnStart() override { PrendiReference(); }
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;

    void PrendiReference();
    void LeggiFasi();
    void UpdateLoop();
    void AggiornaTocchi();
    ToccoPtr CreaTocco(int fingerId, Tocco::TipoTocco tipo, Vec3 pixel);
    void Termina(const ToccoPtr& tocco, void (Tocco::*fine)());
    void CreaGesture();
    int TrovaFingerIdPerToccoVirtuale() const;

    Transient<Stato> stato;
};

/// Makes an object touchable by the colliders that it, or its rigid body, already has. Other
/// colliders on the same layers shield it.
///
///     RendiToccabile(palla).eventiTocco.onPress.Bind(toy, &Toy::Prendi);
Touchable& RendiToccabile(Object& oggetto);

/// Adds a child that reports where fingers meet an unseen plane, whatever stands in front of it
/// unless that is on `Layers::touch` too. `normale` points at the camera: `Axis::up` for a table.
Touchable& PianoDiTocco(Object& genitore, Vec3 punto = {}, Vec3 normale = Axis::back);

}  // namespace MirvoFramework
