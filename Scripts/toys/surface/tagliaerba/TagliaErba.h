#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::TagliaErba {

using namespace Engine;
using namespace MirvoFramework;

/// A lawn of blades on a jittered grid, and a mower that drives to the finger and cuts what passes
/// under its deck. The metres mowed count on; a lawn cut to the last blade grows back from below.
class TagliaErba : public Component {
public:
    /// The point under the finger, which the mower drives to.
    Handle<Object> cesoie;
    Handle<Object> mesh;
    /// The mower turns to the finger by a share of 2 × `damping` of the way a second.
    float damping = 0;
    /// One blade with its collider; its copies go under `containerFili`, at its height.
    Handle<Object> prefab;
    Handle<Object> containerFili;
    /// Top left (least x, most z) and bottom right (most x, least z) of the lawn.
    Handle<Object> angoloAltoSx, angoloBassoDx;
    float gapTraRighe = 0;
    /// Between blades along a row, and how far each strays from its place.
    float distanzaTraFili = 0;
    std::vector<Handle<Object>> ruote;
    Handle<ParticleSystem> particelleErba;
    /// The engine, looping; its pitch jumps as it bites and sinks back.
    Handle<SoundSource> altoparlante;
    float volumeMinimo = 0, volumeMassimo = 0;
    /// The swish of the clippings, now and then while it cuts, and the lawn growing back.
    Clips suoniTaglio;
    Clips suonoRicrescita;
    Handle<UiText> scrittaPunti;
    float intervalloUpdateScritta = 1;
    Handle<Object> posizioneCameraIniziale, posizioneCameraFinale;
    Handle<Object> telecamera;

    std::vector<Handle<Object>> fili;
    /// How each tuft is drawn: it stirs in the wash of the moving mower and is still when it stops.
    std::vector<Handle<MeshRenderer>> disegniFili;
    int numeroFili = 0;
    int filiTagliati = 0;
    float metriTagliati = 0;
    bool inizializzato = false;
    bool isCutting = false;

    void Muovi(Tocco& tocco);
    /// One blade was cut.
    void Emetti(float valore);
    void GeneraPrato();
    void ResetPrato();

private:
    void OnStart() override;
    void OnFrame() override;

    Routine Generazione();
    Routine Ricrescita();
    void Brezza();

    float timerUpdateScritta = 0;
    float timerIsCutting = 0;
    float timerVibrazione = 0;
    float deltaTime = 0;
    /// How hard the mower's wash stirs the grass about it, 0..1, and the grass's own clock, which
    /// runs only while some of it stirs.
    float vento = 0, tempoVento = 0;
    /// How hard each tuft stirs, 0..1; the wash leaves it settling behind the mower.
    std::vector<float> sciaFili;
    /// Some tuft stirs still.
    bool filiMossi = false;
    /// Since the stir was last shown, and the grass's clock then.
    int fotogrammiVento = 0;
    float tempoPasso = 0;
};

/// The mower's cutting volume, a trigger under its deck: every blade that enters it is cut.
class Cesoie : public ContactListener {
public:
    Handle<TagliaErba> scriptTagliaErba;

private:
    void OnOverlapBegin(Collider& other) override;
};

}  // namespace Toys::TagliaErba
