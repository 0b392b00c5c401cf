/*
 * Runs the rounds of the gallery: `CreaScena` clears the last set and stands a new one, then taps
 * spend balls through `LanciaPallina` and broken objects are counted by `RompiOggetto`. Whichever
 * count is completed first reaches `PalleFinite`, which shuts taps and starts `CambiaScena`, and
 * that runs `CreaScena` again behind the curtain. `isCambiandoScena` lets just one change run at a
 * time.
 */
#include "Scripts/toys/physics/vetri/ControllerGlassBreaker.h"

#include "Engine/physics/Body.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Oggetti.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Vetri {

void ControllerGlassBreaker::OnStart() {
    // Saved before the first set runs, since `palleRimanenti` counts down and `CreaScena` refills
    // it from here.
    palleRimanentiIniziali = palleRimanenti;
    Run(CreaScena());
}

Routine ControllerGlassBreaker::CreaScena() {
    co_await ResettaScena();
    // Zeroed after the reset, which leaves the old glasses standing for some frames: a break in
    // that time must not count towards the new set.
    oggettiRotti = 0;
    palleRimanenti = palleRimanentiIniziali;
    MostraPalle();

    posizioniCausaliPiene.assign(posizioniCasuali.size(), false);
    numeroOggetti = Random().Range(4, 7);
    for (int i = 0; i < numeroOggetti; ++i) {
        // Drawn from the free places only, so that it always ends; with too few places the set is
        // smaller.
        std::vector<size_t> libere;
        for (size_t posto = 0; posto < posizioniCausaliPiene.size(); ++posto)
            if (!posizioniCausaliPiene[posto]) libere.push_back(posto);
        if (libere.empty()) {
            numeroOggetti = i;
            break;
        }
        const size_t posto = RandomElemento(libere);
        const Handle<Object> modello = Random().Value() < 0.2f ? prefabBottiglia : prefabCalice;
        modello->Clone(posizioniCasuali[posto]->Position(), Quat{}, container).SetActive(true);
        posizioniCausaliPiene[posto] = true;
        co_await NextFrame();
    }
    Scompari(sipario, true);
}

Routine ControllerGlassBreaker::ResettaScena() {
    if (poolSystemPallina->inizializzato) {
        for (const Handle<Object>& palla : poolSystemPallina->oggettiPool) {
            if (const Handle<Body> corpo = palla->Get<Body>()) corpo->Stop();
            palla->SetActive(false);
            co_await NextFrame();
        }
    }
    DestroyChildren(*container);
}

void ControllerGlassBreaker::LanciaPallina(Tocco& tocco) {
    if (!canTap) return;
    const Vec3 partenza = telecamera->Position();
    const Handle<Object> palla = poolSystemPallina->Instantiate(partenza);
    // An empty pool costs the player nothing: the count below is not reached.
    if (!palla) return;
    // Speed grows with distance, so the flight time stays the same: a point 12 away gives 48 a
    // second and a quarter of a second.
    palla->Get<Body>()->SetVelocity(velocitaLancioPalle * (tocco.posizioneWorld - partenza));
    Play(suoniLancio, 1, 0.1f, 0.6f);

    if (--palleRimanenti <= 0) {
        palleRimanenti = 0;
        PalleFinite();
    }
    MostraPalle();
}

void ControllerGlassBreaker::RompiOggetto() {
    Play(suoniVetro, 1, 0.15f, 1, 0, false, true);
    if (++oggettiRotti == numeroOggetti) PalleFinite();
}

void ControllerGlassBreaker::PalleFinite() {
    // The last ball may also break the last object: the second call stops here.
    if (isCambiandoScena) return;
    isCambiandoScena = true;
    canTap = false;
    Run(CambiaScena());
}

Routine ControllerGlassBreaker::CambiaScena() {
    co_await Seconds(1);
    Appari(sipario);
    co_await Seconds(0.4f);
    Run(CreaScena());
    co_await Seconds(0.4f);
    canTap = true;
    isCambiandoScena = false;
}

void ControllerGlassBreaker::MostraPalle() {
    const std::string testo = std::to_string(palleRimanenti);
    if (scrittaPalleRimanenti->text == testo) return;
    scrittaPalleRimanenti->text = testo;
    MirvoTween::Punch(scrittaPalleRimanenti->Owner(), 1.15f, 1, 0.25f);
}

}  // namespace Toys::Vetri
