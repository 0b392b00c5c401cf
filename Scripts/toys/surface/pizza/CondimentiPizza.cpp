/*
 * Slides the bowls of toppings in and out, and spreads the sauce with a ladle that follows the
 * finger. A press on the sauce bowl starts a stroke, OnKeep moves it and OnRelease ends it, with
 * isSpargendoSugo telling whether one is under way. OnKeep only sets the ladle's tilt, which
 * OnFrame turns into a rotation and drips. OnStart must fill `corse` before the bowls can slide.
 */
#include "Scripts/toys/surface/pizza/CondimentiPizza.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Pizza {

void CondimentiPizza::OnStart() {
    corse = {{ciotolaFunghetti, posizioneFinaleCiotolaFunghetti},
             {ciotolaOlive, posizioneFinaleCiotolaOlive},
             {ciotolaSalame, posizioneFinaleCiotolaSalame},
             {ciotolaMozzarella, posizioneFinaleCiotolaMozzarella},
             {ciotolaSugo, posizioneFinaleCiotolaSugo}};
}

void CondimentiPizza::OnFrame() {
    // The tilt runs from -1, right, to 1, left. At -0.5 the blend is 0.25 and the right side drips
    // at half its rate; at 0 neither side drips.
    meshCucchiaio->SetRotation(Mix(rotazioneCucchiaioDestra->Rotation(),
                                   rotazioneCucchiaioSinistra->Rotation(),
                                   (rotazioneCucchiaio + 1) / 2));
    particelleSugoDestra->ratePerSecond = Clamp01(-rotazioneCucchiaio) * emissioneMassimaSugo;
    particelleSugoSinistra->ratePerSecond = Clamp01(rotazioneCucchiaio) * emissioneMassimaSugo;
}

// The touch's own world position stops at the rim of the bowl.
Vec3 CondimentiPizza::PuntoSottoAlDito(const Tocco& tocco) const {
    const Ray raggio = Camera::Main()->ViewportRay(Vec2(tocco.posizioneScreen));
    // A ray that misses the plane gives the last point again, so the ladle stays put instead of
    // jumping.
    return raggio.HitPlane(triggerKeep->Position(), Axis::up).value_or(ultimoPunto);
}

void CondimentiPizza::OnPressCiotolaSugo(Tocco& tocco) {
    isSpargendoSugo = true;
    // Set before the first OnKeep, whose delta would otherwise span the gap from the previous
    // stroke.
    ultimoPunto = PuntoSottoAlDito(tocco);
    cucchiaio->SetPosition(ultimoPunto);
    Appari(cucchiaio);
    pennelloSugo->Clear();
    pennelloSugo->emitting = true;
}

void CondimentiPizza::OnKeep(Tocco& tocco) {
    if (!isSpargendoSugo || !tocco.oggettoPremuto) return;
    const Vec3 punto = PuntoSottoAlDito(tocco);
    const Vec3 delta = punto - std::exchange(ultimoPunto, punto);
    // Both thresholds are distances per call: a move of 0.05 makes a sound but no vibration.
    if (Length(delta) > 0.1f) VibrationManager::Instance()->VibraLight(true, 100);
    if (Length(delta) > 0.02f) Play(suoniSugo, 1, 0.15f, 0.6f, 4, true, false);

    cucchiaio->SetPosition(
        Lerp(cucchiaio->Position(), punto, Time::Delta() * velocitaLerpIngredienti));
    // Only sideways movement tilts the ladle: 0.05 aims for half tilt, 0.1 or more for full.
    rotazioneCucchiaio = Lerp(rotazioneCucchiaio, Clamp(delta.x * 10, -1, 1),
                              Time::Delta() * velocitaRotazioneCucchiaio * 10);
}

void CondimentiPizza::OnRelease() {
    // Makes a second release harmless, which EsciCondimenti relies on when no stroke is under way.
    if (!std::exchange(isSpargendoSugo, false)) return;
    rotazioneCucchiaio = 0;
    Scompari(cucchiaio);
    pennelloSugo->emitting = false;
    pennelloSugo->Clear();
}

void CondimentiPizza::EntraCondimenti() {
    Play(suonoSlide);
    // Kinematic bodies are left alone by the physics while their bowls slide.
    BloccaRigidbody(rigidbodiesCondimenti, true);
    for (const Corsa& corsa : corse) {
        MirvoTween::Muovi(corsa.ciotola, corsa.posizioneFinale->Position(),
                          velocitaEntrataCondimenti)
            .SetFrom(corsa.posizioneIniziale);
    }
}

void CondimentiPizza::EsciCondimenti() {
    // Another finger may still be holding the ladle.
    OnRelease();
    BloccaRigidbody(rigidbodiesCondimenti, true);
    // Chosen before the bowls start to move, while the distances still tell what lies on the
    // pizza.
    for (const Handle<Body>& condimento : PrendiRigidbodySullaPizza())
        condimento->Owner().SetParent(centroPizza);
    for (const Corsa& corsa : corse)
        MirvoTween::Muovi(corsa.ciotola, corsa.posizioneIniziale, velocitaEntrataCondimenti);
}

void CondimentiPizza::BloccaRigidbody(const std::vector<Handle<Body>>& rigidbodies, bool blocca) {
    // Switches all the spring bones, whichever bodies are passed in.
    BloccaOssaElastiche(blocca);
    for (const Handle<Body>& corpo : rigidbodies) corpo->SetKinematic(blocca);
}

void CondimentiPizza::BloccaOssaElastiche(bool blocca) {
    for (const Handle<SpringBones>& ossa : ossaElastiche) ossa->SetEnabled(!blocca);
}

std::vector<Handle<Body>> CondimentiPizza::PrendiRigidbodySullaPizza() const {
    std::vector<Handle<Body>> sullaPizza;
    for (const Handle<Body>& corpo : rigidbodiesCondimenti) {
        // Measured in three dimensions from the topping's origin, so height counts too; exactly on
        // the radius is still on the pizza.
        if (Distance(corpo->Owner().Position(), centroPizza->Position()) <= raggioPizza)
            sullaPizza.push_back(corpo);
    }
    return sullaPizza;
}

}  // namespace Toys::Pizza
