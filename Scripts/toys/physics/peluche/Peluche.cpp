/*
 * Runs the bear's behaviour from two timers and a handful of events. Each frame advances the blink
 * timer, and the hop timer too unless the bear is held or too far above the floor. Press and
 * release switch `preso`, which holds back hops and allows the buzz, and open or shut the mouth.
 * The current look, `orso`, decides the materials, the visible face parts and the pitch of the
 * sounds.
 */
#include "Scripts/toys/physics/peluche/Peluche.h"

#include <cmath>

#include "Engine/math/Random.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Peluche {
namespace {

/// How flat the eyes and the mouth are when shut, of their open height.
constexpr float palpebraChiusa = 0.12f;
constexpr float boccaSerrata = 0.18f;
constexpr int canaleSqueak = 5;

}  // namespace

void Peluche::OnStart() {
    ImpostaOrso();
    Occhi(true);
    Bocca(false);
}

void Peluche::OnFrame() {
    const float dt = Time::Delta();
    timerOcchi += dt;
    if (timerOcchi >= sogliaOcchi) {
        // Keeps the time left over, so the rhythm does not lose a fraction of a frame per blink;
        // after a long frame it still gives one blink, not several.
        timerOcchi = std::fmod(timerOcchi, sogliaOcchi);
        // The floor matters to the line above as well: a random walk could otherwise reach zero,
        // and the remainder of a division by zero is not a number.
        sogliaOcchi = std::max(sogliaOcchi + Random().Range(-0.2f, 0.2f), sogliaOcchiMinima);
        Run(SbattiPalpebre());
    }

    if (preso) return;
    const Vec3 dove = Owner().Position();
    // Measured from the bear's middle. Beyond 2 above the floor the ray misses, and as when held,
    // timerSalto stays as it was and later goes on from there.
    if (!Physics::CastRay({dove, Axis::down}, 2, layerMaskPavimento)) return;
    timerSalto += dt;
    if (timerSalto >= sogliaTempoSalto) {
        timerSalto = std::fmod(timerSalto, sogliaTempoSalto);
        Salta();
    }
}

void Peluche::Salta() {
    // Added to the present velocity, so a bear that is still sliding keeps its sideways motion.
    myRigid->SetVelocity(myRigid->Velocity() + Axis::up * potenzaSalto);
    myRigid->ApplyTorque(Random().InsideSphere() * potenzaTorque, ForceKind::Impulse);
    Play(suoniSalto, GetPitch() + 0.3f, 0.15f, 0.6f);
}

void Peluche::OnPress(Tocco&) {
    Bocca(true);
    preso = true;
    Play(suoniPresa, GetPitch() + 0.2f, 0.1f, 0.4f);
}

void Peluche::OnDrag(Tocco&) {
    if (preso) VibrationManager::Instance()->Vibra(7, true, 100);
}

void Peluche::OnRelease(Tocco&) {
    Bocca(false);
    preso = false;
    if (myRigid->Speed() > velocitaLancioSuono)
        Play(suoniPanda, GetPitch(), 0.1f, volumeSqueak, canaleSqueak, true, false);
}

void Peluche::CambiaColore() {
    // The 3 is the number of looks in TipoOrso: Polare, 2, wraps to Bruno, 0. A new look needs it
    // raised.
    orso = static_cast<TipoOrso>((static_cast<int>(orso) + 1) % 3);
    ImpostaOrso();
    Play(suoniCambio, GetPitch() + 0.3f, 0.05f, 0.5f);
    // Scales the drawn child, not the object that carries the colliders and the body.
    if (modello) MirvoTween::Punch(modello, 1.08f);
}

void Peluche::ImpostaOrso() {
    visoBruno->SetActive(false);
    visoPanda->SetActive(false);
    // The panda's materials are the starting point, and Polare keeps all four: it is the panda's
    // light fur without the patches, dark limbs and dark ears.
    MaterialPtr pelleOrecchie = pellePanda, peliOrecchie = peliPanda;
    MaterialPtr pelle = pellePanda, peli = peliPanda;
    switch (orso) {
        case TipoOrso::Bruno:
            visoBruno->SetActive(true);
            pelleOrecchie = pelle = pelleBruno;
            peliOrecchie = peli = peliBruno;
            break;
        case TipoOrso::Panda:
            visoPanda->SetActive(true);
            pelleOrecchie = orecchiePanda;
            peliOrecchie = peliOrecchiePanda;
            break;
        case TipoOrso::Polare:
            break;
    }
    orecchie->materials = {pelleOrecchie, peliOrecchie};
    meshOrso->materials = {pelle, peli};
}

// About one blink in five is double. Even that ends after 0.1 + 0.08 + 0.1 = 0.28 seconds, well
// under the least interval of 0.6.
Routine Peluche::SbattiPalpebre() {
    Occhi(false);
    co_await Seconds(0.1f);
    Occhi(true);
    if (Random().Value() < 0.2f) {
        co_await Seconds(0.08f);
        Occhi(false);
        co_await Seconds(0.1f);
        Occhi(true);
    }
}

void Peluche::SogliaSalto() {
    sogliaTempoSalto += Random().Range(-0.2f, 0.7f);
}

float Peluche::GetPitch() const {
    switch (orso) {
        case TipoOrso::Bruno:
            return 0.8f;
        case TipoOrso::Panda:
            return 1;
        case TipoOrso::Polare:
            return 0.5f;
    }
    return 1;
}

void Peluche::Occhi(bool aperti) {
    occhi->materials = {aperti ? occhiAperti : occhiChiusi};
    occhi->Owner().SetLocalScale({1, aperti ? 1 : palpebraChiusa, 1});
}

void Peluche::Bocca(bool aperta) {
    bocca->materials = {aperta ? boccaAperta : boccaChiusa};
    // A quick press and release would otherwise leave two tweens pulling the same scale in
    // opposite directions.
    MirvoTween::Cancella(bocca->Owner());
    MirvoTween::Scala(bocca->Owner(), Vec3(1, aperta ? 1 : boccaSerrata, 1), 0.12f);
}

}  // namespace Toys::Peluche
