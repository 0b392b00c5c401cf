/*
 * Drives the tune from the crank and the lid from the finger. Each frame the crank's spin is
 * smoothed into a speed, which moves the tune on and is passed to the stars; the shade is then set
 * from the lid's angle, wherever its tween has got to.
 */
#include "Scripts/toys/music/carillon/ControllerCarillon.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Carillon {
namespace {

constexpr float angoloAperto = 90;
constexpr float volumeNote = 0.3f;
constexpr float volumeGancio = 0.3f;

}  // namespace

void ControllerCarillon::OnStart() {
    if (Shell::Controller::IsCreato())
        indiceMelodia = Shell::Controller::Instance()->seedRandom % std::ssize(melodie);
    // Without a shell the preset index is used; `at` throws if it is outside the list.
    melodia = melodie.at(indiceMelodia);
    coperchio->SetLocalRotation({});
    // The scene's brightness is kept as the goal for an open lid, and the light starts dark
    // because the lid starts shut.
    alfaLuceIniziale = std::exchange(luce->color.a, 0);
}

void ControllerCarillon::OnFrame() {
    velocita = -manovellaRigid->Spin().z / deltaAngoloMassimo;
    velocitaSmooth = Lerp(velocitaSmooth, velocita, Time::Delta() * lerpVelocitaSmooth);
    AvanzaMelodia();
    for (const Handle<StellaCarillon>& stella : stelle) stella->AggiornaVelocita(velocitaSmooth);
    AggiornaBuio();
}

void ControllerCarillon::AvanzaMelodia() {
    progressoBattuta += Time::Delta() * velocitaSmooth * modficatoreVelocitaProgresso;
    if (std::abs(progressoBattuta) < durataBattuta) return;
    Suona();
    // What goes beyond a beat is dropped, so a frame sounds one beat at most. The sign is read
    // before it is lost, and picks which neighbour comes next.
    if (std::exchange(progressoBattuta, 0) > 0) {
        Incrementa(battutaAttuale, melodia.Battute());
    } else {
        Decrementa(battutaAttuale, melodia.Battute());
    }
}

void ControllerCarillon::AggiornaBuio() {
    const float apertura = DeltaAngle(0, coperchio->LocalEuler().x) / angoloAperto;
    // Half open, at 45 degrees, gives 0.25; from about 85 degrees the shade is switched off.
    buio->color.a = Lerp(0.5f, 0.0f, apertura);
    buio->Owner().SetActive(apertura < 0.94f);
}

void ControllerCarillon::Suona() {
    VibrationManager::Instance()->VibraMedium();
    const ClipPtr suono = melodia.Suono(battutaAttuale, note);
    // A rest still vibrates, but shows no note.
    if (!suono) return;
    Play(suono, 1, 0, volumeNote);
    particellaNote->Play();
}

void ControllerCarillon::ApriCoperchio() {
    Play(suoniApertura, 1, 0.05f, volumeGancio);
    MuoviCoperchio(angoloAperto, alfaLuceIniziale, 2);
    for (const Handle<StellaCarillon>& stella : stelle) stella->Appari();
}

void ControllerCarillon::ChiudiCoperchio() {
    MuoviCoperchio(0, 0, 5).SetOnComplete([this] { Play(suoniChiusura, 1, 0.05f, volumeGancio); });
    for (const Handle<StellaCarillon>& stella : stelle) stella->Scompari();
}

Tween& ControllerCarillon::MuoviCoperchio(float angolo, float alfaLuce, float tempo) {
    MirvoTween::Alpha(luce, alfaLuce, tempo).SetCancellaTweenSimili();
    return MirvoTween::RuotaX(coperchio, angolo, tempo)
        .SetCurva(CurvaAnimazione::Logaritmica())
        .SetCancellaTweenSimili();
}

}  // namespace Toys::Carillon
