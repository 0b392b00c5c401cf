#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Body.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/TextRenderer.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/SpriteMotionBlur.h"

namespace Toys::Mouse {

using namespace Engine;
using namespace MirvoFramework;

/// Moves the cursor on the little screen as the mouse moves on its mat, faster the faster it goes,
/// and scores a click made with the cursor on the target, which then jumps elsewhere.
class ControllerMouse : public Component {
public:
    enum class TipoCursore { Mano, Freccia };

    /// Targets hit in this visit.
    int punteggio = 0;
    /// Turned every frame to face `lookAtMouse`.
    Handle<Object> mouse;
    /// Its velocity drives the cursor.
    Handle<Body> mouseRigid;
    Handle<Object> lookAtMouse;
    /// How near the cursor's tip must be to the target's middle, in world units; about 0.3.
    float raggioBottone = 0.3f;
    Handle<ParticleSystem> particelleBottone;
    Handle<Object> bottone;
    Handle<TextRenderer> scrittaPunti;
    Handle<Object> cursore;
    Handle<Object> cursorePuntatore, cursoreManina;
    Handle<SpriteMotionBlur> motionBlurPuntatore, motionBlurManina;
    /// The corners of the screen, in the cursor's parent's space.
    Handle<Object> limiteSchermoAltoSx, limiteSchermoBassoDx;
    /// A target hit.
    Clips suonoPunto;

    /// The cursor's last speed, in screen units a second.
    Vec2 velocitaCursore;
    bool isOnBottone = false;
    bool wasOnBottone = false;

    /// Every mouse button calls it when pressed.
    void PulsantePremuto();
    void MuoviCursore(Vec2 direzione);
    void CambiaCursore(TipoCursore tipo);

private:
    void OnStart() override;
    void OnFrame() override;

    float coordinataCursoreInizialeZ = 0;
};

/// One of the mouse's buttons, or its wheel: it clicks down under the finger that pressed it and
/// back up when that finger lifts; the wheel also rolls as that finger drags along it.
class ClickDelMouse : public Component {
public:
    enum class PulsanteDelMouse { Sinistro, Destro, Rotellina };

    PulsanteDelMouse pulsante = PulsanteDelMouse::Sinistro;
    /// How far the mesh sinks, in world units, and in how many seconds; about 0.02 and 0.05.
    float lunghezzaClick = 0.02f;
    float velocitaClick = 0.05f;
    Handle<Object> pulsanteMesh;
    Handle<ControllerMouse> controller;
    Handle<ParticleSystem> particella;
    Clips suoniClickGiu, suoniClickSu;
    /// The wheel's rolling loop; only the wheel has one.
    Handle<SoundSource> suonoRotellina;

    bool isPressed = false;
    /// The finger that pressed it.
    ToccoPtr tocco;

    bool IsRotellina() const { return pulsante == PulsanteDelMouse::Rotellina; }
    void OnPress(Tocco& nuovoTocco);
    void OnKeep(Tocco& toccoCorrente);
    void OnRelease(Tocco& toccoCorrente);

private:
    void OnStart() override { coordinataIniziale = pulsanteMesh->LocalPosition().y; }
    void Suona(const Clips& suoni) const;
    void Muovi(float y) const;

    float coordinataIniziale = 0;
};

/// Slides the mouse's body after the finger that took it, across a level plane, so that it keeps
/// its velocity for the cursor and knocks against the mat's edges.
class TrascinaMouse : public Component {
public:
    Handle<Body> corpo;
    /// The plane's height.
    float quota = 0;
    /// Speed for each unit that the body lags behind the finger, and the most speed; about 20
    /// and 30.
    float potenza = 20;
    float velocitaMassima = 30;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    bool IsPreso() const { return static_cast<bool>(dito); }

private:
    void OnPhysicsStep() override;
    std::optional<Vec3> SulPiano(const Tocco& tocco) const;

    ToccoPtr dito;
    Vec3 presa;
    Vec3 meta;
};

}  // namespace Toys::Mouse
