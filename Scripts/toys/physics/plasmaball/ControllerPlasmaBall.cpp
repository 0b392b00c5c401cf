/*
 * Animates the rays of a plasma ball and lets fingers attract them. A press takes an object from
 * the pool and points it at the finger, while a finger kept on the glass captures a resting ray
 * whose tip is near; release, or the end of the touch, frees both. In each frame the controller
 * first advances all of these, then counts what is touched, and from that sets the light, the
 * volume and the intensity each ray moves towards.
 */
#include "Scripts/toys/physics/plasmaball/ControllerPlasmaBall.h"

#include <algorithm>
#include <cmath>

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::PlasmaBall {

namespace {

/// Turns `oggetto` so that its up axis points along `direzione`, seen from the centre.
void Punta(Object& oggetto, Vec3 direzione) {
    // So short a vector has no usable direction, so the object keeps its rotation.
    if (Length(direzione) < 1e-4f) return;
    oggetto.SetRotation(FromToRotation(Axis::up, Normalized(direzione)));
}

}  // namespace

// Prepares a ray with a random curve and phase, so that rays differ. The intensity is applied
// before drawing because it sets the length and the wobble, and the resting tip needs that length
// too. Aggiorna does nothing until this has run.
void RaggioPlasma::CreaLinea() {
    punti.assign(static_cast<size_t>(std::max(risoluzioneLinea, 2)), Vec3{});
    offset = Random().Range(0.0f, 1.0f);
    if (!curveDisponibili.empty())
        curva = curveDisponibili[static_cast<size_t>(
            Random().Range(0, static_cast<int>(curveDisponibili.size())))];
    AggiornaIntensita(intensita);
    DisegnaCurva();
    lineaCreata = true;
    posizioneIniziale = Owner().Up() * lunghezzaLinea;
}

void RaggioPlasma::DisegnaCurva() {
    // The step divides by the number of points, so with 10 points the last lies at 0.9 of the
    // length; the halo is put on that point, where the line ends.
    const float s = 1.0f / static_cast<float>(punti.size());
    for (size_t i = 0; i < punti.size(); ++i) {
        const float lungo = s * static_cast<float>(i);
        // As the parameter grows, the same curve value is found farther along, so the wave runs
        // towards the tip. The parameter wraps at 1, which goes unseen when the curve repeats with
        // period 1.
        const float c = curva.Evaluate(lungo + (1 - parametro) + offset);
        const float scarto = c * ampiezzaOndeggiamento * curvaModificatoreDeformazione.Evaluate(lungo);
        // The same offset goes to x and z, so the wobble stays in one diagonal plane.
        punti[i] = {scarto, lungo * lunghezzaLinea, scarto};
    }
    if (linea) {
        linea->inWorldSpace = false;
        linea->points = punti;
    }
    if (alone) alone->Owner().SetLocalPosition(punti.back());
}

void RaggioPlasma::Aggiorna(float deltaTime) {
    if (!lineaCreata) return;
    parametro += velocitaAnimazione * deltaTime;
    if (parametro > 1) parametro = std::fmod(parametro, 1.0f);
    attesaDisegno += deltaTime;
    if (attesaDisegno >= passoDisegno) {
        // The remainder is carried over to keep the rhythm: with a step of 0.05, a wait of 0.07
        // leaves 0.02. A step of 0 redraws at each call and must not reach fmod, which would give
        // NaN.
        attesaDisegno = passoDisegno > 0 ? std::fmod(attesaDisegno, passoDisegno) : 0;
        DisegnaCurva();
    }
    // Applies an intensity that was written directly, as Inizializza does, and the change of speed
    // when a touch was gained or lost.
    AggiornaIntensita(intensita);

    if (!tocco) return;
    // A finger that slid onto the glass gets no release: its ray is freed when the touch ends.
    if (tocco->IsFinito()) {
        RimuoviTocco();
        return;
    }
    // The touch's world position serves as a direction, which relies on the ball's centre being at
    // the world origin.
    Punta(Owner(), tocco->posizioneWorld);
    // The distance is taken from the resting tip, with the same limit that TrovaRaggio uses to
    // capture: below it a ray can be taken, from it on the ray is let go.
    if (Distance(tocco->posizioneWorld, posizioneIniziale) >= controller->distanzaMassimaRaggi)
        RimuoviTocco();
}

// Derives length, width, wobble, speed and halo size from one value. The shape changes at the next
// DisegnaCurva, but width and halo size change at once.
void RaggioPlasma::AggiornaIntensita(float valore) {
    intensita = valore;
    lunghezzaLinea = Lerpa(intervalloLunghezzaLinea, valore, curvaLunghezza);
    width = Lerp(intervalloWidth.x, intervalloWidth.y, valore);
    ampiezzaOndeggiamento = Lerp(intervalloAmpiezza.x, intervalloAmpiezza.y, valore);
    velocitaAnimazione = Lerp(intervalloVelocita.x, intervalloVelocita.y, valore);
    grandezzaAlone = Lerp(intervalloGrandezzaAlone.x, intervalloGrandezzaAlone.y, valore);
    // The speed was set afresh above, so this extra does not add up over repeated calls.
    if (tocco) velocitaAnimazione += 1;
    if (linea) linea->width = width;
    if (alone) alone->Owner().SetLocalScale(grandezzaAlone);
}

void RaggioPlasma::RaggiungiIntensita(float intensitaDaRaggiungere, float deltaTime,
                                      float velocitaLerp) {
    // Covers a share of the gap: with a delta of 0.02 and a speed of 5, a tenth of it.
    float valore = Lerp(intensita, intensitaDaRaggiungere, deltaTime * velocitaLerp);
    // Settled exactly, so that a ray at rest is not redrawn for a change that cannot be seen.
    if (std::abs(valore - intensitaDaRaggiungere) < 2e-3f) valore = intensitaDaRaggiungere;
    AggiornaIntensita(valore);
}

// The first finger keeps the ray; a later one is refused until RimuoviTocco.
bool RaggioPlasma::AssegnaTocco(Tocco& nuovo) {
    if (tocco) return false;
    tocco = nuovo.Ptr();
    return true;
}

// Turns the ray back to the direction it had when CreaLinea ran.
void RaggioPlasma::RimuoviTocco() {
    tocco.reset();
    Punta(Owner(), posizioneIniziale);
}

void ToccoPlasmaBall::Inizializza(ControllerPlasmaBall& controller, Tocco& tocco) {
    isAttivo = true;
    toccoAssociato = tocco.Ptr();
    if (raggio) {
        raggio->controller = controller;
        // Written without being applied; the ray's next Aggiorna turns it into length, width and
        // speed.
        raggio->intensita = controller.intensitaRaggiEvidenziati;
    }
    PuntaAlDito();
}

void ToccoPlasmaBall::Aggiorna(float deltaTime) {
    if (!isAttivo) return;
    // The touch is polled here as well, so the object is put away even if no release reaches the
    // controller.
    if (!toccoAssociato || toccoAssociato->IsFinito()) {
        Distruggi();
        return;
    }
    if (raggio) raggio->Aggiorna(deltaTime);
    PuntaAlDito();
}

// Nothing is destroyed: the object is switched off and stays in the controller's list, where
// isAttivo makes the loops pass over it.
void ToccoPlasmaBall::Distruggi() {
    isAttivo = false;
    toccoAssociato.reset();
    Owner().SetActive(false);
}

void ToccoPlasmaBall::PuntaAlDito() {
    if (toccoAssociato) Punta(Owner(), toccoAssociato->posizioneWorld);
}

// Collects the pool's components once its objects exist. Until then presses, kept touches and
// frames are ignored, so the resting rays do not move either.
void ControllerPlasmaBall::PoolTocchiInizializzato() {
    tocchiPlasmaBall.clear();
    for (const Handle<Object>& oggetto : poolTocchi->oggettiPool)
        tocchiPlasmaBall.push_back(oggetto->Get<ToccoPlasmaBall>());
    pronto = true;
}

void ControllerPlasmaBall::OnPress(Tocco& tocco) {
    // Before the pool is ready there is nothing to give the finger.
    if (!pronto) return;
    const Handle<Object> oggetto = poolTocchi->Instantiate({});
    if (!oggetto) return;
    const Handle<ToccoPlasmaBall> dito = PrendiToccoDaObject(*oggetto);
    if (!dito) return;
    // An object that was not in the pool's list at the start is added once; otherwise OnFrame
    // would never advance it and Lascia could not find it.
    if (std::ranges::find(tocchiPlasmaBall, dito) == tocchiPlasmaBall.end())
        tocchiPlasmaBall.push_back(dito);
    dito->Inizializza(*this, tocco);
}

void ControllerPlasmaBall::OnKeep(Tocco& tocco) {
    if (!pronto || !tocco.isOnGameObject || tocco.IsFinito()) return;
    // This repeats for as long as the finger is kept down; a ray that already has a touch simply
    // refuses.
    if (const Handle<RaggioPlasma> raggio = TrovaRaggio(tocco.posizioneWorld))
        raggio->AssegnaTocco(tocco);
}

void ControllerPlasmaBall::OnRelease(Tocco& tocco) { Lascia(tocco); }

// Touches are matched by address, so just what this finger holds is freed, both captured rays and
// its own pooled object.
void ControllerPlasmaBall::Lascia(const Tocco& tocco) {
    for (const Handle<RaggioPlasma>& raggio : raggi)
        if (raggio->PrendiTocco().get() == &tocco) raggio->RimuoviTocco();
    for (const Handle<ToccoPlasmaBall>& dito : tocchiPlasmaBall)
        if (dito && dito->isAttivo && dito->toccoAssociato.get() == &tocco) dito->Distruggi();
}

// Returns the first ray in list order, not the nearest, and does not check whether it is taken.
// Resting tips are compared, so a ray bent towards another finger is still found at its old place.
Handle<RaggioPlasma> ControllerPlasmaBall::TrovaRaggio(Vec3 punto) const {
    for (const Handle<RaggioPlasma>& raggio : raggi)
        if (Distance(raggio->posizioneIniziale, punto) < distanzaMassimaRaggi) return raggio;
    return {};
}

// A finger that has both a pooled object and a captured ray counts twice; OnFrame just asks
// whether the result is above 0.
int ControllerPlasmaBall::NumeroRaggiToccati() const {
    const auto seguono = std::ranges::count_if(
        raggi, [](const Handle<RaggioPlasma>& raggio) { return raggio->PrendiTocco() != nullptr; });
    const auto dita = std::ranges::count_if(
        tocchiPlasmaBall, [](const Handle<ToccoPlasmaBall>& dito) { return dito && dito->isAttivo; });
    return static_cast<int>(seguono + dita);
}

Handle<ToccoPlasmaBall> ControllerPlasmaBall::PrendiToccoDaObject(const Object& oggetto) const {
    return oggetto.Get<ToccoPlasmaBall>();
}

void ControllerPlasmaBall::OnFrame() {
    if (!pronto) return;
    const float dt = Time::Delta();
    // Advanced before the count, so that touches which have ended are let go first and do not keep
    // the light up for another frame.
    for (const Handle<RaggioPlasma>& raggio : raggi) raggio->Aggiorna(dt);
    for (const Handle<ToccoPlasmaBall>& dito : tocchiPlasmaBall)
        if (dito && dito->isAttivo) dito->Aggiorna(dt);

    const bool toccato = NumeroRaggiToccati() > 0;
    if (toccato) VibrationManager::Instance()->VibraMedium(true, 150);
    if (luce) {
        const Color meta = toccato ? coloreLucePiena : coloreLuceFioca;
        const Color colore = Lerp(luce->color, meta, dt * velocitaLerpLuce);
        const Color scarto = colore - meta;
        // The largest difference among the four channels decides: once it is below 0.002, the
        // light takes the target colour exactly instead of creeping towards it.
        const float massimo = std::max({std::abs(scarto.r), std::abs(scarto.g), std::abs(scarto.b),
                                        std::abs(scarto.a)});
        luce->color = massimo < 2e-3f ? meta : colore;
    }
    if (audioScosse) audioScosse->volume = toccato ? volumeAlto : volumeBasso;
    for (const Handle<RaggioPlasma>& raggio : raggi) {
        // While anything is touched, the rays are redrawn at each frame; at rest they use the
        // slower interval. The value takes effect in the next frame's Aggiorna.
        raggio->passoDisegno = toccato ? 0 : passoDisegnoQuiete;
        // Without a touch all rays go to the default. With one, captured rays are highlighted and
        // the others go to the hidden level, also when the finger holds just a pooled object.
        const float meta = !toccato                 ? intensitaDefault
                           : raggio->PrendiTocco() ? intensitaRaggiEvidenziati
                                                   : intensitaRaggiNascosti;
        raggio->RaggiungiIntensita(meta, dt, velocitaLerp);
    }
}

}  // namespace Toys::PlasmaBall
