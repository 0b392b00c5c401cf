/*
 * Moves and ages the ink drops. SpruzzaPosizione colours a drop and has Compari place and activate
 * it; OnFrame then shrinks, slows and moves it until its time is up, when Distruggi deactivates it
 * and Resetta readies it for the next use.
 */
#include "Scripts/toys/surface/telainchiostro/Goccia.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"

namespace Toys::TelaInchiostro {
namespace {

float NuovaVita() {
    return Random().Range(1.0f, 4.0f);
}
float NuovaScala() {
    return Random().Range(0.03f, 0.08f);
}

}  // namespace

void GocciaInchiostro::OnStart() {
    // Kept apart because OnFrame overwrites `velocita` with this value times the curve.
    velocitaIniziale = velocita;
    lifeTime = NuovaVita();
    scalaIniziale = Vec3(NuovaScala());
    Owner().SetLocalScale(scalaIniziale);
}

void GocciaInchiostro::Compari(Vec3 posizione, int ordine) {
    Owner().SetPosition(posizione);
    sprite->sortingOrder = ordine;
    Owner().SetActive(true);
}

void GocciaInchiostro::Distruggi() {
    if (spruzzo) spruzzo->Resetta();
    Owner().SetActive(false);
    Resetta();
}

void GocciaInchiostro::Resetta() {
    lifeTime = NuovaVita();
    Owner().SetLocalScale(Vec3(NuovaScala()));
    timerProgresso = 0;
    percentualeProgresso = 0;
}

void GocciaInchiostro::OnFrame() {
    // The step is bounded by the drop's size, so that a long frame cannot fling a small one.
    const float dt = glm::clamp(Time::Delta(), 0.0f, Owner().LocalScale().x);
    timerProgresso += dt;
    percentualeProgresso = timerProgresso / lifeTime;
    // Distruggi sets the progress back to 0, so the lines below leave the size and speed at the
    // curves' starting values.
    if (timerProgresso >= lifeTime) Distruggi();
    Owner().SetLocalScale(scalaIniziale * curvaAnimazioneScala.Evaluate(percentualeProgresso));
    velocita = velocitaIniziale * curvaRiduzioneVelocita.Evaluate(percentualeProgresso);
    Owner().SetPosition(Owner().Position() + dt * accelerazione * velocita);
}

void SpruzzoInchiostro::SpruzzaPosizione(Vec3 posizione, Color colore, int ordine) {
    posizioneDaSpruzzare = posizione;
    goccia->sprite->color = colore;
    goccia->Compari(posizione, ordine);
}

}  // namespace Toys::TelaInchiostro
