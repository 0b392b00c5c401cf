#pragma once

#include "Engine/render/Camera.h"
#include "Engine/render/Material.h"
#include "Engine/scene/Event.h"

namespace MirvoFramework {

using namespace Engine;

/// A paint surface. A camera draws this frame's brush marks into a texture, and a pass folds that
/// into an output which lasts from frame to frame. The pass runs as soon as the camera has drawn,
/// so a mark shows in the frame in which it is made.
class CameraDrawTexture : public Component {
public:
    using EventoRenderTexture = Event<const RenderTexturePtr&>;

    /// A `Shader::Pass`, which is given "_RenderTextureCamera" and "_RenderTextureOutput". It runs
    /// twice a frame.
    MaterialPtr materialeSuCuiDisegnare;
    /// Promises that a second pass over the same marks changes nothing. The pass then runs once,
    /// and only when the marks, the material or the output have changed.
    bool passaggioIdempotente = false;
    Handle<Camera> telecameraCheDisegna;
    bool onStart = true;
    /// Off uses the target that the camera already has.
    bool creaAtRuntime = true;

    /// Shrinks the textures to no more than the screen.
    bool limitaDimensioneMassimaPerDevice = true;
    /// In pixels; rewritten by the size rules.
    int width = 1024;
    int height = 1024;
    /// Takes the size from the camera's aspect and `dimensioneMassima`, the longer side, and
    /// stretches `quadTela` to match.
    bool autoResize = false;
    Handle<Object> quadTela;
    int dimensioneMassima = 1024;

    TextureFormat formatoRenderTexture = TextureFormat::Rgba8;
    Filter modalitaFiltro = Filter::Linear;
    Filter modalitaFiltroOutput = Filter::Linear;
    /// Needed by any pass that reads the output.
    bool doubleBufferedOutput = true;
    bool usaDepthBuffer = false;
    /// The size of the copy that the measures read.
    Int2 risoluzioneControlliPercentuale{32, 32};

    /// Raised with the output as soon as there is one.
    EventoRenderTexture eventoInizializzato;

    void Inizializza();
    void Inizializza(int larghezza, int altezza);
    bool IsInizializzato() const { return stato->renderTextureOutput != nullptr; }
    /// The painted picture; null until the surface is set up.
    const RenderTexturePtr& RenderTextureOutput() const { return stato->renderTextureOutput; }
    /// Clears to transparent black.
    void Resetta();
    void ResizeQuadTexture();

    /// The mean brightness, from 0 for black to 1 for white. Like the other measures it waits for
    /// the graphics device, so ask a few times a second at most.
    float PercentualeNero();
    /// The mean of each channel.
    Color PercentualeCanaleRGBA();
    /// The share of the picture that has this colour.
    float PercentualeColore(Color colore, float tolleranza = 0.1f, bool ancheAlfa = false);
    /// The output, shrunk to the control size.
    const Image& CopiaRenderTextureInTextureControllo();
    /// The mean of red, green and blue, 0..255.
    static float AverageColor(const std::vector<Pixel>& pixels);

private:
    /// The revisions of the marks and of the output, and the material's key.
    using Ingressi = std::array<uint64_t, 3>;

    struct Stato {
        RenderTexturePtr renderTextureCamera;
        RenderTexturePtr renderTextureOutput;
        Image textureControlloColore;
        uint64_t revisioneControllata = 0;
        Ingressi dopoUltimoPassaggio{};
        ListenerId ascolto = 0;
    };

    void OnReset() override { telecameraCheDisegna = Owner().Get<Camera>(); }
    void OnStart() override;
    void OnDestroy() override;

    void LimitaAlloSchermo();
    void AdattaAllaTelecamera();
    void SetLatoLungo(int lato, float rapporto);
    void Accumula();
    Ingressi IngressiAttuali() const;

    Transient<Stato> stato;
};

}  // namespace MirvoFramework
