/*
 * Sounds a bar when Suona is called for a finger, while OnFrame separately polls the touches and,
 * for a lone finger, only throws the sparks; both end in Sprizza.
 */
#include "Scripts/toys/music/xilofono/BottoneXilofono.h"

#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/Camera.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Xilofono {
namespace {

constexpr float volume = 0.7f;

}  // namespace

void BottoneXilofono::Suona(Tocco& tocco) {
    Sprizza(tocco.posizioneWorld - Vec3(0, 0, 0.2f));
    VibrationManager::Instance()->VibraMedium(true, 0);
    AudioManager::Instance()->Play(suono, pitch, 0, volume, 0, false, true);
}

void BottoneXilofono::OnFrame() {
    const std::span<const Touch> tocchi = Input::Touches();
    if (!collisioneAttiva || tocchi.size() != 1) return;
    const Touch& tocco = tocchi.front();
    const Vec3 punto = Camera::Main()->ScreenToWorld(Vec3(tocco.position, 0));
    if (Physics2D::TopAt(Vec2(punto)) == myCollider) {
        // The exchange returns the former value, so the burst comes on the first frame on the bar
        // and not while the finger rests.
        if (!std::exchange(toccato, true)) Sprizza({punto.x, punto.y, -2});
    } else {
        toccato = false;
    }
    // Cleared here because a frame without touches returns early and would leave it set.
    if (tocco.IsOver()) toccato = false;
}

void BottoneXilofono::Sprizza(Vec3 punto) {
    particella->SetPosition(punto);
    particella->SetActive(true);
    particella->Get<ParticleSystem>()->Play();
}

}  // namespace Toys::Xilofono
