#pragma once

#include "Engine/physics/Body.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toykit/EffettiVelocita.h"

namespace Toys::SegaTronco {

using namespace MirvoFramework;
using ToyKit::SuonoVariaConVelocita;
using ToyKit::VibrazioneVariaConVelocita;

/// One slice of the log. It is held still while it belongs to the log, and can be dragged once it
/// has been cut off.
class TrancioTronco : public Component {
public:
    Handle<Body> myRigidbody;
    Handle<Draggable> draggable;
    /// What a finger takes the cut slice by, a little larger than the slice; off while it is part
    /// of the log, where it would shield the saw's touch area.
    Handle<Object> presa;

    /// Lets the slice fall free and be taken by a finger.
    void Libera();

private:
    void OnStart() override;
    void OnVisibilita(bool visibile);
};

/// The log on its sawhorse and the hand saw over its end. Sawing to and fro cuts the end slice
/// off, and the log moves on by one slice.
class ControllerSega : public Component {
public:
    Handle<Object> sega;
    /// The share of the remaining way that the saw covers in a second.
    float velocitaLerpSega = 0;
    float progressoMassimo = 100;
    float larghezzaTrancio = 0.5f;
    Handle<Object> posizioneSegaMinima, posizioneSegaMassima;
    Handle<Object> posizioneSegaAlto, posizioneSegaBasso;
    Handle<Object> posizioneParticelle;
    Handle<Object> particelleSegatura;
    Handle<Object> rotazioneTroncoNormale, rotazioneTroncoTagliato;
    Handle<Object> posizioneSegaMinimaProgresso_0, posizioneSegaMinimaProgresso_1;
    Handle<SuonoVariaConVelocita> suonoSega;
    Handle<VibrazioneVariaConVelocita> vibrazioneSega;
    Handle<Object> posizionePrimoTrancio;
    Handle<Object> containerTranci;
    Handle<UiText> scrittaPunteggio;
    Handle<Object> pernoCamera, pernoCameraGiu, pernoCameraSu;
    Handle<Object> trancioPrefab;
    Handle<TrancioTronco> trancioAttuale;
    /// Played as a slice breaks off, and as the log slides on.
    Clips suoniStacco, suoniScorrimento;

    std::vector<Handle<TrancioTronco>> listaTranci;
    Vec3 posizioneSega, oldPosizioneSega;
    float progresso = 0;
    float progressoNormalizzato = 0;
    bool canTap = false;
    bool isCambiandoTrancio = false;
    int tagli = 0;

    void OnKeep(Tocco& tocco);
    /// Leans the view with a reading of the device's tilt, smoothed here.
    void MuoviVisuale(Vec3 accelerazione);

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<TrancioTronco> CreaTrancio(Vec3 posizione);
    Routine TrancioTagliato();

    Vec3 posizioneSegaIniziale;
    Vec3 posizioneWanted;
    /// The device's acceleration, smoothed.
    Vec3 inclinazione;
};

}  // namespace Toys::SegaTronco
