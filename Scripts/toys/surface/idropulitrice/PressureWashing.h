#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::Idropulitrice {

class PressureWashing;

/// One row of paving stones, which wears the look of its place in the path.
class TilePathway : public Component {
public:
    Handle<PressureWashing> controller;
    Handle<MeshRenderer> piastrelle;

    void MaterialeSporco();
    void MaterialeDaPulire();
    void MaterialePulito();
};

/// Blasts the moss off a garden path, one row of stones at a time, with a lance that follows the
/// finger; once the middle row is mostly clean the path can be walked on to the next.
class PressureWashing : public Component {
public:
    float velocitaLerp = 40;
    float velocitaLerpSuono = 10;
    float volumeMassimo = 0.5f;
    /// Seconds for a row to move to the next place.
    float velocitaSwapTile = 1;
    /// The mean red of the mask above which the middle row counts as clean.
    float sogliaCompletato = 0.7f;
    /// Added to the finger while it is held, so that the jet lands just clear of the fingertip.
    Vec3 offsetVettore;
    /// Where the lance may go.
    Box areaUtile;
    /// Where the hands hold the washer from, below the screen: the gun turns to face it, and so
    /// stays in view at either edge of the path.
    Vec3 puntoImpugnatura;
    Handle<Transizione> bottoneAvanti;
    Handle<TilePathway> tileInAlto, tileInMezzo, tileInBasso;
    Handle<ParticleSystem> particellaSchizzo;
    /// The fine mist that hangs where the jet strikes.
    Handle<ParticleSystem> nebbia;
    Handle<Object> pernoAsta;
    Handle<ParticleSystem> gettoSpruzzo;
    Handle<ParticleSystem> pennelloIdroRosso, pennelloIdroBlu;
    Handle<TrailRenderer> pennelloTrail;
    Handle<CameraDrawTexture> scriptCameraDraw;
    MaterialPtr materialePathway, materialePathwayPulito, materialePathwaySporco;
    /// The jet's hiss and the pump under it, which share one volume.
    std::vector<Handle<SoundSource>> suonoIdropulitrice;
    /// The trigger, the forward button, the rows sliding along and the last one settling.
    Clips suoniGrilletto, suoniBottone, suoniScorre, suoniPosa;

    bool isPremuto = false;
    bool isSwapping = false;
    Vec3 wantedPosition;
    /// Rows walked past in this visit.
    int righePulite = 0;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    /// Also for a cancelled touch, which has no release.
    void OnRelease(Tocco& tocco);
    void SwapTile();
    float Volume() const { return volume; }

private:
    void OnStart() override;
    void OnFrame() override;

    void Spruzza(bool acceso);
    void Materiali();
    Routine SwapCoroutine();

    /// The finger that pressed the path; a touch that began elsewhere never steers the lance.
    ToccoPtr dito;
    float volume = 0;
    struct Emissione {
        Handle<ParticleSystem> sistema;
        float perSecondo = 0, perDistanza = 0;
    };
    std::vector<Emissione> emissioni;
    Vec3 posizioneTileAlto, posizioneTileMezzo, posizioneTileBasso;
    float distanzaTiles = 0;
};

}  // namespace Toys::Idropulitrice
