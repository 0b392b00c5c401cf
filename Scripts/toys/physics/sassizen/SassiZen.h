#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/input/Touchable.h"

namespace Toys::SassiZen {

using namespace Engine;
using namespace MirvoFramework;

class SassiZen;

/// One stone of the cairn: it waits in the air until a finger takes it.
class Pietra : public Component {
public:
    Handle<Body> myRigid;
    Handle<SassiZen> controllerSassi;
    Handle<Touchable> scriptTocco;
    Handle<MeshRenderer> meshFilter;
    Handle<ConvexCollider> meshCollider;

    int tipoPietra = 0;

    void CreaSasso(int numSasso, SassiZen& creatore);
    void OnPress(Tocco& tocco);
    void OnRelease(Tocco& tocco);
};

/// Stones drop one at a time, each once the last has fallen; a finger lifts them, floating, to
/// stack them into a cairn, and a shake nudges the loose ones.
class SassiZen : public Component {
public:
    /// Velocity of a dragged stone per unit of distance to where the finger wants it.
    float potenzaDrag = 2;
    /// Copies made at the start; one fewer of them ever drops.
    int numeroSassi = 10;
    Handle<Object> posizionePietraCielo;
    /// The most speed, per axis, that a shake gives a stone.
    float potenzaShake = 2;
    Handle<UiText> sassiZenTutorial;
    Handle<Object> containerSassi;
    Handle<Object> scrittaTutorial;
    std::vector<MeshPtr> meshSassi;
    std::vector<std::vector<Vec3>> colliderSassi;
    /// One look for each stone in the order they drop.
    std::vector<MaterialPtr> materialiSassi;
    Handle<Object> sassoPrefab;
    Clips suoniComparsa, suoniPresa;

    Handle<Pietra> pietraPresa;
    int pietreMesse = 0;
    std::vector<Handle<Object>> sassi;
    Vec3 offsetTocco;
    int oldRandomPietra = -1;
    bool dragIniziato = false;

    void PrendiPietra(Pietra& pietra, const Tocco& tocco);
    void LasciaPietra(const Tocco& tocco);
    void OnBeginDrag(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void Shake();

private:
    void OnStart() override;
    void OnFrame() override;
    Routine Avvio();
    void EntraPietra();

    /// The finger that holds `pietraPresa`: only its lift lets go.
    int ditoPresa = -1;
};

}  // namespace Toys::SassiZen
