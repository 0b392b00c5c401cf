#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Ingranaggi {

using namespace Engine;
using namespace MirvoFramework;

/// One gear of the train, with the soft shadow that it lays on the panel.
class Ingranaggio : public Component {
public:
    /// Turns for each degree of the train; its sign is the way it turns. 1 for the driven gear.
    float modificatoreRotazione = 1;
    Handle<Object> mesh;
    Handle<Object> ombra;

    /// Turns by `modificatoreRotazione` times `rotazione` degrees about the panel's normal.
    void Gira(float rotazione);
};

/// Drives a wall of meshing gears from a knob that the finger circles: each tooth that passes
/// clicks, the train coasts on and slows when let go, and a finger on the turning gears stops
/// them with sparks and a clang. Tilting swings the view once the hint has gone.
class IngranaggiNuovi : public Component {
public:
    /// Degrees of the train for each degree of the knob; about 1.
    float modificatoreVelocitaManovella = 1;
    /// The share of the way to the tilt's view that the camera goes in a second; about 3.
    float velocitaLerpRotazioneCamera = 3;
    /// How quickly the coasting dies away, per second: 10 stops it at once, 1 lets it run on.
    float modificatoreInerzia = 10;
    /// Degrees of the knob for each click; 360 over the driven gear's teeth.
    float angoloDente = 15;
    /// The most that the knob turns for one keep, in degrees.
    float valoreAngoloMassimoFrame = 10;
    /// The knob's own radius, in units; about 1.5. The knob takes a finger anywhere on the first
    /// gear, and one that lands beyond the knob on a turning train stops it as on any other gear.
    float raggioPomello = 1.5f;
    /// Below this, in degrees a frame, the coasting train counts as stopped.
    float sogliaFermo = 0.01f;

    Handle<Object> manopola;
    Handle<Transizione> istruzioni, istruzioniManopola;
    Handle<Object> roll, yaw;
    /// Their rotations bound the tilt of the view.
    Handle<Object> rotazioneMinimaYaw, rotazioneMassimaYaw, rotazioneMassimaRoll,
        rotazioneMinimaRoll;
    Handle<CircleCollider2D> colliderManopola;
    Handle<ParticleSystem> particelleBlocco;
    ClipPtr suonoDente;
    Clips suoniClang;
    std::vector<Handle<Ingranaggio>> listaIngranaggi;

    /// The knob's turn in this frame, in degrees; the coasting once it is let go.
    float deltaAngolo = 0;
    Vec3 vettoreAngolo, oldVettoreAngolo;
    /// Degrees turned since the last click.
    float timerDente = 0;
    bool tutorialTolto = false;
    float dimensioneColliderIniziale = 0;
    bool preso = false;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void OnPressBlocco(Tocco& tocco);
    void AccelerometroMosso(Vec3 accelerazione);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 DalCentro(const Tocco& tocco) const;

    /// The finger that took the knob. The knob grows to catch it anywhere, and would catch the
    /// others too.
    ToccoPtr dito;
};

}  // namespace Toys::Ingranaggi
