/*
 * Moves what hangs from the ball's motion: the drawn string, the lag of its spikes, and the sounds
 * of grabbing it. The lag is worked out at each physics step and handed to the material in the
 * late frame, as the string's ends are.
 */
#include "Scripts/toys/physics/pallapelosa/PufferBall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::PallaPelosa {
namespace {

/// Below this, in the ball's units and units a second, the spikes are still.
constexpr float scartoFermo = 2e-4f;

}  // namespace

void PufferBall::OnLateFrame() {
    if (!startPoint || !endPoint || !linea) return;
    const std::vector<Vec3> punti{startPoint->Position(), endPoint->Position()};
    if (linea->points != punti) linea->points = punti;
}

// Without this, a ball already moving would give the first step a false jolt.
void Ciuffi::OnStart() {
    velocitaPrima = corpo->Velocity();
}

void Ciuffi::OnPhysicsStep() {
    const float dt = Time::Delta();
    const Vec3 velocita = corpo->Velocity();
    // The ball's own change of speed, seen from the ball: the spikes are left behind by it.
    const Vec3 spinta = Inverse(corpo->Owner().Rotation()) * ((velocita - velocitaPrima) / dt);
    velocitaPrima = velocita;

    const float omega = 2 * std::numbers::pi_v<float> * frequenza;
    const float smorzamento = -std::log(restaDopoUnSecondo);
    // Under a steady push the lag settles at spinta times cedevolezza, whatever the frequency. A
    // share of 0.02 gives a damping of 3.9.
    const Vec3 accelerazione = -omega * omega * scarto - 2 * smorzamento * velocitaScarto -
                               spinta * (cedevolezza * omega * omega);
    // Speed before position: the other order would feed energy into the wobble.
    velocitaScarto += accelerazione * dt;
    scarto += velocitaScarto * dt;
    if (Length(scarto) > scartoMassimo) scarto = Normalized(scarto) * scartoMassimo;
    // Both must be small, since a swinging spike passes through zero at full speed.
    fermo = Length(scarto) < scartoFermo && Length(velocitaScarto) < scartoFermo * omega;
    if (fermo) scarto = velocitaScarto = {};
}

void Ciuffi::OnLateFrame() {
    const Vec4 valore(scarto, 0);
    if (materiale->GetVector("_Scarto") != valore) materiale->Set("_Scarto", valore);
}

void Presa::OnPress(Tocco&) {
    if (dita++ == 0) {
        Play(suoniPresa, 1, 0.1f, 0.6f);
        VibrationManager::Instance()->VibraLight(true);
    }
}

void Presa::OnRelease(Tocco&) {
    // Only the last finger to lift lets the ball go.
    if (dita == 0 || --dita > 0) return;
    const float tirato = Distance(startPoint->Position(), endPoint->Position()) - lunghezzaRiposo;
    // With a rest length of 2.15, a stretch of 2.15 gives 0.5.
    const float quanto = std::clamp(tirato / (2 * lunghezzaRiposo), 0.0f, 1.0f);
    Play(suoniLancio, 1.1f - 0.3f * quanto, 0.06f, 0.2f + 0.65f * quanto);
}

}  // namespace Toys::PallaPelosa
