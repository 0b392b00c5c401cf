/*
 * Moves both paddles and turns the finger's motion into a stroke. OnKeep stores the finger's
 * latest movement, which CalcolaParametri reads when the ball meets the player's paddle and
 * OnFrame reads for the tilt. The computer's paddle follows the ball's x in physics steps and
 * leans according to its own position.
 */
#include "Scripts/toys/physics/pingpong/Racchetta.h"

#include "Engine/scene/Time.h"
#include "Scripts/toys/physics/pingpong/PallinaPingPong.h"

namespace Toys::PingPong {
namespace {

constexpr float fondoCampo = -20;
constexpr float sottoRete = -1.5f;
/// In degrees.
constexpr float inclinazione = 80;

}  // namespace

void Racchetta::OnKeep(Tocco& tocco) {
    // A finger that landed on the interface has no place on the table.
    if (!tocco.oggettoPremuto) return;
    velocita = tocco.deltaPosizioneWorld;
    const Vec3 dito = tocco.posizioneWorld;
    const Vec3 meta(dito.x, altezzaRacchetta, Clamp(dito.z, fondoCampo, sottoRete));
    // Each call covers half of the remaining way, which smooths the finger's jumps.
    Owner().SetPosition(Mix(Owner().Position(), meta, 0.5f));
}

Racchetta::Parametri Racchetta::CalcolaParametri() {
    parametri.spin = Clamp(velocita.x, -1, 1);
    // The heading is scaled by the sideways speed, so a slow drift barely steers: a movement of
    // (0.1, 0, 0) gives 0.1, while (3, 0, 4) gives 0.6.
    parametri.direzione = Normalized(velocita).x * std::abs(parametri.spin);
    // Pulling back gives almost no negative power.
    parametri.potenza = Clamp(velocita.z, -0.05f, 1);
    return parametri;
}

void Racchetta::OnPhysicsStep() {
    if (!CPU) return;
    Vec3 posizione = Owner().Position();
    posizione.x = Lerp(posizione.x, pallina->Owner().Position().x, 1 - difficoltaCPU);
    Owner().SetPosition(posizione);
}

void Racchetta::OnFrame() {
    const float angolo =
        CPU ? -inclinazione * 0.1f * Owner().Position().x
            : Lerp(meshRacchetta->LocalEuler().z, 180 - inclinazione * Normalized(velocita).x,
                   Time::Delta() * velocitaLerpMesh);
    meshRacchetta->SetLocalEuler({0, 0, angolo});
}

}  // namespace Toys::PingPong
