/*
 * Runs a throw of the skimming stone from the swipe through its hops to the sinking, and keeps the
 * buoy and the score. `OnSwipe` starts `Lancia`, a coroutine that holds `isLanciando` until the
 * stone is ready again. The buoy has its own cycle: a hit hides it, `PosizionaBoa` puts it
 * elsewhere, and its collider is off until it has appeared. The throw waits in real seconds and
 * its tweens ignore the time scale, so the two keep step when game time slows or stops.
 */
#include "Scripts/toys/physics/skimming/ControllerStoneSkimming.h"

#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Rotazione.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Skimming {

using Shell::Controller;

namespace {
constexpr float potenzaMinima = 0.1f;
constexpr float potenzaMassima = 0.6f;
}  // namespace

int ControllerStoneSkimming::NumeroSalti(float potenza) {
    potenza = Clamp(potenza, potenzaMinima, potenzaMassima);
    if (potenza < 0.2f) return 1;
    if (potenza < 0.3f) return 2;
    if (potenza < 0.5f) return 3;
    return 4;
}

float ControllerStoneSkimming::Portata(float potenza) {
    // The range starts at 0 and not at `potenzaMinima`, so the weakest throw, 0.1, gets 0.2 + 19.8
    // / 6 = 3.5 and the strongest gets 20.
    return Remappa(Clamp(potenza, potenzaMinima, potenzaMassima), 0, potenzaMassima, 0.2f, 20);
}

Routine ControllerStoneSkimming::Inizia() {
    SetColliderBoaAttivo(false);
    co_await RealSeconds(1);
    Run(PosizionaBoa());
}

Routine ControllerStoneSkimming::PosizionaBoa() {
    co_await NextFrame();
    boa->SetPosition({Random().Range(-xMassimaBoa, xMassimaBoa), 0, zBoa});
    Appari(boa, [this] { SetColliderBoaAttivo(true); });
}

void ControllerStoneSkimming::OnSwipe(Tocco& tocco) {
    // Only swipes away from the player count. As z is then above zero, the direction can't be a
    // zero vector when `Lancia` normalises it.
    if (tocco.direzioneSwipeWorld.z <= 0 || isLanciando) return;
    Run(Lancia(tocco.direzioneSwipeWorld, Length(tocco.deltaPosizioneWorldSmooth)));
}

Routine ControllerStoneSkimming::Lancia(Vec3 direzione, float potenza) {
    // Set before the first wait, so a swipe that comes during the throw finds it and is turned
    // away.
    isLanciando = true;
    potenza = Clamp(potenza, potenzaMinima, potenzaMassima);
    const int salti = NumeroSalti(potenza);

    Play(suonoLancio);
    Object& sasso = *sassoDaLanciare;
    sasso.Get<Rotazione>()->isPlaying = false;
    MirvoTween::RuotaY(sasso, 220, 1.3f).SetAdditivo().SetIgnoreTimeScale();

    // Only four hops use the whole reach. A power of 0.25 reaches 8.45, but its two hops cover 0.4
    // + 0.3 of that, about 5.9.
    const float portata = Portata(potenza);
    const Vec3 verso = Normalized(direzione);
    std::vector<CurvaBezier> curve;
    Vec3 partenza = sasso.Position();
    for (int i = 0; i < salti; ++i) {
        const float frazione = frazioniSalti[i];
        const Vec3 alzata(0, modificatoreAltezzaManiglie * frazione, 0);
        // Each hop starts where the last one ended and lands a little lower. The drops of 0, 0.05,
        // 0.1 and 0.15 add up to 0.3 over four hops.
        const Vec3 arrivo = partenza + verso * (portata * frazione) + Vec3(0, -0.05f * i, 0);
        curve.emplace_back(partenza, partenza + alzata, arrivo + alzata, arrivo);
        partenza = arrivo;
    }

    for (int i = 0; i < salti; ++i) {
        MirvoTween::Muovi(sasso, curve[i], velocitaSalti).SetIgnoreTimeScale();
        // The first hop leaves the hand and has the throw sound already, so bounces start with the
        // second.
        if (i > 0) Play(suoniRimbalzo, 1, 0, 1);
        if (Controller::IsCreato()) VibrationManager::Instance()->VibraMedium(true, 0);
        // As long as the hop's tween, so the splash comes at the landing point.
        co_await RealSeconds(velocitaSalti);
        Schizzo(i);
    }

    scriptSasso->MettiMaterialTransparent();
    Play(suonoFondo, 1, 0.1f, 0.5f);
    // The last hop's movement is removed first, or it could still pull the stone while the sinking
    // tween lowers it.
    MirvoTween::Cancella(sasso, Tween::TipoTween::Muovi);
    MirvoTween::MuoviY(sasso, -5, tempoCadutaSasso).SetIgnoreTimeScale();
    MirvoTween::RuotaX(sasso, -90, tempoCadutaSasso).SetIgnoreTimeScale();
    co_await RealSeconds(0.2f * tempoCadutaSasso);

    // The sinking is cut short after a fifth of its time, and the spin of 1.3 s may be running
    // too. Everything has to stop before the rotation is reset, or a tween would turn the stone
    // again.
    MirvoTween::Cancella(sasso);
    scriptSasso->MettiMaterialOpaque();
    sasso.SetRotation({});
    Appari(sasso);
    sasso.Get<Rotazione>()->isPlaying = true;
    co_await RealSeconds(0.5f);
    isLanciando = false;
}

void ControllerStoneSkimming::Schizzo(int salto) {
    // Only x and z come from the stone. The heights are fixed, so splash and ripple stay at the
    // surface though later hops land lower.
    const Vec3 dove = sassoDaLanciare->Position();
    schizzi[salto]->PlayAt({dove.x, 0.1f, dove.z});
    poolOnde->Istanzia({dove.x, 0.02f, dove.z}, Vec3(90, 0, 0));
}

void ControllerStoneSkimming::BandierinaColpita() {
    // First of all, so the stone can't score again while the buoy is fading away. It comes back on
    // only at the end of `PosizionaBoa`.
    SetColliderBoaAttivo(false);
    Play(suonoBandierinaColpita, 1, 0, 0.5f);
    Log::Info("Colpita");
    Scompari(boa, [this] { Run(PosizionaBoa()); });
    scrittaPunteggio->text = std::to_string(++punteggio);
    MirvoTween::Punch(scrittaPunteggio->Owner(), 1.2f, 1, 0.3f);
}

}  // namespace Toys::Skimming
