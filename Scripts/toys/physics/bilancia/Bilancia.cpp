/*
 * Turns the dial of a scale by the number of fingers on the screen, polled each frame. A finger on
 * the plate sets the count, the count sets the target angle, and the dial eases towards it.
 */
#include "Scripts/toys/physics/bilancia/Bilancia.h"

#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Bilancia {

using namespace MirvoFramework;

bool Bilancia::IsSulPiatto(Vec2 punto) const {
    return myCollider2D && Physics2D::TopAt(punto) == myCollider2D;
}

void Bilancia::OnFrame() {
    const std::span<const Touch> dita = Input::Touches();
    const Handle<Camera> telecamera = Camera::Main();
    if (!dita.empty() && std::ssize(dita) <= ditaMassime && telecamera) {
        for (const Touch& dito : dita) {
            const Vec2 punto(telecamera->ScreenToWorld(Vec3(dito.position, 0)));
            const bool sulPiatto = IsSulPiatto(punto);
            if (sulPiatto && (dito.phase == Touch::Phase::Began || dito.IsOver())) {
                VibrationManager::Instance()->VibraHeavy(true, 0);
                Play(suono, 1, 0.08f, 1, 0, true, true);
            }
            // Counts the whole screen: one finger on the plate and one beside it give 2, a target
            // of 90 degrees.
            if (sulPiatto) tocchi = static_cast<int>(dita.size());
        }
    } else {
        tocchi = 0;
    }

    desiredZ = gradiPerDito * tocchi;
    const float prima = realZ;
    // Covers a share of what is left: at 60 frames a second about 0.13, so 6 of the first 45
    // degrees.
    realZ = Lerp(realZ, desiredZ, Time::Delta() * velocita);
    // Set only on a change, so that a scale at rest draws nothing new.
    if (realZ == prima) return;
    const Vec3 angoli = ruota->LocalEuler();
    ruota->SetLocalEuler({angoli.x, angoli.y, realZ});
}

}  // namespace Toys::Bilancia
