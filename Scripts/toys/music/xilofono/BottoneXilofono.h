#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Xilofono {

using namespace MirvoFramework;

/// One bar of the xylophone: struck by a finger that lands or slides on it, it sounds its note and
/// throws a burst of sparks from where it was hit.
class BottoneXilofono : public Component {
public:
    /// The speed at which `suono` plays; 1 when the clip is already the bar's note.
    float pitch = 1;
    ClipPtr suono;
    Handle<Collider2D> myCollider;
    /// Carries the burst; switched on when it is first used.
    Handle<Object> particella;
    /// Lets a lone finger sliding along the row throw the burst of each bar that it reaches.
    bool collisioneAttiva = true;

    /// The one finger on the screen is on this bar.
    bool toccato = false;

    /// Bound to the bar's enter, so that a finger landing on it or sliding onto it strikes it.
    void Suona(Tocco& tocco);

private:
    void OnFrame() override;
    void Sprizza(Vec3 punto);
};

}  // namespace Toys::Xilofono
