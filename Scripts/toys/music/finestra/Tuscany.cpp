/*
 * Turns a drag on a clock's hour hand into a time of day between 0 and 1 and puts that time on the
 * scene. The clock handlers turn the hand, change `oraDelGiorno` and set targets for the gear
 * sound. `OnFrame` eases the sound towards those targets, ticks the other two hands on their own
 * timers, and calls `Aggiorna` when the time differs from the one last shown. Code that changes
 * the time therefore only has to write `oraDelGiorno`. The curtain at the end shares no state with
 * the clock.
 */
#include "Scripts/toys/music/finestra/Tuscany.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Colori.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Finestra {
namespace {

/// A tick of the clock's hands.
constexpr float passoLancetta = 6;
// Seconds between ticks. Sixty ticks of 6 degrees at 1.2 s take the second hand round in 72 s,
// which is the minute hand's interval.
constexpr float secondo = 1.2f, minuto = 72;

float Lerp01(float da, float a, float t) {
    return Mix(da, a, Clamp01(t));
}

}  // namespace

void ControllerTuscany::OnStart() {
    suonoIngranaggio->Play();
    // Read before `Aggiorna` overwrites the material, so that each update scales the original
    // colour and not its own last result.
    coloreStelle = stelle->materials.front()->GetColor();
    randomNuvole = Random().Range(0.0f, 1.0f);
    // The alpha is kept apart as the stars' top brightness, and `Aggiorna` rebuilds the colour
    // with alpha 1 so that it counts once. With 0.8 here and a darkness of 0.5, the factor is 0.4.
    emissioneStelleMassima = stelle->materials.front()->GetColor().a;
    const Vec3 asse = -lancettaOre->Forward();
    for (const auto& lancetta : {lancettaMinuti, lancettaSecondi})
        lancetta->Rotate(
            AngleAxis(-passoLancetta * static_cast<float>(Random().Range(1, 58)), asse));
    oraDelGiorno = Random().Range(0.0f, 1.0f) < 0.5f ? 0 : 0.5f;
}

void ControllerTuscany::OnFrame() {
    const float dt = Time::Delta();
    // At 1/60 s and a speed of 10 this closes a sixth of the gap each frame. The clamp stops a
    // frame longer than 0.1 s from overshooting.
    const float passo = Clamp01(dt * velocitaLerpSuonoIngranaggio);
    suonoIngranaggio->volume = Mix(suonoIngranaggio->volume, ingranaggioVolumeDesiderato, passo);
    suonoIngranaggio->pitch = Mix(suonoIngranaggio->pitch, ingranaggioPitchDesiderato, passo);

    timerSecondi += dt;
    timerMinuti += dt;
    if (timerSecondi >= secondo) {
        Ticchetta(*lancettaSecondi);
        // Keeps the excess, so 1.21 leaves 0.01 and late frames do not make the clock drift.
        timerSecondi = std::fmod(timerSecondi, secondo);
    }
    if (timerMinuti >= minuto) {
        Ticchetta(*lancettaMinuti);
        timerMinuti = std::fmod(timerMinuti, minuto);
    }
    // `oraMostrata` starts at -1, outside the day, so the first frame draws the view whatever the
    // time.
    if (oraDelGiorno != oraMostrata) Aggiorna();
}

void ControllerTuscany::Ticchetta(Object& lancetta) {
    AudioManagerExtensionMethod::Play(suonoTicchettio, 1, 0, 0.06f);
    lancetta.Rotate(AngleAxis(-passoLancetta, -lancettaOre->Forward()));
}

void ControllerTuscany::Aggiorna() {
    const float t = oraDelGiorno;
    oraMostrata = t;
    const Vec3 basso = posizioneSoleBassoSinistra->Position();
    const Vec3 alto = posizioneSoleAltoDestra->Position();

    sole->SetPosition({Lerp01(basso.x, alto.x, t),
                       Lerp01(basso.y, alto.y, curvaMovimentoSole.Evaluate(t)),
                       sole->Position().z});
    // The moon runs half a day apart from the sun: at 0.75 it is a quarter of the way across, and
    // just after 0.5 it starts again from the left.
    luna->SetPosition({Lerp01(basso.x, alto.x, t > 0.5f ? t - 0.5f : t + 0.5f),
                       Lerp01(basso.y, alto.y, curvaMovimentoSole.Evaluate(t + 0.5f)),
                       luna->Position().z});

    SetColore(*materialeCielo, gradienteCieloBasso.Evaluate(t));
    SetColore(*materialeCieloAlto, gradienteCieloAlto.Evaluate(t));
    for (const MaterialPtr& materiale : listaMateriali)
        SetColore(*materiale, coloreMateriali.Evaluate(t));

    const float scuro = curvaBuio.Evaluate(t);
    const auto Alfa = [](Renderer& renderer, float alfa) {
        const MaterialPtr& materiale = renderer.materials.front();
        materiale->SetColor(materiale->GetColor().WithAlpha(alfa));
    };
    Alfa(*buio, scuro);
    // Added light: the stars fade by their colour as well.
    stelle->materials.front()->SetColor(Color(coloreStelle.r, coloreStelle.g, coloreStelle.b, 1) *
                                        Clamp01(emissioneStelleMassima * scuro));

    const Vec3 partenza = posizionePartenzaNuvola->Position();
    const Vec3 arrivo = posizioneArrivoNuvola->Position();
    nuvola->SetPosition(Mix(partenza, arrivo, Clamp01(t)));
    // The small cloud has its own phase: an offset of 0.7 at time 0.5 gives 1.2, which wraps to
    // 0.2. Its path runs one unit further out at both ends and half a unit lower.
    nuvolaPiccola->SetPosition(Mix(partenza + Vec3(-100, -50, 0) * 0.01f,
                                   arrivo + Vec3(100, -50, 0) * 0.01f,
                                   Clamp01(Modulo(randomNuvole + t, 1))));

    suonoNotte->volume = curvaSuonoNotte.Evaluate(t) * volumeAudioSottofondo;
    suonoGiorno->volume = curvaSuonoGiorno.Evaluate(t) * volumeAudioSottofondo;
}

// Drops the part of the vector along the dial's normal, so only the direction within the dial
// counts. Too near the centre there is no usable direction, and the previous one is returned,
// which makes a turn of zero.
Vec3 ControllerTuscany::Direzione(const Tocco& tocco) const {
    const Vec3 normale = pernoOrologio->Forward();
    Vec3 verso = tocco.posizioneWorld - pernoOrologio->Position();
    verso -= normale * Dot(verso, normale);
    const float lunghezza = Length(verso);
    return lunghezza > 1e-5f ? verso / lunghezza : vettoreAngoloOrologioOld;
}

void ControllerTuscany::OnPressOrologio(Tocco& tocco) {
    // Both vectors start at the touch, so taking the hand anywhere on the dial does not make it
    // jump.
    vettoreAngoloOrologio = vettoreAngoloOrologioOld = Direzione(tocco);
    isSpostandoOra = true;
}

void ControllerTuscany::OnKeepOrologio(Tocco& tocco) {
    if (!isSpostandoOra || !tocco.oggettoPremuto) return;
    vettoreAngoloOrologio = Direzione(tocco);
    // Movement beyond the limit is dropped, not saved up, because the old direction becomes the
    // finger's current one below. A 30 degree move in one frame turns the hand by 3.
    const float angolo = Clamp(
        SignedAngle(vettoreAngoloOrologio, vettoreAngoloOrologioOld, pernoOrologio->Forward()),
        -rotazioneMassimaAngolo, rotazioneMassimaAngolo);
    lancettaOre->Rotate(AngleAxis(angolo, -lancettaOre->Forward()));
    rotazioneAccumulata += angolo;
    // Clockwise angles are negative here, so they add time. At 1/720 per degree, a full turn is
    // half a day.
    oraDelGiorno -= angolo * modificatoreTempoOrologio;
    if (oraDelGiorno >= 1) oraDelGiorno = std::fmod(oraDelGiorno, 1.0f);
    // Going back past the start lands on 1, the same sunrise, and not on 1 minus the excess.
    if (oraDelGiorno < 0) oraDelGiorno = 1;
    // A turn of 3 degrees gives a volume of 0.15 and, below, a pitch of 1.018.
    ingranaggioVolumeDesiderato = Remappa(std::abs(angolo), 0, 20, 0, 1);
    ingranaggioPitchDesiderato = Remappa(std::abs(angolo), 0, 20, 1, 1.12f);
    vettoreAngoloOrologioOld = vettoreAngoloOrologio;
}

void ControllerTuscany::OnReleaseOrologio(Tocco&) {
    isSpostandoOra = false;
    // Only the targets change; `OnFrame` fades the sound out.
    ingranaggioVolumeDesiderato = 0;
    ingranaggioPitchDesiderato = 1;
}

void ControllerTuscany::OnPressIPod(Tocco&) {
    AudioManagerExtensionMethod::Play(suonoPulsanteIPod, 1, 0.05f, 1);
    // A quick second press would otherwise leave the earlier tweens running against the new ones.
    MirvoTween::Cancella(iPod);
    MirvoTween::Cancella(schermoIPod->Owner());
    if (isSuonando) {
        scalaIPod->isPlaying = false;
        MirvoTween::Scala(iPod, 1, 1);
        scalaIPod->percentualeProgresso = 0;
        audioIPod->mute = true;
        isSuonando = false;
        MirvoTween::Alpha(Handle<Component>(schermoIPod), 0, 1);
    } else {
        scalaIPod->isPlaying = true;
        audioIPod->mute = false;
        isSuonando = true;
        MirvoTween::Alpha(Handle<Component>(schermoIPod), 0.7f, 0.2f);
    }
}

void ControllerTuscany::OnPressTazza() {
    if (MirvoTween::IsTweening(tazza)) return;
    MirvoTween::Punch(tazza, 1.1f, 1, 0.15f);
    AudioManagerExtensionMethod::Play(suoniSipping, 1, 0, 0.5f);
}

void TendaTuscany::OnKeep(Tocco& tocco) {
    if (!tocco.oggettoPremuto) return;
    const float movimento = tocco.deltaPosizioneScreen.x;
    const float a = limiteEsterno->Position().x, b = limiteInterno->Position().x;
    Vec3 posizione = Owner().Position();
    // Ordering the limits lets the same code serve curtains whose outer limit is on the left or on
    // the right.
    posizione.x =
        Clamp(posizione.x + movimento * modificatoreMovimento, std::min(a, b), std::max(a, b));
    Owner().SetPosition(posizione);
    if (std::abs(movimento) > sogliaRumore)
        AudioManagerExtensionMethod::Play(suonoFruscio, 1, 0.1f, 0.3f, 0, true);
}

}  // namespace Toys::Finestra
