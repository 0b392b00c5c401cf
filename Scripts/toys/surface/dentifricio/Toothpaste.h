#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Dentifricio {

using namespace Engine;
using namespace MirvoFramework;

/// A tube of toothpaste: a held section flattens and pushes its paste on towards the nozzle, and
/// what leaves the last one comes out as a growing strip. Nearly empty, the view swings away and
/// back to a full tube.
class Toothpaste : public Component {
public:
    /// Blend shape i flattens section i.
    Handle<MeshRenderer> mesh;
    /// Paste per second that a held finger squeezes out of a section.
    float velocitaSgonfio = 10;
    /// Out of the tube so far.
    float pastaUscita = 0;
    /// Each section's fill, 0 to 100, rising towards the nozzle; one may take a little more.
    std::vector<float> settori;
    /// The strip and its shadow, shown as their "_CutOff" falls.
    MaterialPtr materialeDentifricio, materialeOmbra;
    Handle<Object> gruppoDentifricio, telecamera;
    Clips suoni;
    /// The view swinging away and back.
    Clips suoniCambio;

    /// The paste of a full tube.
    float pastaDentro = 0;
    bool isRecharging = false;

    /// Every frame while section `settorePremuto` is held.
    void PremiTubo(int settorePremuto);
    void GonfiaSettore(int settoreDaGonfiare, float quantita);
    void EsciPasta(float quantita);
    void ResetTubo();
    void Suona();

private:
    void OnStart() override;
    void OnFrame() override;
    void Taglio(float valore);
    Routine Ricarica();
};

/// One section's touch area: it squeezes its section for a finger that pressed it and is on it.
class SettoreTubo : public Component {
public:
    Handle<Toothpaste> tubo;
    int indice = 0;

    void OnKeep(Tocco&);
    void OnPress(Tocco&);
};

}  // namespace Toys::Dentifricio
