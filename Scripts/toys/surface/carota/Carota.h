#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/input/RilevatoreShake.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Carota {

using namespace Engine;
using namespace MirvoFramework;

/// The slices of one carrot, in the order they are cut. The last is the leafy end, never cut.
class CarotaPezzi : public Component {
public:
    std::vector<Handle<Body>> pezziCarota;
};

/// The knife's chop: down onto the board and back up, from wherever it was.
class ColpoColtello : public Component {
public:
    /// How far above the board the knife rests, and the seconds of the stroke down, on the board
    /// and back up.
    float altezza = 1;
    float discesa = 0.06f, fermo = 0.06f, risalita = 0.24f;

    void Riproduci() { tempo = 0; }

private:
    void OnStart() override;
    void OnFrame() override;

    float yRiposo = 0;
    float tempo = 1e9f;
};

/// Each tap chops one slice off the carrot while the view steps on by its width; the end left, a
/// point is scored and a fresh carrot slides in.
class Carota : public Component, public RilevatoreShake {
public:
    Clips suonoTaglio;
    /// The carrot going and coming.
    Clips suonoCambio;
    Handle<ColpoColtello> animazione;
    /// Moved along z, one slice at a time.
    Handle<Object> telecamera;
    bool canSlice = true;
    Handle<Object> prefabCarota;
    Handle<Object> posizioneCarotaSeduta, posizioneCarotaEntra, posizioneCarotaEsce;
    Handle<Object> carota;
    Handle<CarotaPezzi> scriptCarota;
    Handle<UiText> scrittaPunti;
    /// From one slice to the next, along z.
    float passo = 0.62f;

    bool isSlicing = false;
    int tagli = 0;
    int punti = 0;

    void Affetta(Tocco&);
    /// Throws the cut slices about; a shake of the device does it.
    void Shake();

private:
    void OnStart() override;
    void OnFrame() override;

    Routine Taglia();
    Routine NuovaCarota();

    Vec3 posizioneIniziale;
    bool scosso = false;
};

}  // namespace Toys::Carota
