/*
 * Moves or scales objects by writing their transforms directly. `MuoviNuovo` and `MuoviVelocita`
 * work out the position afresh from the clock and stored points, so they override any other
 * movement of the object. `SeguiDistanza` starts from where its follower is now, and
 * `DeformaConVelocita` from the distance covered since its last step.
 */
#include "Scripts/toykit/Movimenti.h"

#include "Engine/scene/Time.h"

namespace ToyKit {

void MuoviNuovo::OnStart() {
    posizioneIniziale = (posizioneInizialeTrans ? *posizioneInizialeTrans : Owner()).Position();
    // Stands only if there is no `posizioneFinale`; otherwise the next call replaces it.
    posizioneFinaleVettore = posizioneIniziale + vettoreMovimento;
    AggiornaPosizioni();
}

void MuoviNuovo::AggiornaPosizioni() {
    if (posizioneInizialeTrans) posizioneIniziale = posizioneInizialeTrans->Position();
    if (posizioneFinale) posizioneFinaleVettore = posizioneFinale->Position();
}

void MuoviNuovo::OnFrame() {
    const double fase = velocita * (timeIndipendent ? Time::RealNow() : Time::Now());
    if (callbackAnimazione.HasBindings()) {
        const double keyframe = std::fmod(fase, 1);
        // The fraction jumps against the direction of travel when a crossing ends: from 0.98 to
        // 0.03 going forwards, or from -0.98 to -0.03 going backwards.
        if ((keyframe - std::exchange(oldKeyframe, keyframe)) * velocita < 0) callbackAnimazione();
    }
    if (aggiornaPosizioni) AggiornaPosizioni();
    const float t = curva.Evaluate(static_cast<float>(fase));
    Owner().SetPosition(Mix(posizioneIniziale, posizioneFinaleVettore, t));
}

void MuoviVelocita::OnFrame() {
    Owner().SetPosition(startPosition + velocita * tempo * float(std::sin(Time::Now())));
}

void SeguiDistanza::OnFrame() {
    // At speed 10, a frame of 0.02 seconds closes a fifth of the gap.
    figlio->SetPosition(Lerp(figlio->Position(), Owner().Position(), Time::Delta() * velocita));
}

void DeformaConVelocita::OnStart() {
    scalaIniziale = myTransform->LocalScale().y;
    posizioneOld = myTransform->Position();
}

void DeformaConVelocita::OnPhysicsStep() {
    const Vec3 posizione = myTransform->Position();
    Vec2 scala = 1.0f + Vec2(posizione - std::exchange(posizioneOld, posizione)) * modificatore;
    if (cambiaAssi) std::swap(scala.x, scala.y);
    // With the default limits, a fall of 0.9 units in a step gives 0.1, which is raised to 0.3.
    scala = glm::abs(glm::min(glm::max(scala, dimensioneRelativaMinima), scalaMassimaRelativa));
    myTransform->SetLocalScale(Vec3(scala, 1) * scalaIniziale);
}

}  // namespace ToyKit
