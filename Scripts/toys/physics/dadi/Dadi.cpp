/*
 * Runs the dice game: a throw gives the dice random impulses, and the end of the shake starts a
 * routine that waits for rest, adds the top faces, shows the sum and updates the counters. The
 * shake trigger is switched off until the sum is hidden again, which keeps a new throw from
 * disturbing a reading. Sensors on the dice make the clicks on their own, from the movement they
 * measure in each physics step.
 */
#include "Scripts/toys/physics/dadi/Dadi.h"

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Physics.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/TextRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Dadi {

// Compares the markers' world heights; of two equally high the earlier wins.
int Dado::GetNumero() const {
    float migliore = -10;
    size_t indice = 0;
    for (size_t i = 0; i < numeri.size(); ++i) {
        const float y = numeri[i]->Position().y;
        if (y > migliore) {
            migliore = y;
            indice = i;
        }
    }
    return static_cast<int>(indice) + 1;
}

bool Dado::IsFermo() const {
    return Length(rigid->Spin()) < 0.05f && rigid->Speed() < 0.05f;
}

void Dado::Rumore() {
    audioSource->pitch = 1 + Random().Range(-0.1f, 0.25f);
    if (audioSource->IsPlaying()) return;
    audioSource->Play(suoni[Random().Range(0, static_cast<int>(suoni.size()))]);
}

void ColliderDado::OnPhysicsStep() {
    const Vec3 posizione = Owner().Position();
    // With a step of 0.02 s, a die at 1 unit per second moves 0.02 and scores 0.02 * 20 = 0.4. The
    // step counts twice, so `sogliaSuono` has to be retuned if it changes.
    velocita = Distance(posizione, oldPosition) * (Time::PhysicsStep() * 1000);
    oldPosition = posizione;
}

void ColliderDado::OnOverlapBegin(Collider&) {
    if (velocita > sogliaSuono) dado->Rumore();
}

void Dadi::OnStart() {
    Physics::SetGravity({0, -25.81f, 0});
    // `dadi` must be filled by now, and each die must have found its body in `OnCreate`.
    for (const Handle<Dado>& dado : dadi) dadiRigid.push_back(dado->rigid);
    ScriviRighe();
}

void Dadi::OnFrame() {
    // The space bar stands in for a whole shake: it throws, and then reads.
    if (Input::Keyboard(Key::Space).released && shakeTrigger->IsEnabled()) {
        Agita();
        FineShake();
    }
}

void Dadi::ScriviRighe() {
    scrittaLoss->text = stringaTiri.GetStringaTradotta() + std::to_string(rolls);
    scrittaWins->text = stringaVittoria.GetStringaTradotta() + std::to_string(wins);
}

void Dadi::MostraPunti(bool mostra) {
    MirvoTween::Cancella(scrittaPunti);
    MirvoTween::Scala(scrittaPunti, mostra ? 1.0f : 0.0f, 0.2f)
        .SetCurva(mostra ? TipoCurvaAnimazione::Esponenziale : TipoCurvaAnimazione::Logaritmica);
}

void Dadi::Agita() {
    if (scrittaPunti->LocalScale().y != 0) MostraPunti(false);
    const auto segno = [] { return Random().Value() > 0.5f ? -1.0f : 1.0f; };
    for (const Handle<Body>& corpo : dadiRigid) {
        corpo->ApplyForce({Random().Range(-1.0f, 1.0f) * potenzaShake, potenzaShakeY,
                           Random().Range(-1.0f, 1.0f) * potenzaShake},
                          ForceKind::Impulse);
        // Only the signs are random here: each axis gets the full `torquePotenza` one way or the
        // other.
        corpo->ApplyTorque(Vec3(segno(), segno(), segno()) * torquePotenza);
    }
    VibrationManager::Instance()->VibraHeavy();
}

void Dadi::FineShake() {
    shakeTrigger->SetEnabled(false);
    lettura.Stop();
    lettura = Run(ControllaDadi());
}

Routine Dadi::ControllaDadi() {
    isChecking = true;
    // A throw is still in the air in the frame in which it is given.
    co_await NextFrame();
    co_await Until([this] { return dadi[0]->IsFermo() && dadi[1]->IsFermo(); });

    ++rolls;
    Log::Info("Fermi!");
    const int somma = dadi[0]->GetNumero() + dadi[1]->GetNumero();
    // The number and its shadow both take the text; the colour below goes to the number alone.
    for (const Handle<TextRenderer>& testo : scrittaPunti->GetAllInChildren<TextRenderer>())
        testo->text = std::to_string(somma);
    // A seven is told by its colour too.
    scrittaPunti->Get<TextRenderer>()->color = somma == 7 ? colorePuntiVincenti : colorePunti;
    MostraPunti(true);
    if (somma == 7) {
        ++wins;
        Play(suonoApplauso);
        if (festa) festa->Play();
    } else {
        Play(suonoPunti, 1, 0.05f, 0.5f);
    }
    ScriviRighe();
    co_await RealSeconds(1);

    MostraPunti(false);
    // The hide takes 0.2 s; the trigger comes back once the sum has shrunk away, so `Agita` finds
    // nothing left to hide.
    co_await RealSeconds(0.2f);
    shakeTrigger->SetEnabled(true);
    isChecking = false;
    co_await NextFrame();
}

}  // namespace Toys::Dadi
