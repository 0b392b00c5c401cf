#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/math/Curve.h"
#include "Engine/physics/Body.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Gemme {

using namespace Engine;
using namespace MirvoFramework;

/// Makes gems under a held finger, and once more than ten lie about offers the press, which comes
/// down, shakes the view, crushes every gem into a burst of fragments, and rises again.
class Gemme : public Component {
public:
    /// One gem copy.
    struct Gemma {
        bool isAttiva = false;
        Handle<Object> transform;
        Handle<Object> gameObject;
        Handle<Body> rigidbody;
    };

    /// The most gems at once.
    int numeroGemmeMassime = 50;
    /// Seconds between gems while the finger is held.
    float tempoPerCreareGemma = 0.5f;
    /// The speed of a new gem, in units a second.
    float potenzaVelocitaGemma = 3;
    /// How fast the sparkle's volume follows its target, per second; about 4.
    float velocitaLerpSuonoScintillio = 4;
    /// Seconds of the press's descent and of its rise.
    float velocitaPressaGiu = 0.35f, velocitaPressaSu = 1.2f;
    /// Fragments of the crush with no gems and with `numeroGemmeMassime`.
    float burstMinima = 100, burstMassima = 1000;
    /// The sparkle's target volume gained per gem, and lost per second.
    float incrementoVolume = 0.25f, decrementoVolume = 0.5f;
    /// The alpha of the press's shadow when it is down and when it is up.
    float alfaOmbraGiu = 0.5f, alfaOmbraSu = 0.15f;
    Handle<SpriteRenderer> ombraPressa;
    Curve curvaPressaGiu, curvaPressaSu;
    Handle<Transizione> pulsanteEntraPressa;
    Handle<ParticleSystem> particellaCreazione;
    Handle<ParticleSystem> particelleEsplosione;
    /// Kept inactive; copied at the start.
    Handle<Object> prefabGemma;
    Handle<Object> containerGemme;
    Handle<SoundSource> suonoScintillio;
    Handle<Object> posizionePressaIniziale, posizionePressaFinale;
    ClipPtr suonoImpatto;
    Clips suonoVetriRotti;
    Handle<Object> pressaIdraulica;
    /// Shaken at the impact.
    Handle<Object> telecamera;

    bool canTap = true;
    float timerCreazioneGemma = 0;
    bool premuto = false;
    int numeroGemmeAttuali = 0;
    std::vector<Gemma> listaGemme;
    std::vector<Handle<Object>> listaGemmeObject;
    std::vector<Handle<Body>> listaGemmeRigid;
    bool isAbbassandoPressa = false;
    /// 0 to 1.
    float volumeAttualeScintillio = 0;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void AbbassaPressa();

private:
    void OnStart() override;
    void OnFrame() override;

    void CreaGemma(Vec3 posizione, Vec3 velocita);
    void SuonaVetri();
    Routine Pressa();

    int contaEsplosione = 0;
};

}  // namespace Toys::Gemme
