#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Body.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Gesture.h"
#include "MirvoFramework/input/Touchable.h"

namespace Toys::PallaElastica {

using namespace Engine;
using namespace MirvoFramework;

/// A soft ball with a face. One finger pulls it out from its resting point like a slingshot, two
/// stretch it between them; pulled far it looks scared and squeals. Let go after a long pull, it
/// shoots off, is called back, and falls asleep again.
class StretchBall : public Component {
public:
    Handle<Object> palla, pallaContainer, centro;
    /// Blend shape 0 is the pull of one finger, 1 the stretch between two.
    Handle<MeshRenderer> meshPalla;
    MaterialPtr materiale;
    TexturePtr textureSpaventata, textureDorme;
    /// The squeal, looping.
    Handle<SoundSource> myAudio;
    Handle<Touchable> scriptTouchable;
    float velocitaAllungamento = 0;
    /// Braking of the returning ball.
    float potenzaFrizione = 2;
    float maxVelocita = 20;
    /// From the resting point; beyond it the ball is called back.
    float distanzaRitorno = 0;
    /// Seconds of free flight after a launch.
    float maxTimerRitorno = 0;
    /// Brings the squeal, whose volume is a twentieth of the stretch, up to the level of the rest.
    float guadagnoSquittio = 1;
    /// The grab, the sag back after a short pull, the launch and the arrival home.
    Clips suoniPresa, suoniRilascio, suoniLancio, suoniArrivo;

    float timerRitorno = 0;
    bool isFliyng = false;
    float allungamento = 0;
    Handle<Body> pallaContainerRigid;
    bool isDeforming = false;
    bool toccoOn_0 = false, toccoOn_1 = false;
    Vec3 posizioneTocco1, posizioneTocco2;

    void EntraTocco(Tocco&);
    void Deforma(Tocco&);
    void EsciTocco(Tocco&);
    /// A touch that code has ended: the ball is let go without a launch.
    void AnnullaTocco(Tocco&);
    void OnPinch(Gesture&);
    void OnDrag(Tocco&);

private:
    void OnStart() override;
    void OnFrame() override;
    /// 0 or 1 for the fingers that take part (the mouse is finger 0); -1 for any other.
    static int Dito(const Tocco&);
    /// Where the finger's line of sight meets the plane of the resting point.
    Vec3 PuntoDito(const Tocco&) const;
    void Lancia(Vec3 da);
    void Faccia(const TexturePtr&);
    void Peso(int forma, float peso);

    TexturePtr facciaMostrata;
    /// Flight has ended and the ball is still on its way to the resting point.
    bool rientro = false;
};

}  // namespace Toys::PallaElastica
