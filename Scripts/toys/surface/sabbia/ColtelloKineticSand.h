#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toykit/EffettiVelocita.h"

namespace Toys::Sabbia {

using namespace Engine;
using namespace MirvoFramework;

class ControllerKineticSand;

/// Follows the finger down through the block: a slice that it touches comes loose and slows it for
/// a moment; reaching the table through it counts the slice; lifted above the block, it moves on
/// to the next.
class ColtelloKineticSand : public ContactListener {
public:
    Handle<ControllerKineticSand> controller;
    float velocitaLerpNormale = 14;
    float velocitaLerpTagliando = 4;
    /// Seconds of slow cutting after a slice is touched.
    float tempoTagliando = 0.15f;
    /// Moved one slice back for each slice counted.
    Handle<Object> touchable;
    /// At x = 2.5 and at x = -2.5.
    Handle<Object> rotazioneMassima, rotazioneMinima;
    Handle<ToyKit::SuonoVariaConVelocita> scriptSuonoSabbia;
    Clips suonoToccoTavoloSabbioso, suonoToccoTavolo;

    void OnPress(Tocco&) { preso = true; }
    void OnRelease(Tocco&) { preso = false; }
    void OnKeep(Tocco& tocco);
    void PuoCambiareLivello() { canAbbassarsi = true; }
    void PosizionaColtello();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;

    float velocitaLerp = 0;
    Vec3 posizioneVoluta;
    bool canAbbassarsi = false;
    Vec3 posizioneIniziale;
    float timerTagliando = 0;
    bool preso = false;
};

}  // namespace Toys::Sabbia
