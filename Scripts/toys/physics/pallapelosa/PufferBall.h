#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/render/LineRenderer.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::PallaPelosa {

using namespace Engine;
using namespace MirvoFramework;

/// Draws the puffer ball's string from the stick to the ball, wherever the ball has been pulled.
class PufferBall : public Component {
public:
    /// The string's ends: on the stick, and on the ball.
    Handle<Object> startPoint, endPoint;
    /// Two points.
    Handle<LineRenderer> linea;

private:
    void OnLateFrame() override;
};

/// Lets the soft spikes of a ball lag behind its moves and wobble back, by how hard it is moved: a
/// damped spring whose stretch the ball's shader lends to each spike, the more towards its tip.
class Ciuffi : public Component {
public:
    Handle<Body> corpo;
    /// The shader's `_Scarto`, in the ball's own space.
    MaterialPtr materiale;
    /// Wobbles a second, and the share of a wobble's swing that is left after a second; about 2.5
    /// and 0.02.
    float frequenza = 2.5f;
    float restaDopoUnSecondo = 0.02f;
    /// Units of lag for each unit a second squared of the ball's change of speed; about 0.004.
    float cedevolezza = 0.004f;
    /// The farthest that the tips go, in the ball's units; about 0.3.
    float scartoMassimo = 0.3f;

    Vec3 Scarto() const { return scarto; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    Vec3 velocitaPrima;
    Vec3 scarto, velocitaScarto;
    bool fermo = true;
};

/// The sounds of a hand on the ball: a squeeze as a finger takes it, and a twang from the string
/// as it lets go, the louder the farther it was pulled.
class Presa : public Component {
public:
    Handle<Object> startPoint, endPoint;
    /// The string's length at rest, under the ball's weight.
    float lunghezzaRiposo = 1;
    Clips suoniPresa, suoniLancio;

    void OnPress(Tocco&);
    void OnRelease(Tocco&);

private:
    int dita = 0;
};

}  // namespace Toys::PallaPelosa
