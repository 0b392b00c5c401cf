/*
 * Runs a pinball table: it launches the ball, turns touches into flipper motor speeds, keeps the
 * score and moves the target. OnFrame reads the fingers and then checks whether the ball has
 * dropped below the drain line, in which case Perdi takes points and launches it again. Bumpers
 * and the target call in from their own trigger volumes through AddPunti and PrendiObiettivo.
 * Score changes pass through AddPunti or TogliPunti, which keep the text in step with the number.
 */
#include "Scripts/toys/physics/pinball/Pinball.h"

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/TrailRenderer.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Pinball {

using namespace MirvoFramework;

void Pinball::OnStart() {
    // Kept as the base for Shake, which returns the camera here when it ends.
    posTelecameraIniziale = telecamera->Position();
    SpawnaPallina();
    SpawnaObiettivo();
}

void Pinball::SpawnaPallina() {
    Play(suonoLancio);
    pallina->SetPosition(spawner->Position());
    // Drops the speed and spin of the last ball before the new launch is set.
    pallinaRigid->Stop();
    Dice& dadi = Random();
    const float lato = dadi.Value() < 0.5f ? -1.0f : 1.0f;
    pallinaRigid->SetVelocity({lato, dadi.Range(25.0f, 30.0f)});
    // Cleared after the move, or the trail would draw a streak from the drain up to the launch
    // point.
    if (const auto scia = pallina->GetInChildren<TrailRenderer>()) scia->Clear();
}

void Pinball::SpawnaObiettivo() {
    const int posti = static_cast<int>(posizioniObiettivo.size());
    // With a single spot there is no other to draw: the target stays where it is.
    if (posti < 2) {
        if (posti == 1) obiettivo->SetPosition(posizioniObiettivo[0]->Position());
        return;
    }
    // Draws again until the spot changes, which can only end with two or more. With three spots
    // and the target at 1, a draw of 1 is thrown away and 0 or 2 is taken.
    int nuovo = indiceObiettivo;
    while (nuovo == indiceObiettivo) nuovo = Random().Range(0, posti);
    indiceObiettivo = nuovo;
    obiettivo->SetPosition(posizioniObiettivo[indiceObiettivo]->Position());
}

void Pinball::OnFrame() {
    const auto tocchi = Input::Touches();
    // With no finger left, everything is reset, so a release that was never reported cannot leave
    // a flipper up.
    if (tocchi.empty()) {
        toccoSx = toccoDx = false;
        latiDita.clear();
        AbbassaBraccio(Braccio::Sx);
        AbbassaBraccio(Braccio::Dx);
    } else {
        for (const Touch& touch : tocchi) {
            if (touch.phase == Touch::Phase::Began) {
                // The exact middle counts as left: 540 on a screen 1080 wide gives 0.5, which is
                // not above the limit.
                const Braccio lato =
                    touch.position.x / float(Screen::Size().x) > 0.5f ? Braccio::Dx : Braccio::Sx;
                (lato == Braccio::Dx ? toccoDx : toccoSx) = true;
                latiDita[touch.id] = lato;
                PlaySuonoBraccio();
            } else if (touch.phase == Touch::Phase::Ended) {
                // The side that this finger pressed, wherever it has moved since.
                if (const auto trovato = latiDita.find(touch.id); trovato != latiDita.end()) {
                    (trovato->second == Braccio::Dx ? toccoDx : toccoSx) = false;
                    latiDita.erase(trovato);
                }
                PlaySuonoBraccio();
            }
        }
        // Applied on each frame with a touch, from the flags and not from the events, so a held
        // finger keeps its flipper raised.
        toccoSx ? AlzaBraccio(Braccio::Sx) : AbbassaBraccio(Braccio::Sx);
        toccoDx ? AlzaBraccio(Braccio::Dx) : AbbassaBraccio(Braccio::Dx);
    }
    if (pallina->Position().y < lineaMorte->Position().y) Perdi();
}

void Pinball::PlaySuonoBraccio() {
    Play(suonoBraccio, 1, 0.1f, 0.4f);
    VibrationManager::Instance()->VibraMedium(true, 0);
}

// The two hinges mirror each other, so the same push needs opposite signs: with 1500 the left
// motor gets 1500 and the right one -1500.
void Pinball::AlzaBraccio(Braccio braccio) {
    HingeJoint2D& cerniera = braccio == Braccio::Sx ? *braccioSx : *braccioDx;
    cerniera.motor.speed = braccio == Braccio::Sx ? potenzaAlzata : -potenzaAlzata;
}

// potenzaRitorno is itself negative, so at -700 the left motor gets -700 and the right one 700,
// the reverse of the way up.
void Pinball::AbbassaBraccio(Braccio braccio) {
    HingeJoint2D& cerniera = braccio == Braccio::Sx ? *braccioSx : *braccioDx;
    cerniera.motor.speed = braccio == Braccio::Sx ? potenzaRitorno : -potenzaRitorno;
}

// The relaunch lifts the ball back to the spawner, which has to be above the drain line; otherwise
// the loss would repeat on the next frame.
void Pinball::Perdi() {
    Play(suonoMorte, 1, 0, 0.4f);
    TogliPunti(10);
    SpawnaPallina();
}

void Pinball::AddPunti(int punti) {
    Play(suonoBumper, 1, 0.07f, 1);
    punteggio += punti;
    scrittaPunti->text = std::to_string(punteggio);
    AnimazioneScritta();
}

void Pinball::TogliPunti(int punti) {
    // The score stops at zero: losing 10 from 4 leaves 0, not -6.
    punteggio = std::max(punteggio - punti, 0);
    scrittaPunti->text = std::to_string(punteggio);
    AnimazioneScritta();
}

void Pinball::PrendiObiettivo() {
    Play(suonoObiettivo, 1, 0, 0.25f);
    // Goes through AddPunti, so the target also plays the bumper's sound and bounces the score
    // text.
    AddPunti(10);
    particelle->Play();
    SpawnaObiettivo();
}

void Pinball::AnimazioneScritta() {
    Object& scritta = scrittaPunti->Owner();
    // Stops a bounce still under way, so that quick scores restart it and do not pull the text two
    // ways.
    MirvoTween::Cancella(scritta);
    // The second half starts 0.1 seconds later, when the text may be gone with its scene, hence
    // the handle that is tested before use.
    MirvoTween::ScalaY(scritta, 1.5f, 0.1f).SetOnComplete([handle = Handle<Object>(scritta)] {
        if (handle) MirvoTween::ScalaY(handle, 1, 0.1f);
    });
}

void Pinball::Tilt() {
    Run(Shake());
    Play(suonoShake, 1, 0.07f, 1);
}

Routine Pinball::Shake() {
    Dice& dadi = Random();
    for (int i = 0; i < frameShake; ++i) {
        // Offset from the saved place and not from the current one, so the jolts do not add up,
        // even if two shakes overlap. Its length is counted in frames, so it is shorter at a
        // higher frame rate.
        telecamera->SetPosition(posTelecameraIniziale +
                                Vec3(dadi.Range(-potenzaShake, potenzaShake),
                                     dadi.Range(-potenzaShake, potenzaShake), 0));
        co_await NextFrame();
    }
    telecamera->SetPosition(posTelecameraIniziale);
}

void Pinball_Bumper::Scala(float valore) {
    trans->SetLocalScale(Vec3(flipped ? -valore : valore, valore, valore));
}

void Pinball_Bumper::OnFrame() {
    if (scala == 1) return;
    // Covers a share of the distance left, so the return slows as it nears 1: at speed 1 and a
    // frame of 0.02 seconds, 1.5 becomes 1.49. The clamp keeps a long frame from overshooting.
    scala = Mix(scala, 1.0f, Clamp01(Time::Delta() * velocitaRitorno));
    // Close enough to stop for good, so that a bumper left alone costs nothing.
    if (std::abs(scala - 1) < 1e-3f) scala = 1;
    Scala(scala);
}

void Pinball_Bumper::OnOverlapBegin2D(Collider2D&) {
    // Set and not added, so a second hit during the return starts again from full size and does
    // not grow past it.
    scala = scalaGigante;
    Scala(scala);
    pinballScript->AddPunti(punteggio);
}

}  // namespace Toys::Pinball
