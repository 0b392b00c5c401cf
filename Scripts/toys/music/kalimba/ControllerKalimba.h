#pragma once

#include "Engine/render/SpriteRenderer.h"

namespace Toys::Kalimba {

using namespace Engine;

/// Shows a finger that slides across the tines whenever the toy is left alone, and hides it as soon
/// as the player touches the screen or a key.
class ControllerKalimba : public Component {
public:
    Handle<SpriteRenderer> dito;
    /// Seconds without input after which the hint comes back; usually 3.
    float sogliaIdle = 3;

    float timerIdle = 0;
    bool nascosto = false;

    void MostraTutorial();
    void NascondiTutorial();

private:
    void OnFrame() override;
    void Sfuma(float alfa);
};

}  // namespace Toys::Kalimba
