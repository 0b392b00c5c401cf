// Small behaviours for elements of the interface, and aids for trying scenes out.
#pragma once

#include <string>

#include "Engine/input/Input.h"
#include "Engine/ui/UiButton.h"
#include "Engine/ui/UiGraphic.h"

namespace Shell {

using namespace Engine;

class Controller;

/// Takes pointers and shows nothing.
class NonDrawingImage : public UiGraphic {
public:
    void Submit(DrawList&, const Rect&, float) const override {}
};

/// Fires an event when a key goes down.
class InputFromKeyboard : public Component {
public:
    Key tasto = Key::Space;
    Event<> callback;

private:
    void OnFrame() override;
};

/// Opens a link, for a button to bind.
class OpenUrl : public Component {
public:
    std::string url;

    void ApriUrl();
};

/// Presses a button half a second after each time that it is enabled.
class PrimoTocco : public Component {
public:
    Handle<UiButton> button;

private:
    void OnEnable() override;

    void Premi();
};

/// Logs a text, for any event to bind.
class DebugCallback : public Component {
public:
    void ZZZ_DebugTest(const std::string& stringa);
};

/// Vibrates when a finger slides onto its element from elsewhere.
class Test : public Component {
public:
    /// The finger that is on the element landed there.
    bool isClicked = false;

private:
    void OnFrame() override;

    bool isSopra = false;
};

/// Values that a scene hangs on an object for others to read.
class TagPersonalizzata : public Component {
public:
    enum class Direzioni { Up, Down, Right, Left, Front, Back };

    int valoreInt = 0;
    std::string valoreString;
    Direzioni direzione = Direzioni::Up;
};

// Markers without behaviour.
class FiltroAntiErrori : public Component {
public:
    Handle<Controller> controller;
};
class PoolingCamera : public Component {};
class ScrollOffset : public Component {};

}  // namespace Shell
