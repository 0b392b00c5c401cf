#pragma once

#include <array>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Skimming {

using namespace Engine;
using namespace MirvoFramework;

/// Of the reach, for each hop in turn: each is shorter than the one before.
inline constexpr std::array frazioniSalti{0.4f, 0.3f, 0.2f, 0.1f};
/// The buoy waits this far out, anywhere within `xMassimaBoa` of the middle.
inline constexpr float zBoa = 14;
inline constexpr float xMassimaBoa = 3.5f;

/// Puts the stone's dry look or its sunk one on it.
class PietraSkimming : public Component {
public:
    MaterialPtr materialeNormale;
    /// See-through, for the stone going down under the water.
    MaterialPtr materialeInabissato;
    Handle<MeshRenderer> meshRenderer;

    void MettiMaterialOpaque() { meshRenderer->materials = {materialeNormale}; }
    void MettiMaterialTransparent() { meshRenderer->materials = {materialeInabissato}; }
};

/// Skims the stone over the lake at a forward swipe, one hop for a gentle one and up to four for a
/// quick one, sinks it and brings it back; a stone that reaches the buoy scores, and the buoy
/// moves.
class ControllerStoneSkimming : public Component {
public:
    Handle<Object> sassoDaLanciare;
    /// How high the handles of a hop's arc stand for a hop of the whole reach.
    float modificatoreAltezzaManiglie = 0;
    /// Seconds of each hop.
    float velocitaSalti = 0.3f;
    /// Seconds of the sinking tweens; the stone comes back after a fifth of them.
    float tempoCadutaSasso = 1;
    Handle<PietraSkimming> scriptSasso;
    /// One for each hop.
    std::vector<Handle<ParticleSystem>> schizzi;
    Handle<SphereCollider> colliderBandierina;
    Handle<Object> boa;
    Handle<UiText> scrittaPunteggio;
    Clips suoniRimbalzo;
    Clips suonoFondo, suonoLancio, suonoBandierinaColpita;
    Handle<PoolSystem> poolOnde;

    int punteggio = 0;
    bool isLanciando = false;

    /// For the swipe event of the lake.
    void OnSwipe(Tocco& tocco);
    /// The stone has reached the buoy.
    void BandierinaColpita();
    void SetColliderBoaAttivo(bool attivo) { colliderBandierina->SetEnabled(attivo); }

    /// How many hops a throw of this power makes, once the power is clamped.
    static int NumeroSalti(float potenza);
    /// How far a throw of this power goes in all.
    static float Portata(float potenza);

private:
    void OnStart() override { Run(Inizia()); }

    Routine Inizia();
    Routine PosizionaBoa();
    Routine Lancia(Vec3 direzione, float potenza);
    void Schizzo(int salto);
};

}  // namespace Toys::Skimming
