#pragma once

#include <optional>
#include <span>

#include "Engine/physics/Body.h"
#include "MirvoFramework/input/RilevatoreShake.h"

namespace Toys {

using namespace MirvoFramework;

/// Moves a toy's balls by tilting and shaking the device. The toy's main component derives from it
/// and calls what it needs; balls that are gone are skipped.
///
///     void OnStart() override { AvviaRilevatoreShake(); }
///     void OnFrame() override { ScuotiSeAgitato(palle); }
///     void OnPhysicsStep() override { InclinaConForza(palle); }
class ForzeInclinazione : public RilevatoreShake {
public:
    using Palle = std::span<const Handle<Body>>;
    using Palle2D = std::span<const Handle<Body2D>>;

    /// The impulse that each ball gets in each frame of a shake.
    float potenzaShake = 1;
    /// Newtons, or gravity, for each g of tilt.
    float potenzaInclinazione = 10;
    /// The last tilt that was applied.
    Vec3 inclinazione;
    /// In g: how far the device must turn from where it was when the balls were last woken for
    /// them to be woken again. Under the same tilt a resting ball would only settle once more, and
    /// balls that are never let sleep cost a core.
    float sogliaRisveglio = 0.01f;

protected:
    /// In a frame of a shake, kicks every ball in the screen's plane, vibrates and returns true.
    bool ScuotiSeAgitato(Palle palle);
    bool ScuotiSeAgitato(Palle2D palle);

    /// Pushes every ball that is awake during this step, unless the device lies nearly flat; a new
    /// tilt wakes them all.
    void InclinaConForza(Palle2D palle);
    /// Sets the 3D gravity, which stays as it is while the device lies nearly flat.
    void InclinaConGravita(Palle palle, float modificatoreGravita);

private:
    template <class Lista>
    bool Scuoti(Lista palle);
    /// False when there is no tilt to apply.
    template <class Lista>
    bool LeggiInclinazione(Lista daSvegliare);

    /// The tilt, in g, when the balls were last woken.
    std::optional<Vec2> versoRisveglio;
};

}  // namespace Toys
