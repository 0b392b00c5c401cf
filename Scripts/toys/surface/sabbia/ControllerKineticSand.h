#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Material.h"
#include "MirvoFramework/input/Touchable.h"

namespace Toys::Sabbia {

using namespace Engine;
using namespace MirvoFramework;

class ColtelloKineticSand;

/// The front and back crests of a slice, shown only on the ends of a block. Once loose it tips
/// over away from the block, and tells when it lands.
class KineticSandFetta : public ContactListener {
public:
    Handle<Object> crestaDavanti, crestaDietro;
    /// Its turn as it starts to fall, in radians a second about the world x: negative tips it
    /// towards -z, away from the rest of the block.
    float spinta = -3.5f;
    /// Once, when it first lands on what has no body.
    Event<Object&> onImpatto;

private:
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contatto) override;

    bool caduta = false;
    bool atterrata = false;
};

/// Builds a block of sand slices, counts those that the knife brings down to the table, and builds
/// the next block in the next colour.
class ControllerKineticSand : public Component {
public:
    MaterialPtr materialeOpaco, materialeTrasparente, materialeParticelle, materialeTavolo;
    std::vector<Color> colori;
    Handle<ColtelloKineticSand> coltello;
    Handle<Touchable> touchableColtello;
    /// How many slices a block has: from x up to y, not including y.
    glm::ivec2 limitiFette{4, 8};
    float spessoreFetta = 1;
    float altezzaFetta = 10;
    bool canTap = true;
    Handle<Object> prefabFetta;
    /// Looks down on the block and draws it into the table's "_ShadowMap".
    Handle<Camera> telecameraOmbre;
    /// Slid along x between blocks.
    Handle<Object> telecamera;
    Handle<Object> containerFette;
    /// A slice landing on the tray.
    Clips suonoSabbia;

    int coloreCorrente = 0;
    int fetteTagliate = 0;
    int numeroFette = 0;
    bool isResettando = false;

    void CambiaColore();
    void ImpattoSuolo();
    void FettaTagliata();

private:
    void OnStart() override;

    void CreaSabbia();
    Routine Reset();

    Vec3 posizioneFettaIniziale, posizioneColtelloIniziale, posizioneTouchableIniziale;
};

}  // namespace Toys::Sabbia
