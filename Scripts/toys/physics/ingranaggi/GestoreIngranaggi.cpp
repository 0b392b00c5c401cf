/*
 * Reads the handle's angle about its pivot on each frame, adds up the change to time clicks and
 * vibration, and sets the gears' angles directly from it.
 */
#include "Scripts/toys/physics/ingranaggi/GestoreIngranaggi.h"

#include <cmath>

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Ingranaggi {

using namespace MirvoFramework;

void GestoreIngranaggi::OnFrame() {
    if (timer < 10) timer += Time::Delta();

    const Vec2 d = Vec2(manovella->Position() - pernoManovella->Position());
    // The arccosine gives 0 to 180 whichever side the handle is on. The clamp keeps rounding from
    // producing NaN, and a handle exactly on its pivot reads as 0.
    angolo = angoloFake = Length(d) > 0 ? Degrees(std::acos(Clamp(Dot(Normalized(d), Vec2(0, 1)), -1.0f, 1.0f))) : 0;
    // Positive when the handle is left of the pivot: pointing straight left, 90 becomes 270.
    // angoloFake keeps the 90.
    if (Cross(Axis::up, Vec3(d, 0)).z > 0) angolo = 360 - angolo;

    angoliSomma += std::abs(angolo - oldAngolo);
    // The handle settles into place as the toy opens; that is not a turn.
    if (timer < 0.1f) angoliSomma = 0;
    if (angoliSomma > sogliaSuono) {
        Play(suono, 1, 0.1f, 1, 0, false, true);
        VibrationManager::Instance()->VibraMedium(true, 0);
        angoliSomma = 0;
    }
    oldAngolo = angolo;

    // Stops at the shorter list, so a gear without a ratio stays still.
    for (size_t i = 0; i < ingranaggi.size() && i < damping.size(); ++i) {
        const Vec3 gradi = ingranaggi[i]->LocalEuler();
        ingranaggi[i]->SetLocalEuler({gradi.x, gradi.y, 360 - angolo * damping[i]});
    }
    if (manovellaRigid) velocitaManovella = manovellaRigid->Speed();
}

}  // namespace Toys::Ingranaggi
