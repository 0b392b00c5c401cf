#pragma once

#include "Engine/animation/SpringBones.h"
#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Albero {

using namespace Engine;
using namespace MirvoFramework;

/// The layer of the branches, which a bauble looks for when it is let go.
inline constexpr int layerRami = 22;

/// A glass bauble, which breaks when it meets something hard enough.
class PallaNatale : public ContactListener {
public:
    /// The impact speed that breaks it.
    float sogliaRottura = 10;
    Clips suonoPallaRotta;
    Handle<Object> pallaIntera;
    /// The broken pieces, inactive until it breaks.
    Handle<Object> pallaSpezzata;
    /// Glitter where it broke.
    Handle<ParticleSystem> scintille;
    /// How fast the pieces fly apart.
    float velocitaSchegge = 0;

    bool isRotta = false;

    /// `attaccata` for a bauble that hangs on the tree.
    void RompiPalla(bool attaccata);

private:
    void OnContactBegin(const Contact& contatto) override;
};

/// A fir whose branches sway with the tilt, and the baubles that hang on them or fly from the
/// finger.
class Pino : public Component {
public:
    /// A thrown bauble's speed per unit of the finger's movement in its last frame.
    float potenzaThrow = 20;
    /// The share of the way to the finger that a held bauble goes in a second.
    float velocitaDrag = 20;
    float velocitaMassima = 10;
    /// The most speed, on each axis, that a shake gives a loose bauble.
    float potenzaShake = 4;
    LayerMask layerMaskAlbero = LayerBit(layerRami);
    Clips suonoPallinaAttaccata;
    /// A soft clink as a bauble is taken, and the rush of one thrown.
    Clips suonoPresa, suonoLancio;
    /// The push on the branches every frame.
    Vec3 gravita;
    Handle<SpringBones> scriptOssaElastiche;
    std::vector<Handle<PallaNatale>> palleNatale;

    Handle<Object> pallaPresa;
    Handle<Body> pallaRigid;

    void OnPress(Handle<Object> palla, Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void Shake();

private:
    void OnFrame() override;
    void StaccaPallina(Vec3 movimento);

    /// The finger that holds the bauble: another one neither moves nor drops it.
    int ditoPresa = -1;
};

}  // namespace Toys::Albero
