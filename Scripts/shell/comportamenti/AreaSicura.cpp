/*
 * Keeps interface parts clear of notches and system bars. The canvas helpers share one list and
 * one record of the last screen size and safe area, so whichever notices a change re-anchors them
 * all. The setter instead shifts a single rectangle, once, at its start.
 */
#include "Scripts/shell/comportamenti/AreaSicura.h"

#include "Engine/platform/Device.h"
#include "Engine/platform/Screen.h"

namespace Shell {

void CanvasHelper::OnCreate() {
    // The first helper records the current state, so that its first frame sees no false change.
    if (helpers.empty()) {
        lastResolution = Screen::Size();
        lastSafeArea = Device::Current().SafeArea();
    }
    helpers.emplace_back(*this);
    for (const Handle<Object>& figlio : Owner().Children()) {
        if (figlio->name == "SafeArea") safeAreaTransform = figlio->Get<UiRect>();
    }
    ApplySafeArea();
}

void CanvasHelper::OnDestroy() {
    std::erase(helpers, Handle(*this));
}

void CanvasHelper::OnFrame() {
    // Whichever helper comes first in a frame takes the change, and leaves none for the others.
    const Rect area = Device::Current().SafeArea();
    const bool ridimensionato = std::exchange(lastResolution, Screen::Size()) != Screen::Size();
    // The exchange must stay on the left of the `||`: after a resize, the short circuit would
    // otherwise skip it and leave the old area recorded.
    if (std::exchange(lastSafeArea, area) != area || ridimensionato) {
        for (const Handle<CanvasHelper>& helper : helpers) helper->ApplySafeArea();
    }
    if (ridimensionato) OnResolutionOrOrientationChanged();
}

void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform) return;
    const Rect area = Device::Current().SafeArea();
    const Vec2 schermo(Screen::Size());
    safeAreaTransform->SetAnchors(area.min / schermo, area.max / schermo);
}

void SafeAreaSetter::OnReset() {
    rectTransform = Owner().Get<UiRect>();
    canvasScaler = Owner().GetInParents<Canvas>();
}

void SafeAreaSetter::OnStart() {
    if (!rectTransform) rectTransform = Owner().Get<UiRect>();
    Applica();
}

void SafeAreaSetter::Applica() {
    if (!rectTransform) return;
    const Rect area = Device::Current().SafeArea();
    const float altezza = static_cast<float>(Screen::Size().y);
    // Turns pixels into canvas units: 48 pixels of a 1920 high screen, on a 960 high canvas, give
    // 24.
    unitaBasso = area.min.y / altezza * canvasScaler->referenceSize.y;
    unitaAlto = (altezza - area.max.y) / altezza * canvasScaler->referenceSize.y;
    rectTransform->SetAnchoredY(coordinataIniziale - unitaBasso);
}

}  // namespace Shell
