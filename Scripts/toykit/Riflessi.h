// Cheap reflections in water.
#pragma once

#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"

namespace ToyKit {

using namespace Engine;

/// Mirrors a stone in the water at y = 0, for as long as the stone is above it: the reflection, a
/// copy of the stone's mesh with no parent, takes the stone's pose and size turned upside down.
class RiflessoPietra : public Component {
public:
    Handle<Object> pietra;
    Handle<Object> riflesso;
    Handle<MeshRenderer> riflessoRenderer;

private:
    void OnLateFrame() override;
};

/// Drifts from where it starts to `posFinale`, snaps back, and drifts again.
class RiflessoAcqua : public Component {
public:
    /// In the world.
    Vec3 posFinale;
    /// Seconds for each drift.
    float velocita = 0;

    void Anima();

private:
    void OnStart() override;

    Vec3 posIniziale;
};

/// Has a camera draw into a small texture, which a material gets as "_TextureRiflesso".
class RiflessoCamera : public Component {
public:
    /// How many times smaller than the screen the texture is, each way.
    int parametroRiduzione = 4;
    MaterialPtr materiale;
    Handle<Camera> telecameraRiflesso;
    /// Made at the start; it keeps its size when the screen changes.
    RenderTexturePtr renderTextureCamera;
    TextureFormat formatoRenderTexture = TextureFormat::Rgba8;
    Filter modalitaFiltro = Filter::Linear;

private:
    void OnStart() override;
};

}  // namespace ToyKit
