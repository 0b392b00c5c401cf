#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/math/Curve.h"
#include "Engine/render/LineRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/Tween.h"

namespace Toys::Koto {

using namespace MirvoFramework;

/// One string, running along z. A tap near it plays it; a finger that crosses it drags its middle
/// along, and the string snaps back and sounds when the finger lets go or leaves it. It sounds
/// higher the further along +z it is played.
class StringaKoto : public Component {
public:
    /// Seconds for the string to snap back; usually 0.1.
    float tempoRitornoStringa = 0.1f;
    /// From the pulled place (0) to the rest (1); an overshoot makes it quiver.
    Curve curvaRitorno;
    /// From the string to its shadow on the body.
    Vec3 offestOmbra;
    Handle<SoundSource> audioSource;
    /// In the world; point 1 is the one that is pulled.
    Handle<LineRenderer> linea;
    /// Its point 1 follows the string's in x and z.
    Handle<LineRenderer> ombra;
    Handle<ParticleSystem> particellaSuono;

    /// World x of the string at rest.
    float posizioneX = 0;
    bool isPizzicando = false;
    /// World x where the finger came onto the string's area.
    float posizioneToccoIniziale = 0;
    TweenHandle tweenCordaRitorno;

    void OnEnter(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnTap(Tocco& tocco);
    void OnExit(Tocco& tocco) { RilasciaCorda(tocco.posizioneWorld); }
    void OnCancel(Tocco& tocco) { RilasciaCorda(tocco.posizioneWorld); }
    void OnRelease(Tocco& tocco) { RilasciaCorda(tocco.posizioneWorld); }

    /// Lays the string out along its object's x: every point of the line but the last at that x,
    /// the last at `fine`, and the shadow under it.
    void ImpostaCorda(Vec3 fine);
    /// True when `attuale` lies strictly on the other side of the string from `ingresso`.
    bool IsPosizioneOpposta(float ingresso, float attuale) const;

private:
    void OnStart() override;

    void Pizzica(Vec3 punto);
    void RilasciaCorda(Vec3 punto);
    void Suona(Vec3 punto, bool isTap);
    void RitornaCorda();
    void ImpostaXCentro(float x);
};

}  // namespace Toys::Koto
