// Keeping the interface clear of notches and system bars.
#pragma once

#include "Engine/scene/Event.h"
#include "Engine/ui/Canvas.h"

namespace Shell {

using namespace Engine;

/// Fits its canvas's child "SafeArea" to the safe part of the screen.
class CanvasHelper : public Component {
public:
    /// Fired once for all helpers when the screen is resized or turned.
    static inline Event<> OnResolutionOrOrientationChanged;

    void ApplySafeArea();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    static inline std::vector<Handle<CanvasHelper>> helpers;
    static inline Int2 lastResolution;
    static inline Rect lastSafeArea;

    Handle<UiRect> safeAreaTransform;
};

/// Lowers one element by the screen's bottom inset.
class SafeAreaSetter : public Component {
public:
    /// Its reference height gives the units.
    Handle<Canvas> canvasScaler;
    /// The anchored y on a screen without insets.
    float coordinataIniziale = 0;
    /// The insets in canvas units, as last measured.
    float unitaBasso = 0;
    float unitaAlto = 0;
    Handle<UiRect> rectTransform;

    void Applica();

private:
    void OnReset() override;
    void OnStart() override;
};

}  // namespace Shell
