#pragma once

#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/tween/Muovi.h"
#include "MirvoFramework/tween/Rotazione.h"
#include "MirvoFramework/tween/Tween.h"

namespace Toys::Carillon {

using namespace Engine;
using namespace MirvoFramework;

/// A star that rises out of the open box, and spins and bobs in step with the crank. The scene
/// builds it risen and glowing.
class StellaCarillon : public Component {
public:
    Handle<Muovi> scriptMovimento;
    Handle<Rotazione> scriptRotazione;
    Handle<SpriteRenderer> luce;
    /// The part that rises, and its local y while hidden.
    Handle<Object> bloccoMovente;
    float coordinataNascosta = -5;

    void Appari() { Raggiungi(altezzaIniziale, alfaLuceIniziale, 2); }
    void Scompari() { Raggiungi(coordinataNascosta, 0, 3.5f); }
    /// 1 is the pace set in the scene; below 0 it runs backwards.
    void AggiornaVelocita(float velocita);

private:
    void OnStart() override;

    void Raggiungi(float altezza, float alfaLuce, float tempo);

    float velocitaMovimentoIniziale = 0;
    float velocitaRotazioneIniziale = 0;
    float altezzaIniziale = 0;
    float alfaLuceIniziale = 0;
    TweenHandle tweenScomparsa, tweenLuce;
};

}  // namespace Toys::Carillon
