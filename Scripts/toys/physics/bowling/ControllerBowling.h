#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Bowling {

using namespace Engine;
using namespace MirvoFramework;

/// Slides the ball under the finger, bowls it as the finger crosses the line, and sets the pins up
/// again: those still standing for another shot, or all ten for a new frame.
class ControllerBowling : public Component {
public:
    /// Newtons of curl for each unit that the finger moves sideways in a frame; about 400.
    float potenzaEffetto = 0;
    /// The most curl either way, in newtons; about 40.
    float potenzaEffettoMassima = 0;
    /// Newtons that keep the ball rolling forwards.
    float spintaCostante = 10;
    /// The most sideways speed of a throw, in units a second.
    float massimaAmpiezzaOrizzontale = 1;
    /// How fast the held ball catches up with the finger, per second.
    float velocitaLerpPalla = 10;
    /// The speed of a throw for each unit from the ball to the finger.
    float potenzaLancio = 10;
    /// The least and the greatest speed of a throw; about (13, 18).
    Vec2 intervalloPotenzaLancio;
    /// Seconds after which a ball that has jammed or left the lane is given up.
    float tempoMassimoLancio = 6;

    Handle<Body> pallaRigid;
    Handle<Object> posizionePallaIniziale;
    Handle<Object> containerBirilli;
    /// Markers whose z is where a throw begins and where it ends.
    Handle<Object> lineaLancio, lineaFineLancio;
    /// Markers whose x limits the held ball.
    Handle<Object> fugaSinistra, fugaDestra;
    Clips suoniPallaToccaTerra;
    /// The fallen pins being swept away, and a new rack landing.
    Clips suoniRimozione, suoniNuoviBirilli;
    std::vector<Handle<Object>> birilli;

    /// Frames completed, and shots taken in this one.
    int round = 0;
    int tiro = 0;
    bool pallaPresa = false;
    bool pallaLanciata = false;
    bool canTap = false;

    void PrendiBirilli() { birilli = containerBirilli->Children(); }
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    bool IsCaduto(const Object& birillo) const;
    /// Upright and near its spot. One that has slid away is neither standing nor fallen.
    bool IsInPiedi(const Object& birillo) const;
    std::vector<Handle<Object>> PrendiBirilliInPiedi() const;
    int NumeroBirilliInPiedi() const { return static_cast<int>(PrendiBirilliInPiedi().size()); }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    size_t PrendiIndiceBirillo(const Object& birillo) const;
    void Mira(const Tocco& tocco);
    void Lancia(Vec3 direzione);
    void RiportaPalla();
    std::vector<Handle<Object>> RimuoviBirilliCaduti();

    Routine CoroutinePostLancio();
    Routine NuovoTiroCoroutine();
    Routine CambiaRoundCoroutine();
    Routine RimettiTuttiBirilli();

    std::vector<Handle<Body>> birilliRigid;
    std::vector<Vec3> posizioniInizialiBirilli;
};

}  // namespace Toys::Bowling
