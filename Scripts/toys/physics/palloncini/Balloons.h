#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Palloncini {

using namespace Engine;
using namespace MirvoFramework;

/// A hand pump and a balloon on its nozzle: holding the pump blows the balloon up ever faster until
/// it bursts, and a new flat balloon of another shape and colour takes its place.
class Balloons : public Component {
public:
    /// Blend shape 0 is the plunger pressed down, 0..100.
    Handle<MeshRenderer> meshPompa;
    /// Each blend shape is one balloon shape, its weight the inflation, 0..100.
    Handle<MeshRenderer> meshPalloncino;
    /// Plunger travel per second, in blend weight: rising when released (2), sinking while held
    /// (10).
    float velocitaSalitaPompa = 2;
    float velocitaPressionePompa = 10;
    /// Inflation lost per second when not pumping; about 2.
    float velocitaSgonfio = 2;
    /// Inflation per second is this times the seconds the pump has been held; about 10.
    float velocitaGonfio = 10;
    /// Seconds of holding before the balloon starts to fill, so that a tap never does; 0.1.
    float sogliaTempoPompa = 0.1f;
    Handle<ParticleSystem> particelle;
    std::vector<Color> colori;
    Clips suonoPompa;
    ClipPtr suonoEsplosione;
    /// Balloons burst so far.
    Handle<UiText> scrittaPunti;

    int numPalloncino = 0;
    int pallonciniScoppiati = 0;
    /// How deep the plunger is, 0..100.
    float valorePompa = 0;
    /// The inflation the balloon is heading for, 0..100.
    float valorePalloncino = 0;
    bool isPumping = false;
    bool pompaGiu = false;
    /// Seconds the pump has been held.
    float timerPompaGiu = 0;
    Color colore;
    /// The colour chosen before `colore`: the one that the next burst throws.
    Color vecchioColore = Colors::clear;

    void ToccaPompa();
    void LasciaPompa();

private:
    void OnStart() override;
    void OnFrame() override;
    void Colora();
    void StaccaPalloncino();
    int NumeroForme() const;
};

}  // namespace Toys::Palloncini
