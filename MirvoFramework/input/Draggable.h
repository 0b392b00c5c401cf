#pragma once

#include "MirvoFramework/core/Enumerazioni.h"
#include "MirvoFramework/input/Touchable.h"

namespace MirvoFramework {

/// Lets fingers pull the 2D or 3D body on its object about by force, so that it still collides and
/// can be thrown. Scenes add it with `RendiTrascinabile`.
class Draggable : public Component {
public:
    enum class Modalita {
        /// The target keeps the distance from the camera at which the finger pressed.
        CameraPlane,
        /// The target is where the finger meets a collider of `layerMaskCollider`.
        TriggerCollider,
    };

    struct OpzioniRigidbody {
        float drag = 0;
        float angularDrag = 0;

        OpzioniRigidbody(float drag, float angularDrag) : drag(drag), angularDrag(angularDrag) {}
        explicit OpzioniRigidbody(const BodyBase& corpo)
            : OpzioniRigidbody(corpo.drag, corpo.angularDrag) {}
        void Applica(BodyBase& corpo) const;
    };

    struct OpzioniDistanzaMassima {
        /// World units between a target and its anchor.
        float distanzaMassimaVincolo = 10;
        bool distanzaMassimaCalcolataSuUnPiano = false;
        Asse asseDaEscluderePerIlCalcoloDellaDistanza = Asse::Y;
    };

    /// One finger's hold: it pulls `anchor` towards `posizione`, both in the world.
    struct Vincolo {
        Handle<Draggable> owner;
        Vec3 posizione;
        /// The grab point in the object's space.
        Vec3 posizioneIniziale;
        Vec3 anchor;
        ToccoPtr tocco;
        int fingerIdTocco;
        Handle<Object> transform;
        /// The plane, facing the camera, on which the finger moves.
        struct {
            Vec3 punto;
            Vec3 normale;
        } pianoOrthographic;

        Vincolo(Draggable& owner, Tocco& tocco, Object& transform);
        /// Moves the target, within the owner's distance limit.
        void SetPosizione(Vec3 nuova);
    };

    /// Found from the body at the start.
    Dimensioni dimensione = Dimensioni::Dimensione3D;
    Modalita modalita = Modalita::CameraPlane;
    LayerMask layerMaskCollider = 0;
    float distanzaRaycast = 100;
    bool limitaDistanzaMassimaVincolo = false;
    OpzioniDistanzaMassima opzioniDistanzaMassima;
    /// Pulls the object's pivot to the finger, instead of the grab point.
    bool centerOfMass = false;
    /// With `centerOfMass`: the grab point follows the finger, but the pull does not turn the body.
    bool usaOffset = false;
    int vincoliMassimiSuOggetto = 5;
    /// Force for each unit between target and anchor, and the most that one finger gives.
    float potenza = 50;
    float forzaMassimaPerVincolo = 100;
    bool ignoraKinematic = false;
    /// The body's drags while it is held.
    OpzioniRigidbody opzioniRigidbodyPreso{5, 10};
    /// Moves the target on a plane that faces the camera, instead of on a sphere around it.
    bool usaPianoOrthographic = true;
    /// In `TriggerCollider` mode the target stays put while the finger is over these layers.
    bool bloccaRaycastSuCertiLayerMask = false;
    LayerMask layerMaskBloccaRaycast = 0;
    /// None means the main camera.
    Handle<Camera> telecamera;
    /// Multiplies the velocity when the last finger lifts.
    float modificatorePotenzaThrow = 1;
    ForceKind tipoForza = ForceKind::Force;
    ForceKind tipoForza2D = ForceKind::Force;
    /// The first finger grabs; the last lifts. A cancelled touch raises nothing.
    EventoTocco eventoOnBeginDrag;
    EventoTocco eventoOnEndDrag;

    Handle<Touchable> touchable;
    /// In the order in which the fingers grabbed.
    ListaTransitoria<Vincolo> listaVincoli;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    int NumeroVincoli() const { return static_cast<int>(listaVincoli.size()); }
    Vincolo& CreaVincolo(Tocco& tocco);
    void DistruggiVincolo(Tocco& tocco);
    /// Lets go in silence, and leaves the held drags on the body.
    void DistruggiTuttiVincoli() { listaVincoli.clear(); }
    /// Lets go as if every finger on it had lifted without a throw: the body has its own drags
    /// back, and the fingers that held it no longer move it.
    void Lascia();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    bool Is2D() const { return dimensione == Dimensioni::Dimensione2D; }
    bool TiraIlPerno() const { return centerOfMass && !usaOffset; }
    void ScartaVincoliCancellati();
    Vec3 PuntoProiettatoSulPianoDellaCamera(Vec3 punto) const;
    float DistanzaDallOggettoAllaCamera(const Tocco& tocco) const;
    Vec3 Ancora(const Vincolo& vincolo) const;
    std::optional<Vec3> Bersaglio(const Ray& raggio) const;

    Handle<BodyBase> corpo;
    OpzioniRigidbody opzioniRigidbodyIniziali{0, 0};
    float distanzaDallOggetto = 0;
    Mat4 posaTelecameraPrecedente;
};

/// Makes an object that has its body and colliders touchable, and draggable by those touches.
Draggable& RendiTrascinabile(Object& oggetto);

}  // namespace MirvoFramework
