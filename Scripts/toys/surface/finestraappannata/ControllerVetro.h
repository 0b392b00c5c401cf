#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::FinestraAppannata {

/// One finger's wipe: a stroke that follows the finger over the glass while it is down.
class ToccoPulizia : public Component {
public:
    Handle<TrailRenderer> trail;
    /// The rub of the finger on wet glass, loud as the finger is quick.
    Handle<SoundSource> strofinio;
    /// The finger followed, or none.
    ToccoPtr tocco;

    void Inizializza(Tocco& nuovo);
    /// Forgets the finger, and goes back to the pool.
    void Cancella();

private:
    void OnFrame() override;

    float velocita = 0;
};

/// A fogged pane before a view: every finger wipes it clear, and the warmer the room, the faster
/// the fog comes back.
class ControllerVetro : public Component {
public:
    /// Turned a little by the tilt.
    Handle<Object> telecamera;
    /// Degrees of turn for each g of acceleration.
    float potenzaTilt = 1;
    Handle<PoolSystem> poolTocchiPulizia;
    /// The mask's own pass, which lets the fog back in.
    MaterialPtr materialeRitornaSporco;
    /// The mask, which is drawn again only for new wipes while the room is cool.
    Handle<CameraDrawTexture> superficie;
    Handle<ParticleSystem> vapore;
    Handle<UiText> scrittaGradi;
    std::vector<TexturePtr> listaPanorami;
    Handle<SoundSource> suonoBollore;
    MaterialPtr materialeFinestra;
    Clips suoniPanorama;
    /// A soft click for each degree that the slider passes.
    Clips suoniGradi;

    int panoramaCorrente = 0;
    int gradi = 15;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    /// 0 is 15 degrees, 1 is 35.
    void CambiaTemperatura(float t);
    void ProssimoPanorama();
    void OnMuovi(Vec3 accelerazione);

    int WipeAttivi() const;

private:
    void OnStart() override;
    void MostraPanorama();

    Vec3 angoliTelecamera;
};

}  // namespace Toys::FinestraAppannata
