#include "Scripts/toys/music/bambu/GestoreBamboo.h"

#include <cmath>

#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Bambu {

void GestoreBamboo::OnFrame() {
    const Vec3 a = Input::Acceleration();
    // Lying flat the reading says nothing of which way is down, so the canes keep the last.
    if (std::abs(a.x) <= 0.1f && std::abs(a.y) <= 0.1f) return;
    Physics2D::SetGravity({a.x * gravita, a.y * gravita - 1.5f});
}

void CannaBamboo::OnContactBegin2D(const Contact2D& urto) {
    const float velocita = urto.Speed();
    if (velocita <= sogliaRumore) return;
    MirvoFramework::Play(suono, 1, randomPitch, velocita / 5 * modificatoreVolume);
}

}  // namespace Toys::Bambu
