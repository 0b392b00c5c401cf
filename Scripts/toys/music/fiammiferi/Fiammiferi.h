#pragma once

#include <optional>
#include <vector>

#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/Material.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Component.h"
#include "MirvoFramework/input/Draggable.h"

namespace Toys::Fiammiferi {

using namespace MirvoFramework;

class Fiammifero;

/// The glow round the flame: it tells the darkness where it is lit, how brightly and how far.
class LuceFiammiferi : public Component {
public:
    MaterialPtr materiale;
    float intensita = 0;
    float raggio = 1;

    Vec3 posizione;
    /// The dark is drawn again over the whole screen whenever these change, so a flame creeping
    /// down its stick moves its light in steps of this many units rather than every frame.
    float passoPosizione = 0.05f;

    void AssegnaVariabili();
    void AssegnaPosizione();

private:
    void OnFrame() override;

    /// What the material was last given.
    std::optional<Vec3> posizioneAssegnata;
};

/// The toy: the darkness, the match, and the change of match once a burnt one is let go.
class ControllerFiammiferi : public Component {
public:
    Handle<SpriteRenderer> buio;
    Handle<Fiammifero> fiammifero;
    Handle<Object> posizioneFiammiferoIniziale;
    Handle<Object> posizioneFiammiferoFuori;
    /// The soft slide of a match across the table, out or in.
    Clips suonoCambio;

    float alfaBuioIniziale = 1;
    bool isCambiandoFiammifero = false;

    void CambiaFiammifero();
    void ResettaFiammifero();
    void FiammiferoAcceso();
    void FiammiferoSpento();

private:
    void OnStart() override;
    Routine CambioFiammifero();
};

/// The head: rubbed sideways along the strip it sparks and scratches, and past a threshold drawn
/// for each match it lights the match.
class TestaFiammifero : public ContactListener {
public:
    Handle<ParticleSystem> particelle;
    /// Sparks a second at full rubbing.
    float particelleMassime = 1;
    float velocitaSfregamentoMassima = 0.1f;
    float modificatoreVelocitaSfregamento = 1;
    Vec2 randomSfregamento{1, 2};
    Handle<Fiammifero> fiammifero;
    Handle<SoundSource> suonoSfregamento;

    float sogliaSfregamentoTotale = 2;
    float velocitaSfregamento = 0;
    bool isSfregando = false;
    Vec3 posizioneAttuale, oldPosizione, velocita;
    bool isIgnited = false;
    float sfregamentoTotale = 0;

    void Accendi();
    void Resetta();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnOverlapBegin2D(Collider2D& altro) override;
    void OnOverlapEnd2D(Collider2D& altro) override;
    void SetSparks(float fattore);
};

/// The match: once lit it burns down along its bones, blackening the stick, and goes out; burnt
/// out, it is changed for a fresh one as soon as no finger holds it.
class Fiammifero : public Component {
public:
    float bruciato = 0;
    float velocitaBruciatura = 1;
    Handle<Draggable> draggable;
    Handle<Object> lookAtTarget;
    Handle<ParticleSystem> particellaFiammataIniziale;
    Handle<ControllerFiammiferi> controller;
    Handle<Object> fiamma;
    Handle<Object> rotazioneCasuale;
    Handle<TestaFiammifero> testa;
    Clips suoniFiammiferoAcceso;
    Handle<LuceFiammiferi> luce;
    Handle<SoundSource> suonoBruciando;
    Clips suonoBruciatoInMano;
    /// From the head to the end of the stick.
    std::vector<Handle<Object>> ossa;
    /// The stick, whose shader darkens it from the head down to "_Bruciato".
    Handle<Object> meshRenderer;

    MaterialPtr materiale;
    float stepFiamma = 1;
    Vec3 posizioneFiammella;
    bool acceso = false;
    float intensitaLuceIniziale = 0;
    bool canReset = false;

    void Accendi();
    void Spegni();
    void ImpostaFiamma();
    void Resetta();

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A thin wisp of smoke rising from the flame. It follows the flame while it burns but is no part
/// of it, so that the last of the smoke drifts on after the flame has died and the match has gone.
class FumoFiammifero : public Component {
public:
    Handle<Object> fiamma;
    Handle<ParticleSystem> fumo;
    /// The flame gives off smoke while it is wider than this share of its full width; about 0.3.
    float sogliaFiamma = 0.3f;

private:
    void OnFrame() override;
};

}  // namespace Toys::Fiammiferi
