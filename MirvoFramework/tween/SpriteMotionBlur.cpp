/*
 * Draws a trail of tinted sprite copies behind a moving object. OnStart builds the copies in a
 * container, OnFrame counts real time, and Campiona spreads them between `posaOld` and the present
 * pose before storing that pose for the next round. The container handle in `scia` doubles as the
 * sign that the effect exists: the methods that use the trail from outside or from engine events
 * do nothing without it.
 */
#include "MirvoFramework/tween/SpriteMotionBlur.h"

#include "Engine/scene/Time.h"

namespace MirvoFramework {

SpriteMotionBlur::Posa SpriteMotionBlur::Posa::Di(const Object& oggetto) {
    return {oggetto.Position(), oggetto.LocalScale(), oggetto.Rotation()};
}

void SpriteMotionBlur::Posa::DaiA(Object& oggetto) const {
    oggetto.SetPosition(posizione).SetLocalScale(scala).SetRotation(rotazione);
}

void SpriteMotionBlur::ImpostaPosizioneSamples(Vec3 valore) {
    // Only stored here; Campiona applies the value once and then forgets it.
    if (scia->contenitore) scia->salto.posizione = valore;
}

void SpriteMotionBlur::ImpostaScalaSamples(Vec3 valore) {
    if (scia->contenitore) scia->salto.scala = valore;
}

void SpriteMotionBlur::ImpostaRotazioneSamples(Quat valore) {
    if (scia->contenitore) scia->salto.rotazione = valore;
}

void SpriteMotionBlur::DisattivaSamples() {
    if (!scia->contenitore) return;
    for (const auto& sample : scia->samples) sample->Owner().SetActive(false);
}

void SpriteMotionBlur::DistruggiSamples() {
    // The copies are children of the container and go with it. Clearing `scia` afterwards stops
    // OnFrame and OnEnable from reaching for them.
    if (scia->contenitore) scia->contenitore->Destroy();
    *scia = {};
}

void SpriteMotionBlur::OnStart() {
    mySpriteRenderer = Owner().Get<SpriteRenderer>();
    // Sprite, sorting layer and mask are copied just once, here; colour and sorting order are set
    // by Colora.
    const SpriteRenderer& modello = *mySpriteRenderer;
    posaOld = Posa::Di(Owner());
    scia->contenitore = Object::Create(Owner().name + "_MotionBlur")
                            .SetParent(Owner().Parent(), false)
                            .SetLayer(Owner().Layer());
    for (int i = 0; i < numeroSamples; ++i) {
        Object& copia = scia->contenitore->AddChild("Sample").SetActive(false);
        posaOld.DaiA(copia);
        auto& sample = copia.Add<SpriteRenderer>(modello.sprite);
        sample.sortingLayer = modello.sortingLayer;
        sample.mask = modello.mask;
        scia->samples.emplace_back(sample);
    }
    // Must follow the loop, since Colora works on the finished list and its size.
    Colora();
}

void SpriteMotionBlur::OnEnable() {
    if (!scia->contenitore) return;
    // Starting afresh from the present pose keeps the trail from stretching back to where the
    // object was disabled.
    posaOld = Posa::Di(Owner());
    for (const auto& sample : scia->samples) posaOld.DaiA(sample->Owner());
    scia->contenitore->SetActive(true);
}

void SpriteMotionBlur::OnDisable() {
    if (scia->contenitore) scia->contenitore->SetActive(false);
}

void SpriteMotionBlur::OnFrame() {
    if (!scia->contenitore) return;
    if (disegnaSopra != disegnaSopraOld || mySpriteRenderer->color != coloreOld) Colora();
    timerSampling += Time::RealDelta();
    if (timerSampling < frequenzaSampling) return;
    timerSampling = 0;
    Campiona();
}

void SpriteMotionBlur::Colora() {
    disegnaSopraOld = disegnaSopra;
    coloreOld = mySpriteRenderer->color;
    const int numero = static_cast<int>(scia->samples.size());
    for (int i = 0; i < numero; ++i) {
        SpriteRenderer& sample = *scia->samples[i];
        // With 5 copies and an alpha of 1, drawing over gives each 0.2. Drawing under gives 0.2
        // for copy 0, next to the old pose, up to 1 for copy 4 at the present pose.
        sample.color = coloreOld.WithAlpha((coloreOld.a + (disegnaSopra ? 0 : i)) / numero);
        sample.sortingOrder = mySpriteRenderer->sortingOrder + (disegnaSopra ? numero - i : -1 - i);
    }
}

void SpriteMotionBlur::Campiona() {
    // A channel that is switched off repeats its old value, so a change in it does not count as
    // movement in the comparison below.
    const Posa attuale{posizione ? Owner().Position() : posaOld.posizione,
                       scala ? Owner().LocalScale() : posaOld.scala,
                       rotazione ? Owner().Rotation() : posaOld.rotazione};
    // Taking the jumps out empties them, so each lasts for one sampling.
    const Salto salto = std::exchange(scia->salto, {});
    for (size_t i = 0; i < scia->samples.size(); ++i) {
        // Runs from 1/n to 1: with 5 copies and a move from x 0 to 10, they stand at 2, 4, 6, 8
        // and 10.
        const float t = float(i + 1) / scia->samples.size();
        Object& copia = scia->samples[i]->Owner();
        Posa posa = Posa::Di(copia);
        if (posizione) posa.posizione = Mix(posaOld.posizione, attuale.posizione, t);
        if (scala) posa.scala = Mix(posaOld.scala, attuale.scala, t);
        if (rotazione) posa.rotazione = Mix(posaOld.rotazione, attuale.rotazione, t);
        // A stored jump wins over the computed pose, even on a channel that is switched off.
        Posa{salto.posizione.value_or(posa.posizione), salto.scala.value_or(posa.scala),
             salto.rotazione.value_or(posa.rotazione)}
            .DaiA(copia);
        copia.SetActive(attuale != posaOld);
    }
    posaOld = attuale;
}

}  // namespace MirvoFramework
