#pragma once

#include "Engine/math/Curve.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Object.h"

namespace Toys::TelaInchiostro {

using namespace Engine;

class SpruzzoInchiostro;

/// A drop of ink that runs the way the device leans, shrinking and slowing, until its life is out.
class GocciaInchiostro : public Component {
public:
    Handle<SpruzzoInchiostro> spruzzo;
    Handle<SpriteRenderer> sprite;
    /// Seconds; drawn anew between 1 and 4 for every life.
    float lifeTime = 10;
    /// World units a second for each g of lean, at the start of the life; about 1.5.
    float velocita = 1.5f;
    /// Over the life, 0..1: a factor on the size, which must stay above 0 to the end, and one on
    /// the speed.
    Curve curvaAnimazioneScala = Curve::Linear({{0, 1}, {1, 0.3f}});
    Curve curvaRiduzioneVelocita = Curve::Linear({{0, 1}, {1, 0.1f}});
    /// The way it runs, in g: the device's acceleration.
    Vec3 accelerazione{0, -1, 0};

    void Compari(Vec3 posizione, int ordine);
    void Distruggi();
    void Resetta();

    float Progresso() const { return percentualeProgresso; }

private:
    void OnStart() override;
    void OnFrame() override;

    float percentualeProgresso = 0;
    float velocitaIniziale = 0;
    Vec3 scalaIniziale{1};
    float timerProgresso = 0;
};

/// One pooled splat: where it was dropped, and its drop.
class SpruzzoInchiostro : public Component {
public:
    Handle<GocciaInchiostro> goccia;

    void SpruzzaPosizione(Vec3 posizione, Color colore, int ordine);
    void SetAccelerazione(Vec3 accelerazione) { goccia->accelerazione = accelerazione; }
    /// Back to the pool.
    void Resetta() { Owner().SetActive(false); }

private:
    Vec3 posizioneDaSpruzzare{0};
};

}  // namespace Toys::TelaInchiostro
