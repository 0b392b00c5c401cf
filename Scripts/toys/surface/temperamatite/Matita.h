#pragma once

#include <optional>

#include "Engine/math/Curve.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Temperamatite {

using namespace Engine;
using namespace MirvoFramework;

/// A pencil in a sharpener. A finger circling the sharpener turns it; turns the sharpening way
/// shorten it, with shavings, a scrape and a click every few degrees, and the view follows it
/// down. Sharpened to the end it slides out, the count goes up and a full-length one slides in.
class Matita : public Component {
public:
    /// The barrel, whose local z scale is the pencil's length, and its shadow, a quarter of it.
    Handle<Object> manico;
    Handle<Object> ombraMatita;
    /// Holds the pencil: turned about its own z and moved in and out.
    Handle<Object> containerMatita;
    Handle<ParticleSystem> particelle;
    float modificatoreVolume = 0.2f;
    Clips suoniTempera;
    /// The blade's click, with each scrape.
    Clips suoniScatto;
    /// The pencil pulled out, and a new one pushed in.
    Clips suonoUscita, suonoInserimento;
    /// The centre of the turning: its up axis is the angle's zero, its forward axis the axis.
    Handle<Object> centroAngolo;
    float modificatoreRotazione = 1;
    /// Degrees of sharpening turn that finish a pencil, and between two feedbacks.
    float maxGirata = 0;
    float sogliaTempera = 10;
    Handle<Object> telecamera;
    Handle<Object> posCameraInizio, posCameraFine;
    Handle<UiText> scrittaPunti;
    /// Progress of this pencil, 0..1.
    float lunghezzaNormalizzata = 0;
    Handle<Object> matitaNelTemperino, matitaFuoriDalTemperino;
    float velocitaInserimento = 0, velocitaUscita = 0;
    Curve curvaInserimento, curvaUscita;
    Handle<Object> istruzioni;
    bool matitaInserita = true;

    /// 4 at full length, down to 0.6.
    float lunghezza = lunghezzaIntera;
    float angolo = 0;
    float girataAttuale = 0;
    int matiteAppuntite = 0;
    bool istruzioniAttive = true;

    static constexpr float lunghezzaIntera = 4, lunghezzaFinale = 0.6f;

    void Tocca(Tocco& tocco);
    void Gira(Tocco& tocco);

private:
    void OnFrame() override;

    void Tempera(float angoloPasso);
    void TogliMatita();
    void MatitaTolta();
    void MettiMatita();
    void MatitaInserita();

    float deltaTocco = 0, oldDeltaTocco = 0;
    /// Where the finger was at the previous step, if a touch has been seen.
    std::optional<Vec3> oldTocco;
    float angoloTempera = 0;
};

}  // namespace Toys::Temperamatite
