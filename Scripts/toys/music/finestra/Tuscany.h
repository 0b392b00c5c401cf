#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/math/Curve.h"
#include "Engine/render/Material.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/scene/Component.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/Scala.h"

namespace Toys::Finestra {

using namespace MirvoFramework;

/// A window over the hills, with a clock whose hour hand sets the time of day: the sun and the
/// moon, the sky, the stars, the clouds, the light on the land and the sounds outside all follow
/// it. Left alone, only the second and the minute hands move.
class ControllerTuscany : public Component {
public:
    /// 0 and 1 are both sunrise; 0.5 is sunset.
    float oraDelGiorno = 0;
    /// The largest turn of the hour hand in one frame, in degrees.
    float rotazioneMassimaAngolo = 3;
    /// Time of day per degree of the hour hand.
    float modificatoreTempoOrologio = 1.0f / 720;
    Handle<Object> sole, luna;
    /// The sun's height over the day, 0 low and 1 high.
    Curve curvaMovimentoSole;
    Handle<Object> posizioneSoleBassoSinistra, posizioneSoleAltoDestra;
    Gradient gradienteCieloBasso, gradienteCieloAlto;
    /// The sky is one colour below and another above it, fading from the first to the second.
    MaterialPtr materialeCielo, materialeCieloAlto;
    /// Dots that show as the dark comes; their material's alpha is their brightness.
    Handle<MeshRenderer> stelle;
    Handle<SoundSource> suonoNotte, suonoGiorno;
    Curve curvaSuonoNotte, curvaSuonoGiorno;
    float volumeAudioSottofondo = 0.5f;
    Handle<Object> nuvola, nuvolaPiccola;
    Handle<Object> posizionePartenzaNuvola, posizioneArrivoNuvola;
    Curve curvaBuio;
    /// Its material's alpha is the darkness.
    Handle<MeshRenderer> buio;
    /// The light on `listaMateriali` over the day.
    Gradient coloreMateriali;
    std::vector<MaterialPtr> listaMateriali;
    Handle<Object> lancettaOre, lancettaMinuti, lancettaSecondi;
    /// The dial's centre; its forward axis is the dial's normal.
    Handle<Object> pernoOrologio;
    Handle<SoundSource> suonoIngranaggio;
    Clips suonoTicchettio;
    float velocitaLerpSuonoIngranaggio = 10;
    Handle<Object> iPod;
    Handle<Scala> scalaIPod;
    Handle<MeshRenderer> schermoIPod;
    Handle<SoundSource> audioIPod;
    Clips suonoPulsanteIPod;
    Handle<Object> tazza;
    Clips suoniSipping;

    float rotazioneAccumulata = 0;
    float ingranaggioVolumeDesiderato = 0;
    float ingranaggioPitchDesiderato = 1;
    bool isSuonando = false;
    float emissioneStelleMassima = 1;
    float randomNuvole = 0;
    float timerSecondi = 0;
    float timerMinuti = 0;
    bool isSpostandoOra = false;

    void OnPressOrologio(Tocco& tocco);
    /// Only the finger that pressed the clock turns its hand.
    void OnKeepOrologio(Tocco& tocco);
    void OnReleaseOrologio(Tocco& tocco);
    void OnPressIPod(Tocco& tocco);
    void OnReleaseIPod(Tocco&) {}
    void OnPressTazza();
    /// Puts the time of day on the view.
    void Aggiorna();

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 Direzione(const Tocco& tocco) const;
    void Ticchetta(Object& lancetta);

    Vec3 vettoreAngoloOrologio{0, 1, 0};
    Vec3 vettoreAngoloOrologioOld{0, 1, 0};
    /// The time last put on the view: the land is left as it is while the time stands.
    float oraMostrata = -1;
    Color coloreStelle;
};

/// A curtain that slides sideways under the finger that took it, between two limits.
class TendaTuscany : public Component {
public:
    /// World x per unit of the finger's movement across the screen.
    float modificatoreMovimento = 1;
    Handle<Object> limiteEsterno, limiteInterno;
    /// Movement across the screen in one frame above which it rustles.
    float sogliaRumore = 0.01f;
    Clips suonoFruscio;

    void OnKeep(Tocco& tocco);
};

}  // namespace Toys::Finestra
