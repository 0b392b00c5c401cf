#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/math/Curve.h"
#include "Engine/render/LineRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::PlasmaBall {

using namespace Engine;
using namespace MirvoFramework;

class ControllerPlasmaBall;

/// One lightning ray from the globe's centre along its object's up axis: a wavy line whose wave
/// runs out towards the glass. Its intensity, 0..1, sets how long, wide, wild and quick it is.
class RaggioPlasma : public Component {
public:
    /// 0.5 at rest; towards 1 while it follows a finger.
    float intensita = 0.5f;
    /// The wave's phase, drawn at random when the line is made.
    float offset = 0;
    Handle<LineRenderer> linea;
    /// Wave shapes that repeat every unit, between -1 and 1; each ray takes one.
    std::vector<Curve> curveDisponibili;
    Curve curva;
    /// Eases the length between its two ends.
    Curve curvaLunghezza;
    /// The wave's amplitude along the ray: 0 at the centre, 1 at the tip.
    Curve curvaModificatoreDeformazione;
    int risoluzioneLinea = 20;
    Handle<ControllerPlasmaBall> controller;
    /// The glow where the tip touches the glass, if the ray has one.
    Handle<SpriteRenderer> alone;

    // Each range is the value at intensity 0 and at 1, in world units (speeds in waves a second).
    Vec2 intervalloLunghezzaLinea;
    float lunghezzaLinea = 0;
    Vec2 intervalloGrandezzaAlone;
    float grandezzaAlone = 0;
    Vec2 intervalloWidth;
    float width = 0;
    Vec2 intervalloAmpiezza;
    float ampiezzaOndeggiamento = 2;
    Vec2 intervalloVelocita;
    float velocitaAnimazione = 0;

    /// Seconds between redrawings of the line; 0 redraws it every frame. Lightning flickers, so a
    /// ray left alone looks as lively redrawn eight times a second, and costs an eighth as much.
    float passoDisegno = 0;

    /// How far the wave has run, 0..1.
    float parametro = 0;
    bool lineaCreata = false;
    /// The tip at rest, from the centre.
    Vec3 posizioneIniziale;

    void CreaLinea();
    void DisegnaCurva();
    void Aggiorna(float deltaTime);
    void AggiornaIntensita(float valore);
    void RaggiungiIntensita(float intensitaDaRaggiungere, float deltaTime, float velocitaLerp);
    /// False if the ray already follows a finger.
    bool AssegnaTocco(Tocco& tocco);
    void RimuoviTocco();
    const ToccoPtr& PrendiTocco() const { return tocco; }

private:
    void OnStart() override { CreaLinea(); }

    ToccoPtr tocco;
    std::vector<Vec3> punti;
    float attesaDisegno = 0;
};

/// A finger on the glass, with the ray of its own that reaches from the centre to it. Pooled.
class ToccoPlasmaBall : public Component {
public:
    ToccoPtr toccoAssociato;
    Handle<RaggioPlasma> raggio;
    bool isAttivo = false;

    void Inizializza(ControllerPlasmaBall& controller, Tocco& tocco);
    void Aggiorna(float deltaTime);
    /// Back to the pool.
    void Distruggi();

private:
    void PuntaAlDito();
};

/// Runs the globe: its wandering rays, the rays that fingers catch or draw, the glow, the crackle
/// and the buzz. The globe's centre is the world origin.
class ControllerPlasmaBall : public Component {
public:
    /// World units from a ray's rest tip within which a finger catches it, and beyond which the
    /// ray lets go; about the globe's radius.
    float distanzaMassimaRaggi = 2;
    /// Rates, per second, at which the rays' intensity and the glow's colour move.
    float velocitaLerp = 4;
    float velocitaLerpLuce = 4;
    float intensitaDefault = 0.5f;
    float intensitaRaggiEvidenziati = 1;
    float intensitaRaggiNascosti = 0.1f;
    Handle<SpriteRenderer> luce;
    Color coloreLuceFioca, coloreLucePiena;
    /// Looping.
    Handle<SoundSource> audioScosse;
    float volumeBasso = 0.2f, volumeAlto = 0.7f;
    /// Seconds between redrawings of each ray while no finger is on the glass; see `RaggioPlasma`.
    float passoDisegnoQuiete = 0.125f;
    Handle<PoolSystem> poolTocchi;
    std::vector<Handle<ToccoPlasmaBall>> tocchiPlasmaBall;
    std::vector<Handle<RaggioPlasma>> raggi;

    void PoolTocchiInizializzato();
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    /// The first ray whose rest tip is nearer than `distanzaMassimaRaggi` to `punto`.
    Handle<RaggioPlasma> TrovaRaggio(Vec3 punto) const;
    /// The rays that follow a finger, the fingers' own included.
    int NumeroRaggiToccati() const;
    Handle<ToccoPlasmaBall> PrendiToccoDaObject(const Object& oggetto) const;
    bool IsPronto() const { return pronto; }

private:
    void OnFrame() override;
    void Lascia(const Tocco& tocco);

    bool pronto = false;
};

}  // namespace Toys::PlasmaBall
