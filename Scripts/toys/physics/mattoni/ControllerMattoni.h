#pragma once

#include <array>

#include "Engine/audio/Clip.h"
#include "Engine/render/Camera.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "Scripts/toys/physics/mattoni/Mattone.h"

namespace Toys::Mattoni {

/// A wall that is laid row by row, with mortar if the player likes, and then blown up.
class ControllerMattoni : public Component {
public:
    /// The length of the ray that looks for a slot under the finger.
    float distanzaMassimaRaycast = 100;
    /// How fast a held brick glides into a slot, as a share of the way each second.
    float velocitaSnapIncavo = 100;
    float altezzaRigaMattoni = 2;
    /// The world height of the bottom of the first row.
    float offsetAltezzaMattoni = 0;
    /// A brick let go this near to a slot is cemented into it.
    float sogliaSnap = 1;
    int righeMassime = 7;
    /// The speed that the blast gives at its very centre.
    float potenzaEsplosione = 10;
    LayerMask layerMaskIncavi = 0;

    /// These three are durations, in seconds.
    float velocitaDiscesaMalta = 0;
    float velocitaDiscesaCazzuola = 0;
    float velocitaPennellataCazzuola = 0;
    Curve curvaAnimazioneDiscesaMalta;
    Curve curvaAnimazioneScalaMalta;
    Curve curvaAnimazioneSpiattellamentoMalta;
    Curve curvaAnimazioneDiscesaCazzuola;
    Curve curvaAnimazionePennellataCazzuola;

    Handle<Object> telecomando;
    Handle<Object> bottoneTelecomando;
    Handle<Object> posizioneTelecomandoFinale;
    Handle<Object> posizioneTelecomandoIniziale;
    /// A sibling of the button.
    Handle<Object> posizioneBottonePremuto;
    ClipPtr suonoEsplosione;
    ClipPtr suonoBottone;
    Handle<ParticleSystem> particelleEsplosione;
    Handle<Object> centroEsplosione;

    std::vector<Handle<Body>> mattoni;
    Handle<Object> gruppoIncavi;
    /// The three slots of an even row, then the two of an odd one.
    std::array<Handle<Object>, 5> incavi;
    Handle<Camera> telecamera;
    /// Where mortar and trowel come from.
    Handle<Object> posizioneSpawnMalta;
    Handle<Object> cazzuola;
    Handle<PoolSystem> poolMalta;
    Clips suoniMattone;
    Clips suoniMalta;
    Clips suoniCazzuola;
    /// The wall's base.
    std::vector<Handle<Collider>> colliderMuretto;

    int rigaCorrente = 0;
    /// How many bricks of that row are cemented.
    int incaviPosizionati = 0;
    bool isMettendoMalta = false;
    /// Whether the remote's button may be pressed.
    bool canTap = false;

    // For the touches of every brick.
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    void PrendiMattone(Mattone& mattone);
    void LasciaMattone(Mattone& mattone);
    void MettiMalta();
    void EntraTelecomando();
    void OnPressTelecomando();
    void OnReleaseTelecomando();

private:
    void OnStart() override;

    float BaseRiga(int riga) const { return offsetAltezzaMattoni + altezzaRigaMattoni * riga; }
    void InizializzaIncavi(int riga);
    /// Whether the touch is one that holds `mattonePreso`.
    bool TieneIlMattone(const Tocco& tocco) const;
    void IncavoCompletato(Mattone& mattone, Object& incavo);
    void SgombraMuro(Vec3 incavo);
    Routine StendiMalta();
    Routine Esplodi();

    Handle<Mattone> mattonePreso;
    /// The slot under the finger.
    Handle<Object> incavoSelezionato;
    int incaviDaPosizionare = 0;
    Vec3 posizioneInizialeIncavi;
    bool isBottonePremuto = false;
};

}  // namespace Toys::Mattoni
