// Small behaviours that fit a scene to the screen, the platform and the language.
#pragma once

#include "Engine/platform/Device.h"
#include "Engine/render/Light.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/UiGraphic.h"

namespace Shell {

using namespace Engine;

/// Fires one of two events as it starts, by the width of the screen.
class ControllaRisoluzioneTelefono : public Component {
public:
    /// In pixels; exactly this much counts as smaller.
    int risoluzione = 480;
    Event<> eventoMinore;
    Event<> eventoMaggiore;

private:
    void OnStart() override;
};

/// Widens the main camera, as it starts, if a sprite would not fit across the screen.
class AdattaOrtographicSize : public Component {
public:
    Handle<SpriteRenderer> rink;

private:
    void OnStart() override;
};

/// Makes a drag begin after the same distance on the glass, however dense the screen.
class AdaptingEventSystemDragThreshold : public Component {
public:
    int referenceDPI = 100;
    /// In pixels at the reference density.
    float referencePixelDrag = 8;
    bool runOnAwake = true;
    /// As read at creation.
    float dpi = 0;

    void UpdatePixelDrag(float screenDpi);

private:
    void OnCreate() override;
};

/// Deactivates its object on that platform.
template <PlatformProfile::System piattaforma>
class DisattivaSe : public Component {
    void OnCreate() override {
        if (Device::Current().profile.system == piattaforma) Owner().SetActive(false);
    }
};
using DisattivaSeAndroid = DisattivaSe<PlatformProfile::System::Android>;
using DisattivaSeIOS = DisattivaSe<PlatformProfile::System::IOS>;

/// Gives a toy its own physics step, until the next return to the hub.
class SetPhysicsTimestep : public Component {
public:
    bool onStart = false;
    /// In seconds.
    float timeStep = 0.02f;

    void SetTimestep();

private:
    void OnStart() override;
};

/// Lets an event switch a light's shadows off.
class SetShadow : public Component {
public:
    Handle<Light> luce;

    void DisattivaOmbre() { luce->shadowBounds = {}; }
};

/// A marker only: how far shadows reach is each light's `shadowBounds`.
class SetShadowDistance : public Component {};

/// Keeps the screen awake in a scene that runs without the controller.
class Playground : public Component {
    void OnCreate() override { Device::Current().KeepAwake(true); }
};

/// Swaps a picture for another where the system speaks Chinese.
class TraduciImmagine : public Component {
public:
    TexturePtr spriteCinese;
    Handle<UiImage> immagine;
    /// Becomes the system's at creation.
    Language lingua = Language::Chinese;

    void Traduci();

private:
    void OnReset() override { immagine = Owner().Get<UiImage>(); }
    void OnCreate() override;
};

}  // namespace Shell
