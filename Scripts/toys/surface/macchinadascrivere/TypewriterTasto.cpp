/*
 * Sets up one key by its type and turns touches into a tilt, a vibration and a call to the
 * controller: a shift key reports press and release, another key its letter on press.
 */
#include "Scripts/toys/surface/macchinadascrivere/TypewriterTasto.h"

#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/surface/macchinadascrivere/ControllerTypewriter.h"

namespace Toys::MacchinaDaScrivere {

void TypewriterTasto::ImpostaTasto() {
    const auto tipo = static_cast<size_t>(tipoTasto);
    const Vec3 posto = posizioni[tipo]->LocalPosition();
    mesh->mesh = meshTasti[tipo];
    scritta->Owner().SetLocalPosition(posto);
    scritta->text = lettera;

    const bool barra = tipoTasto == TipoTasto::BarraSpaziatrice;
    // Exactly one collider stays enabled: the box for the wide bar, the sphere for the rest.
    colliderBox->SetCentre(posto).SetEnabled(barra);
    colliderSfera->SetCentre(posto).SetEnabled(!barra);
}

void TypewriterTasto::OnPress() {
    VibrationManager::Instance()->Vibra(8);
    Inclina(-5);
    isShift ? controller->ShiftPremuto() : controller->TastoPremuto(lettera);
}

void TypewriterTasto::OnRelease() {
    Inclina(0);
    if (isShift) controller->ShiftLasciato();
}

void TypewriterTasto::Inclina(float gradi) {
    // Ends the earlier tilt first, so that a quick release does not leave two tweens turning one
    // lever.
    MirvoTween::Cancella(tweenInclinazione);
    tweenInclinazione = MirvoTween::RuotaX(tastoTransform, gradi, 0.1f).SetLocalCoordinate();
}

}  // namespace Toys::MacchinaDaScrivere
