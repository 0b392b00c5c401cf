#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::SpazzaNeve {

/// Drives a snow blower to the held finger across a snowed-in yard, clearing its way, and lets it
/// snow again once most of the yard is clear.
class ControllerSnowBlower : public Component {
public:
    /// The layers that the snow is drawn as, and the top one's height in world units.
    int stratiNeve = 5;
    float altezzaNeve = 0;
    /// Units a second, free and while clearing; and the share of a turn that it makes in a second.
    float velocitaSnowBlowerMassimo = 0;
    float velocitaSnowBlowerRallentato = 0;
    float velocitaRotazioneSnowBlower = 0;
    /// Seconds between two measures of the mask, and of slow driving after one that found snow.
    float sogliaCalcoloPercentuale = 0.2f;
    float sogliaNevePresa = 0.2f;
    /// Where the blower may drive.
    Box area;
    Handle<CameraDrawTexture> scriptDisegno;
    /// The snow and the shadow that it casts on the ground; both are given the mask.
    MaterialPtr materialeNeve, materialeOmbraNeve;
    Handle<ParticleSystem> particelleNeve;
    Handle<Object> posizioneSnowBlower;
    /// Holds the layers made from `stratoNeve`, which is itself the top one.
    Handle<Object> containerNeve;
    Handle<Object> stratoNeve;
    Handle<Object> snowBlower;
    /// Rides under the blower's scoop, and clears while it is active.
    Handle<Object> pennello;
    Handle<ParticleSystem> particelleSbuffo;
    Clips suoniNeve;
    /// Paints the yard's rim, for the first frames after each clear.
    Handle<Object> contorno;
    Handle<Transizione> bottoneInneva;
    ClipPtr suonoNeveCade;
    /// Corners of the whole yard and of an inner rectangle, whose share of the yard is how much
    /// must be cleared, less a little, before it may snow again.
    Handle<Object> areaTotale_VerticeAltoSinistra, areaTotale_VerticeBassoDestra;
    Handle<Object> areaParziale_VerticeAltoSinistra, areaParziale_VerticeBassoDestra;
    /// The engine's note, which labours as the blower bites.
    Handle<SoundSource> motore;

    float percentuale = 0, oldPercentuale = 0;
    float velocitaSnowBlower = 0;
    bool canTap = false;
    bool premuto = false;
    bool isInnevando = false;
    float sogliaAreaCompletata = 1;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void Inneva();
    void ImpostaStrati(int strati);

private:
    void OnStart() override;
    void OnFrame() override;

    void GeneraNeve();
    Routine Avvio();
    Routine Contorno();
    Routine NevicataCoroutine();
    void Misura();
    void SuonaMotore();

    float timerCalcoloPercentuale = 0;
    float timerNevePresa = 0;
    /// The finger that drives; another is not followed.
    ToccoPtr dito;
};

}  // namespace Toys::SpazzaNeve
