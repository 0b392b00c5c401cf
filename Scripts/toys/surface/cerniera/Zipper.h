#pragma once

#include "Engine/animation/TimelinePlayer.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Material.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Cerniera {

using namespace MirvoFramework;

/// A zipper on a piece of fabric: the pull tab swings to the finger and, once its chain is taut,
/// drags the slider, which parts the teeth as it goes down. Fully open, the zipper pops, drops
/// away, and a closed one of another colour falls in.
class Zipper : public Component {
public:
    /// The opening in use, from 0.1 closed to 0.59 open, as a fraction of the teeth's animation.
    float range = 0.1f;
    std::vector<Color> colori;
    /// The fabric's, whose colour changes with each new zipper.
    MaterialPtr materiale;

    Handle<Object> container;
    /// The two halves, each with the state "Animazione_Zip".
    Handle<TimelinePlayer> myAnimation, myAnimation2;
    /// The slider's highest and lowest places, and the slider.
    Handle<Object> pirulinoChiuso, pirulinoAperto, pirulino;
    /// The pull tab, which turns about the slider, the heights that its end must pass to pull it
    /// up or down, and its end.
    Handle<Object> catena, catenaSu, catenaGiu, fineCatena;
    bool pirulinoToccato = false;
    /// The share of the way back to hanging that a free tab swings in a second.
    float velocitaGravita = 3;
    bool canInput = false;
    /// Below it the zipper counts as open; it must lie above `pirulinoAperto`.
    Handle<Object> limiteGiu;
    bool isFineCerniera = false;
    bool nonCambiare = false;
    /// The teeth ticking, and the pop at the end.
    Handle<SoundSource> altoparlante, altoparlante2;
    float accumulatoreRumore = 0;
    /// The slider's travel for each tick, in world units; about a tooth's pitch.
    float sogliaRumore = 0.13f;
    int dentiFatti = 0;
    float vecchiaDirezione = 0;
    /// The tab taken up, and a new zipper falling in.
    Clips suoniPresa, suoniArrivo;
    Handle<UiText> scrittaPunti;
    int cerniereTirate = 0;
    /// What is left of a flick, in world units of the finger's last frame.
    float distanzaDaPercorrere = 0;
    /// Sees the zipper, and finds the finger on its plane.
    Handle<Camera> camera;

    void ToccaPull(Tocco& tocco);
    void MuoviPull(Tocco& tocco);
    void LasciaPull(Tocco& tocco);

    void EntraZipper();
    void CambiaRange();
    void RitornaPirulino();
    Routine FineCerniera();
    void Rumore(float distanza);
    void ResetCerniera();

private:
    void OnStart() override;
    void OnFrame() override;

    /// Where the finger is on the plane of the tab.
    std::optional<Vec3> SulPiano(const Tocco& tocco) const;
    /// Moves the slider up by `dy`, as far as it may go, and returns how far it went.
    float MuoviPirulino(float dy);

    /// The finger's height on that plane at the last poll, and how far it moved in it.
    float ultimaY = 0;
    float ultimoDy = 0;
    /// The fraction that the halves were last posed at.
    float rangePosato = -1;
};

}  // namespace Toys::Cerniera
