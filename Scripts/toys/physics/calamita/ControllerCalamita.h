#pragma once

#include <span>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Calamita {

using namespace Engine;
using namespace MirvoFramework;

/// A tray of iron filings under a magnet that the finger drags: every filing is pulled towards the
/// magnet, or pushed away once it is flipped over, and turns to point at it. The filings never
/// leave the tray's plane, so they are flat bodies, which cost a third of solid ones in a heap.
class CalamitaController : public Component {
public:
    bool attira = true;
    int numeroGranelli = 200;
    /// Newtons for each unit between a filing and the magnet: a spring, which the filings' drag
    /// calms.
    float potenzaCalamita = 10;
    /// Carries a kinematic body, a collider and the touch source; its position is the pull's.
    Handle<Object> calamita;
    /// The model, which hops and turns over.
    Handle<Object> meshCalamita;
    /// A filing with a body and a model; it is hidden once its copies are made.
    Handle<Object> prefabGranello;
    Handle<Object> containerGranelli;
    /// The share of the way to the finger that the magnet goes in a second.
    float velocitaLerp = 10;
    /// A cover that fades once the filings are made; none is fine.
    Handle<Object> fader;
    Clips suonoSabbia;
    Clips suonoGiraCalamita;
    /// Markers whose x (right, left) and y (top, bottom) bound where filings are made and where
    /// the magnet may go.
    Handle<Object> limiteDX, limiteSX, limiteSU, limiteGIU;
    /// Half the magnet's width, and how far its arch reaches past the poles, so that the finger
    /// keeps all of it within the markers.
    Vec2 ingombro{0};

    std::vector<Handle<Object>> listaGranelli;
    std::vector<Handle<Object>> listaGranelliTransform;
    std::vector<Handle<Body2D>> listaGranelliRigidbody;
    bool isGirando = false;
    /// Nothing moves, so the filings stand as kinematic bodies and the step leaves them alone.
    bool isFermo = false;

    void OnKeep(Tocco& tocco);
    void GiraCalamita();
    void DimezzaGranelli();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Routine Avvia();
    void FineGirata();
    /// True once the magnet has stood and every filing has been slow for a while.
    bool IsTuttoFermo();
    void Sveglia();
    /// The bodies of the filings that the magnet drives.
    std::span<const Handle<Body2D>> Attivi() const;

    Vec3 ultimaPosizioneCalamita;
    float tempoFermo = 0;
};

}  // namespace Toys::Calamita
