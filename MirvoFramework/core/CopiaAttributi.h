#pragma once

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Gives its object the position, scale and rotation of another, at once or by easing.
class CopiaAttributi : public Component {
public:
    Handle<Object> target;
    Vec3 offsetPosizione;
    bool posizione = true, scala = true, rotazione = true;
    bool lerpaPosizione = false, lerpaScala = false, lerpaRotazione = false;
    /// Eases in real time.
    bool timeIndipendent = false;
    /// The share of the remaining way that is covered in a second.
    float velocitaLerpPosizione = 5, velocitaLerpScala = 5, velocitaLerpRotazione = 5;

    bool IsLerpAttivo() const { return lerpaPosizione || lerpaScala || lerpaRotazione; }

private:
    void OnLateFrame() override;
};

}  // namespace MirvoFramework
