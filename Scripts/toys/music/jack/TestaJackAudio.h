#pragma once

#include "Engine/physics/Body.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Draggable.h"
#include "Scripts/toys/music/jack/ControllerJackAudio.h"

namespace Toys::Jack {

/// The plug at the end of one cable: it leans by its height while free, and lines up with the
/// socket that it is in. Its origin is where its sleeve meets a socket, with the tip along +z.
class TestaJackAudio : public Component {
public:
    ColoreCavetto coloreCavetto = ColoreCavetto::Nero;
    Handle<ControllerJackAudio> controller;
    Handle<MeshRenderer> meshCappuccio;
    /// The handles that shape the cable: behind the plug, and near its far end.
    Handle<Object> manigliaTesta, manigliaIndietro;
    Handle<Object> posizioneCheckSphere;
    /// The plug's visible body.
    Handle<Object> mesh;
    Handle<Draggable> draggable;
    Handle<Body> myRigidbody;
    bool isInMano = false;
    bool isOnIncavo = false;
    /// Still gliding into `incavo`.
    bool isInArrivo = false;
    /// Its own glide in or out, which only its next one cuts short.
    TweenHandle tween;
    /// The socket that it was last put into.
    Handle<IncavoJackAudio> incavo;
    /// World units that the cable's handles are raised by, so that crossing cables lie apart.
    float altezzaManigliaCasuale = 0;

    void Inizializza(float valoreAltezza, ColoreCavetto colore, ControllerJackAudio& nuovo);
    void CambiaColore(ColoreCavetto colore);
    void OnPreso();
    void OnLasciato();

private:
    void OnFrame() override;
};

}  // namespace Toys::Jack
