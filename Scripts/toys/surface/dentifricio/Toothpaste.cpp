/*
 * Moves paste from section to section and out of the nozzle while a finger holds the tube.
 * SettoreTubo::OnKeep calls PremiTubo, which takes paste from its section and gives the same
 * amount to GonfiaSettore or, from the last section, to EsciPasta. The fills plus pastaUscita
 * therefore keep their sum. EsciPasta also starts the refill, and OnFrame turns the fills into
 * blend weights.
 */
#include "Scripts/toys/surface/dentifricio/Toothpaste.h"

#include <algorithm>

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Dentifricio {
namespace {

constexpr float xCambio = 13.97f;
constexpr float tempoCambio = 0.3f;
/// The refill begins when this much is left in the tube.
constexpr float quasiVuoto = 10;

}  // namespace

void Toothpaste::OnStart() {
    Taglio(1);
    pastaDentro = settori.empty() ? 0 : settori[0] * static_cast<float>(settori.size());
}

void Toothpaste::OnFrame() {
    for (size_t i = 0; i < settori.size(); ++i) {
        // A section at 99 that takes 2.5 holds 101.5, which the clamp shows as weight 0.
        const float peso = std::clamp(100 - settori[i], 0.0f, 100.0f);
        if (mesh->BlendWeight(static_cast<int>(i)) != peso)
            mesh->SetBlendWeight(static_cast<int>(i), peso);
    }
}

void Toothpaste::PremiTubo(int settorePremuto) {
    if (settorePremuto < 0 || settorePremuto >= static_cast<int>(settori.size())) return;
    float& settore = settori[settorePremuto];
    const float prima = settore;
    if (prima > 0) settore = std::max(prima - Time::Delta() * velocitaSgonfio, 0.0f);
    const float mossa = prima - settore;
    if (mossa <= 0) return;
    if (settorePremuto == static_cast<int>(settori.size()) - 1)
        EsciPasta(mossa);
    else
        GonfiaSettore(settorePremuto + 1, mossa);
}

void Toothpaste::GonfiaSettore(int settoreDaGonfiare, float quantita) {
    for (int i = std::max(settoreDaGonfiare, 0); i < static_cast<int>(settori.size()); ++i) {
        // The first section below 100 takes the whole amount, even past 100, so no paste is split
        // or lost.
        if (settori[i] < 100) {
            settori[i] += quantita;
            return;
        }
    }
    EsciPasta(quantita);
}

void Toothpaste::EsciPasta(float quantita) {
    pastaUscita += quantita;
    // With 200 of 800 out, the cut stands at 0.75. The condition keeps a total of zero out of the
    // division.
    if (pastaDentro > 0) Taglio(1 - pastaUscita / pastaDentro);
    // Squeezing can go on during the swing, and pastaUscita stays above 790 until ResetTubo, so
    // without the flag each further squeeze would start another refill.
    if (pastaUscita > pastaDentro - quasiVuoto && !isRecharging) {
        isRecharging = true;
        Run(Ricarica());
    }
}

void Toothpaste::ResetTubo() {
    std::ranges::fill(settori, 100.0f);
    pastaUscita = 0;
    Taglio(1);
}

void Toothpaste::Suona() {
    if (suoni.empty()) return;
    AudioManagerExtensionMethod::Play(suoni, 1, 0.1f, 0.3f, 0, true, true);
}

void Toothpaste::Taglio(float valore) {
    materialeDentifricio->Set("_CutOff", valore);
    materialeOmbra->Set("_CutOff", valore);
}

Routine Toothpaste::Ricarica() {
    isRecharging = true;
    Play(suoniCambio, 1, 0.1f, 0.5f);
    MirvoTween::MuoviX(telecamera, xCambio, tempoCambio);
    co_await RealSeconds(tempoCambio);
    ResetTubo();
    const Vec3 dove = telecamera->LocalPosition();
    // From the opposite side, the swing back carries on in the direction of the swing away.
    telecamera->SetLocalPosition({-xCambio, dove.y, dove.z});
    Play(suoniCambio, 1.15f, 0.1f, 0.4f);
    MirvoTween::MuoviX(telecamera, 0, tempoCambio);
    isRecharging = false;
}

void SettoreTubo::OnPress(Tocco&) {
    tubo->Suona();
}

void SettoreTubo::OnKeep(Tocco& tocco) {
    // Keep comes for every finger: only one that pressed this section and is still on it.
    if (!tocco.oggettoPremuto || !tocco.isOnGameObject || tocco.IsFinito()) return;
    // PremiTubo never adds to the section it is given, so a lower fill means that paste moved; an
    // empty section stays silent.
    const float prima = tubo->settori[indice];
    tubo->PremiTubo(indice);
    if (tubo->settori[indice] < prima) tubo->Suona();
}

}  // namespace Toys::Dentifricio
