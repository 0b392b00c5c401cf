#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"

namespace Toys::Labirinto {

using namespace Engine;

/// A ball maze put together from an upper and a lower half, each one of several; the ball rolls
/// through it as the device tilts, and at the goal another maze is put together.
class Labirinto : public Component {
public:
    /// The upper halves, inactive but for the one in play, and as many lower halves.
    std::vector<Handle<Object>> pezziSopra;
    std::vector<Handle<Object>> pezziSotto;
    /// It has a 2D body.
    Handle<Object> pallina;
    Handle<Object> partenzaPallina;

    /// The ball back at the start, still, in a maze of two halves drawn at random.
    void GeneraPuzzle();
    void TogliPezzi();

private:
    void OnStart() override { GeneraPuzzle(); }
};

/// The goal, a trigger volume that only the ball can reach.
class LabirintoCollider : public ContactListener {
public:
    Handle<Labirinto> labirinto;
    ClipPtr suonoVittoria;

private:
    void OnOverlapBegin2D(Collider2D& altro) override;
};

}  // namespace Toys::Labirinto
