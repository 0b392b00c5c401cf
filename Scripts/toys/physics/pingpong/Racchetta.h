#pragma once

#include "MirvoFramework/input/Tocco.h"

namespace Toys::PingPong {

using namespace Engine;
using namespace MirvoFramework;

class PallinaPingPong;

/// A paddle: the player's follows the finger, the computer's slides sideways after the ball.
class Racchetta : public Component {
public:
    /// One stroke. Each value is within about -1..1.
    struct Parametri {
        /// Bends the flight sideways.
        float spin = 0;
        /// Where it lands, from the left edge to the right.
        float direzione = 0;
        /// How deep and fast it goes, along +z.
        float potenza = 0;
    };

    bool CPU = false;
    /// The share of its distance from the ball that the computer leaves at each physics step.
    float difficoltaCPU = 1;
    /// The world height of the player's paddle.
    float altezzaRacchetta = 0;
    /// What is seen of it. The player's is upright at 180 degrees, the computer's at 0.
    Handle<Object> meshRacchetta;
    /// How fast the player's paddle tilts, per second; 8 is lively.
    float velocitaLerpMesh = 0;
    Handle<PallinaPingPong> pallina;

    /// How far the finger moved in the last frame.
    Vec3 velocita;
    Parametri parametri;

    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco&) { velocita = {}; }
    /// The stroke that the finger is making.
    Parametri CalcolaParametri();

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
};

}  // namespace Toys::PingPong
