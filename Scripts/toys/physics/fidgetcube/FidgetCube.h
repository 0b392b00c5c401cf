#pragma once

#include <array>

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/Material.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::FidgetCube {

using namespace Engine;
using namespace MirvoFramework;

/// Every gadget of a fidget cube: buttons that sink and come back, a ball and thumb gears that
/// roll, a switch that flips, a stick that leans, a dial that turns and a pad to rub. The scene
/// binds each face's `Touchable` to the handlers below.
class FidgetCube : public Component {
public:
    /// The plastic's colours, one picked for each visit.
    std::vector<Color> coloriCasuali;
    MaterialPtr materialePlastica;

    std::array<Handle<Object>, 5> bottoni;
    /// A button's travel takes this many frames' time each way.
    float velocitaBottoni = 10;
    /// How far a button sinks along its local x.
    float rientranzaBottoni = 0.2f;
    Clips suonoBottone;
    std::array<bool, 5> isBottoneAnimating{};

    /// Turned about world up; its inner part about world right.
    Handle<Object> sfera, sferaY;
    /// Degrees for each screen width that the finger moves, times the frame time.
    float velocitaRotazioneSferaY = 0, velocitaRotazioneSferaX = 0;
    Clips suonoSfera;

    Handle<Object> interruttore;
    /// Seconds of the lever's turn.
    float velocitaInterruttore = 0;
    bool interruttoreAcceso = true;
    Clips suonoInterrutore;
    Handle<Collider> boxColliderInterruttoreSu, boxColliderInterruttoreGiu;

    std::vector<Handle<Object>> ingranaggi;
    float velocitaIngranaggio = 0;
    int ingranaggioAttivo = 0;
    Clips suonoIngranaggio;

    Handle<Object> joystick, centroJoystick, colliderJoystick;
    /// How far the stick's aim moves towards the finger, so how far it leans.
    float inclinazioneJoystick = 0.3f;
    Handle<SoundSource> audioSourceJoystick;

    Handle<Object> girello, centroGirello, colliderGirello;
    Handle<SoundSource> audioSourceGirello;

    Handle<SoundSource> audioSourceBreathe;

    Vec3 scalaInizialeColliderJoystick, scalaInizialeColliderGirello;
    bool joystickToccato = false;
    float angoloGirello = 0;
    bool girelloToccato = false;
    bool breatheToccato = false;

    void PremiBottone(int tasto);
    void GiraSfera(Tocco& tocco);
    void AzionaInterruttore();
    void PrendiIngranaggio(int val) { ingranaggioAttivo = val; }
    void GiraIngranaggio(Tocco& tocco);

    void EntraJoystick();
    void KeepJoystick(Tocco& tocco);
    void GiraJoystick(Tocco& tocco);
    void LasciaJoystick();

    void EntraGirello();
    void KeepGirello(Tocco& tocco);
    void GiraGirello(Tocco& tocco);
    void LasciaGirello();

    void Breathe(Tocco& tocco);
    void EntraBreathe() { breatheToccato = true; }
    void KeepBreathe(Tocco& tocco);
    void LasciaBreathe();

private:
    void OnStart() override;

    /// Where the stick stands upright.
    void RaddrizzaJoystick();
};

}  // namespace Toys::FidgetCube
