#pragma once

#include "Engine/physics/Body.h"
#include "MirvoFramework/input/RilevatoreShake.h"

namespace MirvoFramework {

/// Pushes flat balls with the tilt of the device, and kicks them when it is shaken.
class Accelerometro : public Component, public RilevatoreShake {
public:
    /// The impulse that each ball gets in each frame of a shake.
    float potenzaShake = 100;
    bool xAxisOnly = false;
    /// Newtons for each g of tilt.
    float potenzaInclinazione = 70;
    /// The last force applied.
    Vec3 inclinazione;
    /// Objects with a `Body2D`; read at start.
    std::vector<Handle<Object>> palle;

    void Scuoti();
    /// Applies one reading for the next physics step.
    void InputMio(Vec3 vettore);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    std::vector<Handle<Body2D>> palleRigid;
};

/// Turns a shake into four frames of strong gravity in random directions, in both worlds.
class AccelerometroShake : public Component, public RilevatoreShake {
public:
    /// Units a second squared.
    float potenzaGravitaShake = 100;

    /// Ignored while the last one is still running.
    void Scuoti();

private:
    void OnStart() override { AvviaRilevatoreShake(); }
    void OnFrame() override;

    Routine GravitaCasuale();

    Transient<RoutineHandle> scossa;
};

/// Sets the gravity of one of the worlds from the tilt of the device, every frame.
class AccelerometroGravita : public Component {
public:
    /// Gravity for each g; 9.81 is true to life.
    float modificatoreGravita = 1;
    bool is2D = false;
    /// Gives the 3D gravity a z: into the screen as the device lies flat, or with `invertiYconZ`
    /// the same as its y.
    bool permettiCoordinataZ = false;
    bool invertiYconZ = false;

private:
    void OnFrame() override;
};

}  // namespace MirvoFramework
