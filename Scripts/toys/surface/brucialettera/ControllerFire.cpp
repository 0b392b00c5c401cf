/*
 * Moves the flame with the touch, lets it burn the paper through brushes that paint into a mask,
 * and swaps the letter once the mask is nearly full. A press places the flame and lights it a
 * frame later; a release puts it out. Meanwhile a timer looks at the mask every so often and may
 * start the reset routine, which closes the toy to touch until the next sheet lies in place. Lit
 * or unlit is not kept in a field of its own: it is read from the halo, which SetFuoco switches
 * together with the brushes and the emission rates.
 */
#include "Scripts/toys/surface/brucialettera/ControllerFire.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"

namespace Toys::BruciaLettera {

void ControllerFire::OnStart() {
    // The remainder keeps the index within the list, which must not be empty: with four letters, a
    // seed of 6 opens letter 2. Without a shell the number set beforehand stays.
    if (Shell::Controller::IsCreato())
        numeroLettera = Shell::Controller::Instance()->seedRandom % std::ssize(spriteLettere);
    ApplicaLettera();
    // The rates must be stored before SetFuoco(false) below, which zeroes them; read afterwards,
    // they would be 0 and no later flame would emit anything.
    emissioneParticelleIniziale = particelle->ratePerSecond;
    emissioneParticelleInizialeFiammella = particelleFiammella->ratePerSecond;
    emissioneParticelleInizialeFumo = particelleFumo->ratePerDistance;
    SetFuoco(false);
    Run(PreparaFuoco());
}

// The driver makes its ways of drawing the particles only when it first has some to draw, and in
// the first flame they would hold that frame up. So each fire draws one clear particle while the
// loader fades, after the frames that the opening is timed by.
Routine ControllerFire::PreparaFuoco() {
    constexpr int dopoIlCaricamento = 2, disegnati = 3;
    for (int i = 0; i < dopoIlCaricamento; ++i) co_await NextFrame();
    std::vector<Handle<ParticleSystem>> sistemi{particelle, particelleFiammella, particelleFumo};
    sistemi.insert(sistemi.end(), altreParticelle.begin(), altreParticelle.end());
    for (const Handle<ParticleSystem>& sistema : sistemi) {
        // The exchange returns the system's own colour, which is put back as soon as the clear
        // particle is out, so later flames keep their tint.
        const Color colore = std::exchange(sistema->startColor, Color(0, 0, 0, 0));
        sistema->Emit(1);
        sistema->startColor = colore;
    }
    for (int i = 0; i < disegnati; ++i) co_await NextFrame();
    for (const Handle<ParticleSystem>& sistema : sistemi) sistema->Clear();
}

void ControllerFire::Inizializza(const RenderTexturePtr& splatmap) {
    for (const MaterialPtr& materiale : {materialeCarta, materialeOmbraCarta, materialeFuoco})
        materiale->Set("_Splatmap", splatmap);
}

void ControllerFire::ApplicaLettera() {
    maschera->sprite = spriteMaschere[numeroLettera];
    // The shadow takes the same picture as the paper, so both change together with the letter.
    for (const MaterialPtr& materiale : {materialeCarta, materialeOmbraCarta}) {
        materiale->Set("_Diffuse", spriteLettere[numeroLettera])
            .Set("_TilingOffset", tilingOffset[numeroLettera]);
    }
}

void ControllerFire::OnPress(Tocco& tocco) {
    fiamma->SetPosition(tocco.posizioneWorld);
    trailBruciacchiato->Clear();
    Play(suoniAccensione, 1, 0.1f, 0.7f);
    // A frame later, so that nothing streaks from where the flame last was.
    accensione = After(NextFrame(), [this] { Accendi(); });
}

void ControllerFire::OnKeep(Tocco& tocco) {
    // Without an oggettoPremuto the flame stays, still burning, at the last place it had.
    if (tocco.oggettoPremuto) fiamma->SetPosition(tocco.posizioneWorld);
}

void ControllerFire::OnDrag(Tocco&) {
    VibrationManager::Instance()->VibraLight(true, 150);
}

void ControllerFire::OnRelease(Tocco&) {
    Spegni();
}

void ControllerFire::Accendi() {
    SetFuoco(true);
    for (const auto& sistema : {particelle, particelleFiammella, particelleFumo}) {
        if (!sistema->IsPlaying()) sistema->Play();
    }
}

void ControllerFire::Spegni() {
    // A touch may end before its flame has caught.
    accensione.Stop();
    // Asked before SetFuoco turns the halo off, or the answer would be no each time. A touch that
    // never lit, or a second call, makes no sound.
    if (IsAccesa()) Play(suoniSpegnimento, 1, 0.1f, 0.3f);
    SetFuoco(false);
}

void ControllerFire::SetFuoco(bool acceso) {
    trailBruciacchiato->emitting = acceso;
    halo->SetEnabled(acceso);
    spriteDisegnaFuoco->SetEnabled(acceso);
    // A rate of zero stops new particles but leaves those in the air to live out their time, so
    // the fire dies down rather than vanishing.
    particelle->ratePerSecond = acceso ? emissioneParticelleIniziale : 0;
    particelleFiammella->ratePerSecond = acceso ? emissioneParticelleInizialeFiammella : 0;
    particelleFumo->ratePerDistance = acceso ? emissioneParticelleInizialeFumo : 0;
}

void ControllerFire::OnFrame() {
    timerBruciato += Time::Delta();
    if (timerBruciato < sogliaControlloBruciato) return;
    ControllaBruciato();
    // Starts again from zero, so whatever the last frame ran over the interval is dropped.
    timerBruciato = 0;
}

void ControllerFire::ControllaBruciato() {
    if (scriptCheDisegna->PercentualeNero() < sogliaBruciato) return;
    Log::Info("Bruciato");
    particelle->Clear();
    // The mask stays full for the first 1.3 s or so of a reset, and a short interval would find it
    // burnt again. The flag keeps a second routine from skipping a letter.
    if (!isResetting) Run(ResetCoroutine());
}

void ControllerFire::PercentualeNero() {
    Log::Info("{}", scriptCheDisegna->PercentualeNero());
}

Routine ControllerFire::ResetCoroutine() {
    constexpr float zFuori = 40;
    constexpr float durata = 0.3f;

    // Set before the first wait, so that a check in a later frame already sees it.
    isResetting = true;
    touchable->CancellaTuttiTocchi();
    // A cancelled touch has no release, and its flame would burn the next sheet.
    Spegni();
    touchable->Owner().SetActive(false);
    Play(suoniBruciato, 1, 0, 0.6f);
    co_await RealSeconds(1);

    Play(suoniFoglio, 1.15f, 0.05f, 0.4f);
    MirvoTween::MuoviZ(carta, zFuori, durata).SetCurva(CurvaAnimazione::Esponenziale());
    co_await RealSeconds(durata + 0.01f);

    // Changed while the sheet is 40 units away. After the last letter comes the first: with four,
    // (3 + 1) % 4 is 0.
    numeroLettera = (numeroLettera + 1) % std::ssize(spriteLettere);
    ApplicaLettera();
    co_await NextFrame();

    CancellaTela();
    Play(suoniFoglio, 1, 0.05f, 0.8f);
    // The old sheet left towards +z; the new one comes in from -40 and ends at 0.
    MirvoTween::MuoviZ(carta, 0, durata).SetFrom(-zFuori).SetCurva(CurvaAnimazione::Logaritmica());
    co_await RealSeconds(durata);

    touchable->Owner().SetActive(true);
    isResetting = false;
}

}  // namespace Toys::BruciaLettera
