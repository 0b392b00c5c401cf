/*
 * Runs one putt from press to hole. A press puts the ball on the tee and starts the aim, each drag
 * update recomputes the pull and the power from the finger's place, and the release turns both
 * into the ball's velocity. `isOnOggetto` ties these steps together: drags and releases are
 * ignored unless a press has set it. Holing the ball resets it, scores and moves the hole on.
 */
#include "Scripts/toys/physics/minigolf/Minigolf.h"

#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Minigolf {
namespace {

/// The touch area's scale while aiming, and after each shot.
constexpr float scalaMira = 80;
constexpr float scalaDopoTiro = 40;
/// Power between two clicks of the arrow growing.
constexpr float passoCarica = 0.5f;

}  // namespace

float Minigolf::Potenza(float lunghezzaTiro) {
    // The doubled pull, 0 to 10, maps onto 5 to 8: a pull of 2.5 gives 6.5. The minimum holds
    // longer pulls at 8.
    return std::min(Remap(2 * lunghezzaTiro, 0, 10, 5, 8), 8.0f);
}

void Minigolf::OnStart() {
    scrittaPunti->text = std::to_string(punti);
    freccia->SetActive(false);
    traiettoria->SetActive(false);
}

void Minigolf::OnPhysicsStep() {
    if (pallina->Speed() > velocitaMassima)
        pallina->SetVelocity(Normalized(pallina->Velocity()) * velocitaMassima);
}

void Minigolf::OnPress(Tocco&) {
    // Widened so that a long drag still ends over the area, as `Lancia` shoots only if
    // `isOnGameObject` is set.
    trigger->SetLocalScale(scalaMira);
    isOnOggetto = true;
    scattoCarica = 0;
    potenza = Potenza(0);
    direzioneLancio = {};
    ResetPalla();
    Play(suoniPosa, 1, 0.05f, 0.6f);
}

void Minigolf::ResetPalla() {
    freccia->SetActive(true).SetLocalScale(1);
    Object& palla = pallina->Owner();
    palla.SetPosition(spawer->Position()).SetRotation({});
    pallina->Stop();
    pallina->SetSpin({});
    sciaPallina->Clear();
    // The trail is cleared again a frame later, in case it has recorded the jump to the tee by
    // then.
    Run(PulisciScia());
}

Routine Minigolf::PulisciScia() {
    co_await NextFrame();
    sciaPallina->Clear();
}

void Minigolf::OnKeep(Tocco& tocco) {
    if (!isOnOggetto) return;
    if (!traiettoria->IsActiveSelf()) traiettoria->SetActive(true);
    direzioneLancio = spawer->Position() - tocco.posizioneWorld;
    potenza = Potenza(Length(direzioneLancio));

    const Vec3 verso = AzzeraAsseY(direzioneLancio);
    freccia->SetLocalScale({1, 1, Remap(potenza, 5, 8, 1, 7)});
    // A pull with no horizontal part has no direction to normalise, so both markers keep their
    // last rotation.
    if (Length(verso) > 0) {
        const Vec3 avanti = Normalized(verso);
        freccia->SetRotation(LookRotation(-avanti));
        traiettoria->SetRotation(LookRotation(avanti));
    }

    // Power 6.2 gives 1.2 / 0.5, cut down to step 2, and a click at pitch 1.12. Easing off lowers
    // the step silently, so growing again clicks again.
    const int scatto = static_cast<int>((potenza - 5) / passoCarica);
    if (scatto != scattoCarica) {
        if (scatto > scattoCarica) Play(suoniCarica, 1 + 0.06f * scatto, 0.02f, 0.5f);
        scattoCarica = scatto;
    }
}

void Minigolf::Lancia(Tocco& tocco) {
    if (!tocco.isOnGameObject || !isOnOggetto) return;
    trigger->SetLocalScale(scalaDopoTiro);
    isOnOggetto = false;
    freccia->SetActive(false);
    traiettoria->SetActive(false);
    // The pull counts twice, in the power and in the vector's length: a pull of 2 gives 6.2 * 2 =
    // 12.4, one of 5 gives 40.
    pallina->SetVelocity(potenza * direzioneLancio);
    const float forza = Clamp(Length(direzioneLancio) / 4, 0.0f, 1.0f);
    Play(suoniColpo, 1, 0.05f, 0.35f + 0.65f * forza);
}

void Minigolf::TriggerBuca(const std::string&) {
    Buca();
}

void Minigolf::Buca() {
    Play(applauso);
    Play(suoniBuca, 1, 0.05f, 0.8f);
    particelleVittoria->PlayAt(buca->Position());
    ResetPalla();
    scrittaPunti->text = std::to_string(++punti);
    // Wraps from the last spot to the first; the list must not be empty.
    indiceBuca = (indiceBuca + 1) % static_cast<int>(posizioniBuche.size());
    buca->SetPosition(posizioniBuche[indiceBuca]->Position());
}

}  // namespace Toys::Minigolf
