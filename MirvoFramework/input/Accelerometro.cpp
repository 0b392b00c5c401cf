/*
 * Turns accelerometer readings into physics in three separate ways. One component pushes 2D
 * bodies, gathered once at start, on each physics step and adds an impulse on frames where a shake
 * is detected. Another replaces the gravity of both worlds with random ones for a few frames, and
 * the last writes gravity straight from the reading. The first two start the shake detector before
 * their frames poll it.
 */
#include "MirvoFramework/input/Accelerometro.h"

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace MirvoFramework {

void Accelerometro::Scuoti() {
    for (const Handle<Body2D>& palla : palleRigid) {
        if (palla) palla->ApplyForce(DirezioneScossa() * potenzaShake, ForceKind::Impulse);
    }
    VibrationManager::Instance()->VibraMedium();
}

void Accelerometro::InputMio(Vec3 vettore) {
    const std::optional<Vec2> verso = InclinazioneDi(vettore);
    // Without a usable tilt no force is applied, and `inclinazione` keeps its last value.
    if (!verso) return;
    // A tilt of (0.5, -0.2) at 70 gives (35, -14, 0), or (35, 0, 0) with `xAxisOnly`.
    inclinazione = Vec3(verso->x, xAxisOnly ? 0 : verso->y, 0) * potenzaInclinazione;
    for (const Handle<Body2D>& palla : palleRigid) {
        if (!palla) continue;
        palla->ApplyForce(Vec2(inclinazione));
        if (palla->IsAsleep()) palla->Wake();
    }
}

void Accelerometro::OnStart() {
    AvviaRilevatoreShake();
    palleRigid.clear();
    for (const Handle<Object>& palla : palle) palleRigid.push_back(palla->Get<Body2D>());
}

void Accelerometro::OnFrame() {
    if (RilevaShake()) Scuoti();
}

void Accelerometro::OnPhysicsStep() {
    InputMio(Input::Acceleration());
}

void AccelerometroShake::Scuoti() {
    // A second run would save the random gravity as the one to restore, so it must not overlap the
    // first.
    if (!scossa->IsRunning()) *scossa = Run(GravitaCasuale());
}

void AccelerometroShake::OnFrame() {
    if (RilevaShake()) Scuoti();
}

Routine AccelerometroShake::GravitaCasuale() {
    // Restores as the routine ends, also when it is cut short by the object's deactivation.
    struct Ripristino {
        Vec3 gravita = Physics::Gravity();
        Vec2 gravita2D = Physics2D::Gravity();

        ~Ripristino() {
            Physics::SetGravity(gravita);
            Physics2D::SetGravity(gravita2D);
        }
    } ripristino;

    for (int i = 0; i < 4; ++i) {
        Physics::SetGravity(Engine::Random().OnSphere() * potenzaGravitaShake);
        Physics2D::SetGravity(Vec2(Engine::Random().OnSphere()) * potenzaGravitaShake);
        co_await NextFrame();
    }
}

void AccelerometroGravita::OnFrame() {
    const Vec3 lettura = Input::Acceleration() * modificatoreGravita;
    if (is2D) return Physics2D::SetGravity(Vec2(lettura));
    // A reading of (0, 0, -1) with a factor of 9.81 gives a z of 9.81.
    const float z = !permettiCoordinataZ ? 0 : invertiYconZ ? lettura.y : -lettura.z;
    Physics::SetGravity({lettura.x, lettura.y, z});
}

}  // namespace MirvoFramework
