/*
 * Turns touches into wipes on a fogged pane, and a slider value from 0 to 1 into the warmth of the
 * scene. A press takes a wiper from the pool and hands it the touch; from then on the wiper runs
 * itself, following the finger frame by frame and switching its own object off once the touch
 * ends. The controller's `Inizializza` gives the window's material the mask, and
 * `CambiaTemperatura` keeps fog, vapour, number and sound in step.
 */
#include "Scripts/toys/surface/finestraappannata/ControllerVetro.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/shell/Controller.h"

namespace Toys::FinestraAppannata {
namespace {

/// Screen widths a second at which the rub is at its loudest.
constexpr float velocitaPiena = 1.5f;

}  // namespace

void ToccoPulizia::Inizializza(Tocco& nuovo) {
    tocco = nuovo.Ptr();
    velocita = 0;
    IniziaTratto(*trail);
}

void ToccoPulizia::Cancella() {
    tocco.reset();
    FinisciTratto(*trail);
    strofinio->volume = 0;
    Owner().SetActive(false);
}

void ToccoPulizia::OnFrame() {
    // A cancelled touch never lifts, so its end is asked of `IsFinito`.
    if (!tocco || tocco->IsFinito()) {
        Cancella();
        return;
    }
    Owner().SetPosition(tocco->posizioneWorld);
    // A frame with no time in it would divide by zero below, so dt is held to at least 0.0001 s.
    const float dt = std::max(Time::Delta(), 1e-4f);
    const float voluta = tocco->isOnGameObject
                             ? glm::length(Vec2(tocco->deltaPosizioneScreen)) / dt
                             : 0.0f;
    // Smooths jerky touch steps: at 60 frames a second the speed closes 0.2 of its gap in a frame,
    // and the cap at 1 stops a long frame from overshooting.
    velocita = Lerp(velocita, voluta, std::min(dt * 12, 1.0f));
    const float forza = std::min(velocita / velocitaPiena, 1.0f);
    // The root lifts slow rubs: a quarter of full speed already gives 0.9 * 0.5 = 0.45.
    strofinio->volume = 0.9f * std::sqrt(forza);
    strofinio->pitch = 0.85f + 0.3f * forza;
}

void ControllerVetro::OnStart() {
    if (Shell::Controller::IsCreato()) {
        const int seme = Shell::Controller::Instance()->seedRandom;
        SeedRandom(static_cast<uint64_t>(seme));
        panoramaCorrente = seme % std::ssize(listaPanorami);
    }
    MostraPanorama();
}

void ControllerVetro::Inizializza(const RenderTexturePtr& splatmap) {
    materialeFinestra->Set("_Splatmap", splatmap);
    materialeRitornaSporco->Set("_VelocitaRitorno", 0.0f);
    superficie->passaggioIdempotente = true;
}

void ControllerVetro::OnPress(Tocco& tocco) {
    const Handle<Object> panno = poolTocchiPulizia->Instantiate(tocco.posizioneWorld);
    if (panno) panno->Get<ToccoPulizia>()->Inizializza(tocco);
}

void ControllerVetro::CambiaTemperatura(float t) {
    materialeRitornaSporco->Set("_VelocitaRitorno", t * 0.03f);
    // With no return the pass only keeps the marks, and a cool window at rest costs nothing.
    superficie->passaggioIdempotente = t == 0;
    vapore->ratePerSecond = t * 30;
    if (t == 0) vapore->Stop();
    else if (!vapore->IsPlaying()) vapore->Play();
    const int nuovi = static_cast<int>(t * 20 + 15);
    // Compared before `gradi` is overwritten, so slider moves within one degree stay silent. The
    // cast truncates: t = 0.99 gives 34.8 and shows 34.
    if (nuovi != gradi) Play(suoniGradi, 0.9f + 0.02f * (nuovi - 15), 0.03f, 0.35f);
    gradi = nuovi;
    scrittaGradi->text = std::to_string(gradi) + "°";
    suonoBollore->volume = t;
}

void ControllerVetro::ProssimoPanorama() {
    panoramaCorrente = (panoramaCorrente + 1) % std::ssize(listaPanorami);
    MostraPanorama();
    Play(suoniPanorama, 1, 0.05f, 0.5f);
}

void ControllerVetro::MostraPanorama() {
    materialeFinestra->Set("_TexturePulita", listaPanorami[panoramaCorrente]);
}

void ControllerVetro::OnMuovi(Vec3 accelerazione) {
    const Vec3 angoli{accelerazione.z * potenzaTilt, accelerazione.x * potenzaTilt, 0};
    // A still device reports the same tilt every frame, and a camera that moves draws everything
    // again.
    if (glm::all(glm::lessThan(glm::abs(angoli - angoliTelecamera), Vec3(0.01f)))) return;
    // These are the last angles applied, not the last reported, so a slow drift adds up until it
    // passes 0.01 degrees.
    angoliTelecamera = angoli;
    telecamera->SetLocalEuler(angoli);
}

int ControllerVetro::WipeAttivi() const {
    return static_cast<int>(std::ranges::count_if(
        poolTocchiPulizia->oggettiPool, [](const Handle<Object>& panno) { return panno->IsActive(); }));
}

}  // namespace Toys::FinestraAppannata
