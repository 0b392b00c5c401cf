/*
 * Pointer events set `pressed`, and a successful press also gives the spring its starting speed.
 * Each frame the spring carries `depth` towards 1 or 0 and scales `face` to match.
 */
#include "Engine/ui/UiButton.h"

#include "Engine/scene/Time.h"
#include "Engine/ui/Canvas.h"

namespace Engine {

bool UiControl::IsInteractable() const {
    return interactable && UiGroup::Allows(Owner());
}

void UiButton::OnFrame() {
    constexpr float stiffness = 900, damping = 26, longestStep = 1 / 240.0f;
    const float target = *pressed ? 1 : 0;
    if (depth == target && speed == 0) return;

    // Steps of at most 1/240 s keep so stiff a spring from diverging on a long frame.
    for (float left = Time::RealDelta(); left > 0; left -= longestStep) {
        const float step = std::min(left, longestStep);
        speed += ((target - depth) * stiffness - speed * damping) * step;
        depth += speed * step;
    }
    // Snaps to the exact target, which is what lets the early return above end the work.
    if (std::abs(depth - target) < 0.005f && std::abs(speed) < 0.1f) {
        depth = target;
        speed = 0;
    }
    if (face) face->SetLocalScale(Mix(1.0f, pressedScale, depth));
}

void UiButton::OnDisable() {
    if (face && depth != 0) face->SetLocalScale(1);
    *pressed = false;
    depth = speed = 0;
}

void UiButton::OnPointerDown(const PointerEvent&) {
    constexpr float kick = 20;
    *pressed = IsInteractable();
    if (*pressed) speed = kick;
}

void UiButton::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

}  // namespace Engine
