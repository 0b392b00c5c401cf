#pragma once

#include "Engine/platform/Screen.h"
#include "Engine/platform/Settings.h"
#include "Engine/render/Camera.h"
#include "Scripts/shell/Avvio.h"
#include "Scripts/shell/Catalogo.h"
#include "Scripts/shell/Controller.h"
#include "tests/support/ToyTest.h"

namespace Testing {

/// The whole app from its boot scene on, with a blank green toy first on the shelves.
class ShellFixture : public ToyTest {
protected:
    static void BuildBlankToy(Object& root) { root.Add<Camera>().background = Colors::green; }

    /// Starts the app and waits until the hub takes touches.
    void Boot(const Shell::Configurazione& configuration = {}) {
        Shell::Avvia(configuration);
        ASSERT_TRUE(WaitUntil([] { return Shell::Controller::IsCreato(); }, 20));
        controller = Shell::Controller::Instance();
        Settle();
    }
    void Settle() {
        ASSERT_TRUE(WaitUntil([&] { return controller->IsPronto(); }));
    }

    /// Taps the object of that name, and lets what it starts play out.
    void TapOn(const std::string& name) {
        Tap(Scene::Find(name));
        Wait(0.4);
        Settle();
    }
    bool IsShown(const std::string& name) const {
        const Handle<Object> object = Scene::Find(name);
        return object && object->IsActive();
    }

    const Shell::Giocattolo blank{{.nome = "Blank", .titolo = "Blank", .ordine = -100},
                                  BuildBlankToy};
    Handle<Shell::Controller> controller;
};

}  // namespace Testing
