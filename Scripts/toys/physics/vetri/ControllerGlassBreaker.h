#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Vetri {

using namespace Engine;
using namespace MirvoFramework;

/// A shooting gallery of glassware: each set stands four to six glasses and bottles on free places
/// of the shelves, a tap throws a ball at them, and when all are broken or the ten balls are gone a
/// curtain drops and rises on a new set.
class ControllerGlassBreaker : public Component {
public:
    /// Where the balls start.
    Handle<Object> telecamera;
    Handle<PoolSystem> poolSystemPallina;
    /// Per second, the share of the way from the camera to the tapped point that a ball flies: 1
    /// gets there in a second; about 4.
    float velocitaLancioPalle = 4;
    /// The parent of the placed objects.
    Handle<Object> container;
    /// Each breaks by itself when struck and tells `RompiOggetto`.
    Handle<Object> prefabBottiglia, prefabCalice;
    Clips suoniVetro;
    /// Where an object may stand; at least six.
    std::vector<Handle<Object>> posizioniCasuali;
    Handle<UiText> scrittaPalleRimanenti;
    /// With a `Transizione` whose resting pose hides the shelves.
    Handle<Object> sipario;
    /// Balls a set; at run time, those left in this one.
    int palleRimanenti = 10;
    /// The whoosh of a ball thrown.
    Clips suoniLancio;

    bool canTap = false;
    int oggettiRotti = 0;
    std::vector<bool> posizioniCausaliPiene;
    int numeroOggetti = 0;
    bool isCambiandoScena = false;
    int palleRimanentiIniziali = 10;

    /// For the screen's press.
    void LanciaPallina(Tocco& tocco);
    /// For the pool's `callbackInizializzazione`.
    void PoolSystemPronto() { canTap = true; }
    /// For the break of every placed object.
    void RompiOggetto();
    Routine CreaScena();
    Routine ResettaScena();

private:
    void OnStart() override;

    void PalleFinite();
    Routine CambiaScena();
    void MostraPalle();
};

}  // namespace Toys::Vetri
