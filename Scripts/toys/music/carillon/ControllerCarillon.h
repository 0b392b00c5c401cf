#pragma once

#include "Engine/physics/Body.h"
#include "Engine/render/ParticleSystem.h"
#include "Scripts/toys/music/carillon/Melodia.h"
#include "Scripts/toys/music/carillon/StellaCarillon.h"

namespace Toys::Carillon {

/// Plays a beat of the tune for each stretch that the crank travels, either way, and holds the lid
/// open for as long as a finger is down.
class ControllerCarillon : public Component {
public:
    /// `Do` to `DoAlto`.
    Clips note;
    /// At least one, and none empty.
    std::vector<Melodia> melodie;
    /// The crank's spin, in radians a second, that counts as speed 1.
    float deltaAngoloMassimo = 7;
    /// Replaced at the start by the shell's variant.
    int indiceMelodia = 0;
    /// Turns about z; clockwise plays forwards.
    Handle<Body> manovellaRigid;
    /// Hinged on its x axis: shut at 0 degrees, upright at 90.
    Handle<Object> coperchio;
    Handle<ParticleSystem> particellaNote;
    /// The light inside the box, and the shade that the lid throws there.
    Handle<SpriteRenderer> luce, buio;
    std::vector<Handle<StellaCarillon>> stelle;
    /// The progress that makes one beat.
    float durataBattuta = 1;
    /// Progress a second at speed 1.
    float modficatoreVelocitaProgresso = 2;
    /// How fast the tune's speed follows the crank's, per second.
    float lerpVelocitaSmooth = 10;
    /// The catch letting go of the lid, and taking it again.
    Clips suoniApertura, suoniChiusura;

    Melodia melodia;
    /// The beat that will sound next.
    int battutaAttuale = 0;

    void OnPress() { ApriCoperchio(); }
    void OnRelease() { ChiudiCoperchio(); }
    void ApriCoperchio();
    void ChiudiCoperchio();
    /// Sounds the current beat, and stays on it.
    void Suona();

private:
    void OnStart() override;
    void OnFrame() override;

    void AvanzaMelodia();
    void AggiornaBuio();
    Tween& MuoviCoperchio(float angolo, float alfaLuce, float tempo);

    /// Negative when cranking backwards.
    float progressoBattuta = 0;
    float velocita = 1;
    float velocitaSmooth = 1;
    float alfaLuceIniziale = 0;
};

}  // namespace Toys::Carillon
