/*
 * Animates one interface element in or out with up to four parts at once, each with its own delay,
 * easing and duration. Positions are measured from a rest pose that is read again at each enable.
 * The callbacks and the final switching off do not hang on the animations themselves: `Invoker`
 * runs them once the computed total time has passed.
 */
#include "MirvoFramework/widgets/TransizioniUI.h"

#include "Engine/animation/Animate.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Scene.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/widgets/Invoker.h"

namespace MirvoFramework {
namespace {

void Regola(Motion& moto, const auto& parte) {
    moto.With(parte.easing).Delayed(parte.delay).InRealTime();
}

/// A scene that is still being described is not playing yet.
bool IsInGioco() {
    if (IsBuilding()) Log::Warning("Vai in PlayMode!");
    return !IsBuilding();
}

}  // namespace

void TransizioniUI::Appari() {
    if (!animazioneInEntrata || Animate::IsRunning(Owner())) return;
    // Activation comes before any part is set up, because `OnEnable` reads the rest pose and the
    // lines below move the element away from it.
    if (!Owner().IsActiveSelf()) {
        Owner().SetActive(true);
        // Being enabled has just made it appear.
        if (onEnable && IsLive()) return;
    }

    const auto& [scala, opacita, movimento, rotazione] = appari;
    if (scala.attiva) {
        Owner().SetLocalScale(scala.valore);
        Regola(Animate::Scale(Owner(), scalaIniziale, scala.tempo), scala);
    }
    if (const auto [visual, alfa] = Opacita(); opacita.attiva && visual) {
        *alfa = opacita.valore;
        Regola(Animate::Opacity(visual, 1, opacita.tempo), opacita);
    }
    // The offset is subtracted on the way in and added on the way out. With rest at x 0 and a
    // value of 100 in both, the element enters from -100 and leaves towards 100, travelling one
    // way throughout.
    if (movimento.attiva) {
        Frame().SetAnchoredPosition(posizioneIniziale - movimento.valore);
        Regola(Animate::AnchoredPosition(Owner(), posizioneIniziale, movimento.tempo), movimento);
    }
    // Only z is replaced; x and y keep their angles. A value of 90 starts at -90 and turns by 90,
    // ending at 0.
    if (rotazione.attiva) {
        Owner().SetWorldEuler(Vec3(Vec2(Owner().WorldEuler()), -rotazione.valore));
        Regola(Animate::Turn(Owner(), Axis::forward, rotazione.valore, rotazione.tempo), rotazione);
    }
    Programma(&TransizioniUI::CallbakAppari, CalcolaTempoAnimazione(TipoAnimazione::apparizione));
}

void TransizioniUI::Scompari(bool disableOnEnd) {
    if (!animazioneInUscita) return;

    const auto& [scala, opacita, movimento, rotazione] = scompari;
    if (scala.attiva) Regola(Animate::Scale(Owner(), scala.valore, scala.tempo), scala);
    if (const Handle<Component> visual = Opacita().first; opacita.attiva && visual) {
        Regola(Animate::Opacity(visual, opacita.valore, opacita.tempo), opacita);
    }
    if (movimento.attiva) {
        const Vec2 arrivo = posizioneIniziale + movimento.valore;
        Regola(Animate::AnchoredPosition(Owner(), arrivo, movimento.tempo), movimento);
    }
    if (rotazione.attiva) {
        Regola(Animate::Turn(Owner(), Axis::forward, rotazione.valore, rotazione.tempo), rotazione);
    }

    const float tempo = CalcolaTempoAnimazione(TipoAnimazione::scomparsa);
    Programma(&TransizioniUI::CallbakScompari, tempo);
    // Queued after the callback with the same wait, so listeners are called before the element is
    // reset and switched off.
    if (disableOnEnd) Programma(&TransizioniUI::Disattiva, tempo);
}

// Stopping comes first, or a running animation would write over the values restored here.
void TransizioniUI::Resetta() {
    Animate::Stop(Owner());
    Owner().SetRotation(rotazioneIniziale).SetLocalScale(1);
    Frame().SetAnchoredPosition(posizioneIniziale);
    if (float* alfa = Opacita().second) *alfa = opacitaIniziale;
}

// The reset has to precede the switching off: the next `OnEnable` takes whatever pose it finds as
// the one at rest, which would otherwise be the vanished one.
void TransizioniUI::Disattiva() {
    Resetta();
    Owner().SetActive(false);
}

void TransizioniUI::PrendiReference() {
    rotazioneIniziale = Owner().Rotation();
    posizioneIniziale = Frame().AnchoredPosition();
    scalaIniziale = Owner().LocalScale();
    if (const float* alfa = Opacita().second) opacitaIniziale = *alfa;
}

// Parts that are off do not count, and with none on the result is 0. A part with delay 0.5 and
// duration 0.2 beside one with 0 and 1 gives 1.5, though the last motion ends at 1: the sum may be
// longer than needed, never shorter.
float TransizioniUI::CalcolaTempoAnimazione(TipoAnimazione tipo) const {
    const Animazione& animazione = tipo == TipoAnimazione::apparizione ? appari : scompari;
    float delay = 0, tempo = 0;
    const auto conta = [&](const auto& parte) {
        if (!parte.attiva) return;
        delay = std::max(delay, parte.delay);
        tempo = std::max(tempo, parte.tempo);
    };
    conta(animazione.scala);
    conta(animazione.opacita);
    conta(animazione.movimento);
    conta(animazione.rotazione);
    return delay + tempo;
}

void TransizioniUI::TestaAppari() {
    if (IsInGioco()) Appari();
}

void TransizioniUI::TestaScompari() {
    if (IsInGioco()) Scompari(disattivaAllUscita);
}

void TransizioniUI::TESSST() const {
    Log::Info("sakdjk");
}

void TransizioniUI::OnEnable() {
    PrendiReference();
    if (onEnable) Appari();
}

void TransizioniUI::OnStart() {
    if (onStart) Appari();
}

// An image wins over a group when both are present. The pointer leads into the component itself,
// so use it at once and do not store it.
std::pair<Handle<Component>, float*> TransizioniUI::Opacita() const {
    if (const Handle<UiImage> immagine = Owner().Get<UiImage>()) {
        return {immagine, &immagine->color.a};
    }
    const Handle<UiGroup> gruppo = Owner().Get<UiGroup>();
    return {gruppo, gruppo ? &gruppo->alpha : nullptr};
}

// The element may be destroyed during the wait, so the call holds a handle and does nothing if
// that has become empty.
void TransizioniUI::Programma(void (TransizioniUI::*azione)(), float attesa) {
    Invoker::InvokeDelayed(
        [self = Handle(*this), azione] {
            if (self) std::invoke(azione, *self);
        },
        attesa);
}

}  // namespace MirvoFramework
