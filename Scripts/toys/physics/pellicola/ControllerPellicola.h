#pragma once

#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/tween/Tween.h"
#include "Scripts/toys/physics/pellicola/BollaPellicola.h"
#include "Scripts/toys/physics/pellicola/Foglio.h"

namespace Toys::Pellicola {

/// The protective film of a new phone, which folds back under the finger and comes off with a
/// flick; then the next box arrives.
class ControllerPellicola : public Component {
public:
    enum class TipoSmartphone { iPhone6, iPhoneX, Samsung };

    struct ModelloSmartphone {
        TipoSmartphone tipoSmartphone;
        /// Its first section is the body, which takes one of the colours.
        MeshPtr mesh;
        MeshPtr ombra;
        float altezzaPellicola = 15;
        std::vector<MaterialPtr> coloriDisponibili;
    };

    TipoSmartphone tipoSmartphone{};
    /// Rates, per second.
    float velocitaLerpSegueDito = 100;
    float velocitaMovimentoBolle = 5;
    /// About the view axis, in degrees.
    float rotazionePellicola = 0;
    /// The film's, in world units.
    float altezza = 15;
    Vec3 offsetEtichetta;
    /// The height of the band in which the tab turns over, and how far above the top it lies.
    float intervalloDiPiegaEtichetta = 1;
    float offsetPiega = 5;
    /// A release peels the film when the finger falls by more than this in a frame.
    float sogliaSwipe = 0.1f;
    /// The longest spring back and the longest peel, in seconds.
    float velocitaRitorno = 1;
    Curve curvaAnimazioneRitorno;
    float velocitaPeelOff = 0.5f;
    Curve curvaAnimazionePeelOff;
    /// In the order of `TipoSmartphone`.
    std::vector<ModelloSmartphone> modelli;

    Handle<Object> posizioneInizialeStaccata;
    /// Both stand on the film's top right corner; the flap is a child of the stuck part.
    Handle<Foglio> parteAttaccata, parteStaccata;
    /// These stand on the fold.
    Handle<Object> maschera, gradiente, ombra;
    /// Shows the fold's shadow on the screen.
    Handle<Foglio> mascheraOmbra;
    Handle<Object> etichetta, meshEtichetta;
    /// The screen's top right and bottom left corners.
    Handle<Object> limiteAlto, limiteBasso;
    /// Where the stuck part is pinned.
    Vec3 posizioneVoluta;
    Handle<Object> posizioneArrivoPeelOff;
    Handle<Object> triggerAngoloPellicola;
    Handle<MeshRenderer> meshRendererSmartphone, meshOmbra;
    /// The round button that only the first model has.
    Handle<Object> bottoneIphone6;
    std::vector<Handle<BollaPellicola>> bollePellicola;
    Clips suonoScatolaAperta, suonoScatolaChiusa;
    /// A bubble being pushed and escaping, the film coming off, and a box sliding by.
    Clips suonoSpinta, suonoBolla, suonoPeelOff, suonoScatolaScorre;
    Handle<Touchable> touchablePellicola;
    Handle<Transizione> tutorial;
    Handle<Object> coperchio, containerScatola;
    Handle<Object> posizioneScatolaEsce, posizioneScatolaEntra;
    /// The open lid lies where the second marker is, when the window shows it whole there.
    Handle<Object> posizioneCoperchioChiuso, posizioneCoperchioAperto;

    bool isRicominciando = false;
    bool canTap = false;
    /// The flap is held.
    bool preso = false;

    void OnPressTriggerAngolo(Tocco& tocco);
    void OnKeepTriggerAngolo(Tocco& tocco);
    void OnReleaseTriggerAngolo(Tocco& tocco);
    void OnKeepTriggerBolle(Tocco& tocco);

    /// Does nothing while a box is already being changed.
    void Ricomincia();
    void CambiaSmartphone();
    void ModificaAltezza();
    void ApriScatola(float tempo);
    void ChiudiScatola(float tempo);

private:
    void OnStart() override { Run(Apertura()); }
    void OnFrame() override;

    Routine Apertura();
    Routine CambiaScatola();
    Wait FaiScorrere(Vec3 arrivo);
    void EstraiSmartphone();
    void AggiornaPiega();
    void AggiornaBolle();
    void ScartaTocchiEsterni();
    /// Beside the box where the window is wide enough to show the lid whole, and otherwise just
    /// beyond the window's left side, so that its edge never cuts into it.
    Vec3 PostoCoperchioAperto() const;
    /// Moves the open lid when the window has changed shape.
    void AdattaCoperchio();
    Object& Lembo() const { return parteStaccata->Owner(); }

    Vec3 posizioneScatolaIniziale;
    Box boxSmartphone;
    TweenHandle tweenInerziaPellicola;
    Vec3 scalaInizialeTriggerAngolo;
    Quat rotazioneCoperchioAperto;
    bool coperchioAperto = false;
    /// The camera's aspect when the lid was last placed.
    float aspettoCoperchio = 0;
};

}  // namespace Toys::Pellicola
