/*
 * Turns keys, timers and touches into events, presses and vibrations, with per-frame polling where
 * a state has to be followed.
 */
#include "Scripts/shell/comportamenti/Interfaccia.h"

#include "Engine/platform/Device.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Shell {

void InputFromKeyboard::OnFrame() {
    if (Input::Keyboard(tasto).pressed) callback();
}

void OpenUrl::ApriUrl() {
    Device::Current().OpenUrl(url);
}

void PrimoTocco::OnEnable() {
    After(RealSeconds(0.5f), [this] { Premi(); });
}

void PrimoTocco::Premi() {
    // Checked after the delay, since the button may have gone or been disabled in that half
    // second.
    if (!button || !button->IsLive() || !button->IsInteractable()) return;
    const PointerEvent puntatore{.over = button->Owner()};
    PressHandler& gestore = *button;
    button->onClick();
    gestore.OnPointerDown(puntatore);
    gestore.OnPointerUp(puntatore);
}

void DebugCallback::ZZZ_DebugTest(const std::string& stringa) {
    Log::Info("{}", stringa);
}

void Test::OnFrame() {
    // Cleared before the touches are read, so that a frame with no finger on the element counts as
    // off it.
    const bool eraSopra = std::exchange(isSopra, false);
    for (const Touch& dito : Input::Touches()) {
        const Handle<Object> sotto = Ui::HitTest(dito.position);
        if (!sotto || !sotto->IsWithin(Owner())) continue;
        isSopra = true;
        isClicked |= dito.phase == Touch::Phase::Began;
    }
    // Sliding off forgets the landing, so the same finger vibrates when it slides back.
    isClicked &= isSopra;
    if (isSopra && !eraSopra && !isClicked)
        MirvoFramework::VibrationManager::Instance()->VibraMedium(true, 0);
}

}  // namespace Shell
