#pragma once

#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toys/music/jack/ControllerJackAudio.h"

namespace Toys::Jack {

/// A socket on the board, ringed in its colour, which takes a plug that the finger brings over it.
class IncavoJackAudio : public Component {
public:
    ColoreCavetto colore = ColoreCavetto::Nero;
    bool occupato = false;
    /// Where a plug comes to rest in it; within 0.1 of the socket.
    Handle<Object> posizioneIncavo;
    Handle<ControllerJackAudio> controller;
    /// The coloured ring.
    Handle<MeshRenderer> mesh;
    Handle<Touchable> touchable;
    Handle<TestaJackAudio> cavettoInserito;

    void Inizializza(ColoreCavetto nuovo);
    void OnEnter(Tocco&) { controller->EntratoInIncavo(*this); }
    void OnExit(Tocco&) { controller->UscitoDaIncavo(*this); }
};

}  // namespace Toys::Jack
