/*
 * Sets values once, as each component is created or started: nothing here watches for a later
 * change of screen, density or language.
 */
#include "Scripts/shell/comportamenti/Dispositivo.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/Pointer.h"
#include "MirvoFramework/core/Piattaforma.h"

namespace Shell {

void ControllaRisoluzioneTelefono::OnStart() {
    Screen::Size().x > risoluzione ? eventoMaggiore() : eventoMinore();
}

void AdattaOrtographicSize::OnStart() {
    const Vec3 misura = rink->WorldBounds().Size();
    // `orthographicSize` is half the height seen. A sprite of 6 by 10 at aspect 0.5 would get a
    // width of 0.5 * 10 = 5, so the size becomes 6 / 0.5 / 2 = 6, which shows 6 across.
    if (Screen::Aspect() * misura.y < misura.x)
        Camera::Main()->orthographicSize = misura.x / Screen::Aspect() / 2;
}

void AdaptingEventSystemDragThreshold::OnCreate() {
    if (!runOnAwake) return;
    dpi = Device::Current().Density();
    UpdatePixelDrag(dpi);
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
    // With the defaults, 250 dpi gives 8 * 250 / 100 = 20 pixels.
    Ui::SetDragThreshold(std::nearbyint(referencePixelDrag * screenDpi / referenceDPI));
}

void SetPhysicsTimestep::OnStart() {
    if (onStart) SetTimestep();
}

void SetPhysicsTimestep::SetTimestep() {
    Time::SetPhysicsStep(timeStep);
}

void TraduciImmagine::OnCreate() {
    lingua = Device::Current().SystemLanguage();
    Traduci();
}

void TraduciImmagine::Traduci() {
    if (MirvoFramework::IsChinese(lingua)) immagine->texture = spriteCinese;
}

}  // namespace Shell
