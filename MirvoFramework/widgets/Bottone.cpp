/*
 * Turns pointer events into the gestures of a button, and answers them with callbacks, sounds and
 * animations of its elements. A press sets premuto, which the later steps of the gesture test; the
 * flags for exit, long press and cancel then decide whether lifting the pointer counts as a tap.
 * Anima passes a gesture to the elements, which pick a target value and its timing and either
 * write it or start a tween. Inside a scroll rect, drags are forwarded to it and cancel the press.
 */
#include "MirvoFramework/widgets/Bottone.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace MirvoFramework {
namespace {

using TipoAnimazione = Bottone::TipoAnimazione;
using TipoSuono = Bottone::Suono::TipoSuono;

// Release, cancel and activate all lead back to the rest value; they differ only in their timing.
template <class Parte>
auto Obiettivo(const Parte& parte, TipoAnimazione tipo) {
    if (tipo == TipoAnimazione::Premi) return parte.valorePremuto;
    return tipo == TipoAnimazione::Disattiva ? parte.valoreDisattivato : parte.valoreIniziale;
}

// Pressed and disabled positions are offsets from rest, unlike the other parts, whose values are
// absolute. With rest at x 100 and a pressed offset of -4, the target is 96; at rest nothing is
// added.
Vec3 Obiettivo(const Bottone::Elemento::Movimento& parte, TipoAnimazione tipo) {
    const bool aRiposo = tipo != TipoAnimazione::Premi && tipo != TipoAnimazione::Disattiva;
    // The empty angle brackets select the template; a plain call would prefer this overload and
    // recurse without end.
    return Obiettivo<>(parte, tipo) + (aRiposo ? Vec3() : parte.valoreIniziale);
}

}  // namespace

const Bottone::ParametriSuono& Bottone::Suono::PrendiParametriInBaseAlTipoSuono(
    TipoSuono tipo) const {
    switch (tipo) {
        case TipoSuono::OnTap: return onTap;
        case TipoSuono::OnLongPress: return onLongPress;
        case TipoSuono::OnCancel: return onCancel;
        case TipoSuono::OnActivate: return onActivate;
        case TipoSuono::OnDeactivate: return onDeactivate;
        default: return onPress;
    }
}

const ParametriAnimazione& Bottone::Elemento::Animazione::PrendiParametriInBaseAlTipoAnimazione(
    TipoAnimazione tipo) const {
    switch (tipo) {
        case TipoAnimazione::Rilascia: return onRelease;
        case TipoAnimazione::Cancella: return onCancel;
        case TipoAnimazione::Attiva: return onActivate;
        case TipoAnimazione::Disattiva: return onDeactivate;
        default: return onPress;
    }
}

Bottone::Elemento::Elemento(Object& oggetto) : gameObject(oggetto) {
    AggiornaGraphicElemento();
}

void Bottone::Elemento::AggiornaGraphicElemento() {
    nome = gameObject->name;
    // Fetched before the pose, which reads the frame of graphic when the scale works on the rect
    // size.
    graphic = gameObject->Get<UiGraphic>();
    PrendiPosaIniziale();
}

void Bottone::Elemento::PrendiPosaIniziale() {
    scala.valoreIniziale =
        scala.usaRectTransform ? Vec3(graphic->Frame().Size(), 0) : gameObject->LocalScale();
    movimento.valoreIniziale = gameObject->LocalPosition();
    rotazione.valoreIniziale = gameObject->LocalEuler();
}

// Also saves the colour, which PrendiPosaIniziale leaves as configured.
void Bottone::Elemento::SalvaValoriIniziali() {
    PrendiPosaIniziale();
    if (graphic) colore.valoreIniziale = graphic->color;
}

void Bottone::Elemento::Anima(TipoAnimazione tipo, bool istantanea) const {
    if (!gameObject) return;
    // Stops a press animation still under way, so that it does not compete with the release. The
    // new tweens read their start at their first step and so continue from the value reached.
    MirvoTween::Cancella(gameObject);

    const auto porta = [&](const auto& parte, auto scrivi, auto creaTween) {
        const auto valore = Obiettivo(parte, tipo);
        const ParametriAnimazione& parametri = parte.PrendiParametriInBaseAlTipoAnimazione(tipo);
        // Writes the target at once, ignoring both duration and delay.
        if (istantanea) {
            scrivi(valore);
        } else {
            Tween& tween = creaTween(valore, parametri.durata);
            tween.SetDelay(parametri.delay).SetCurva(parametri.curva).SetIgnoreTimeScale();
        }
    };

    if (SCALA && scala.usaRectTransform) {
        // Captures its own handle by value because the tween keeps a copy of it after this call
        // has returned. The other lambdas may capture by reference, since porta runs them before
        // it returns.
        const auto misura = [rect = Handle(graphic->Frame())](Vec2 v) { rect->SetSize(v); };
        porta(scala, misura, [&](Vec2 v, float t) -> Tween& {
            // A value tween changes nothing on the object itself, so the size is written by its
            // update callback.
            return MirvoTween::Valore(gameObject, graphic->Frame().Size(), v, t)
                .SetOnUpdate(misura);
        });
    } else if (SCALA) {
        porta(
            scala, [&](Vec3 v) { gameObject->SetLocalScale(v); },
            [&](Vec3 v, float t) -> Tween& { return MirvoTween::Scala(gameObject, v, t); });
    }
    if (MOVIMENTO) {
        porta(
            movimento, [&](Vec3 v) { gameObject->SetLocalPosition(v); },
            [&](Vec3 v, float t) -> Tween& {
                // The rest pose is read in local space, so the tween has to move in it too.
                return MirvoTween::Muovi(gameObject, v, t).SetLocalCoordinate();
            });
    }
    if (ROTAZIONE) {
        porta(
            rotazione, [&](Vec3 v) { gameObject->SetLocalEuler(v); },
            [&](Vec3 v, float t) -> Tween& {
                return MirvoTween::Ruota(gameObject, v, t).SetLocalCoordinate();
            });
    }
    if (COLORE) {
        porta(
            colore, [&](Color c) { graphic->color = c; },
            [&](Color c, float t) -> Tween& { return MirvoTween::Colore(graphic, c, t); });
    }
}

Bottone::Elemento& Bottone::AggiungiScala(Object& oggetto, float fattore) {
    Elemento& elemento = elementi.emplace_back(oggetto);
    elemento.SCALA = true;
    // Fixed as an absolute scale here: 2 with a factor of 0.9 gives 1.8, and it does not follow a
    // rest scale saved later.
    elemento.scala.valorePremuto = oggetto.LocalScale() * fattore;
    return elemento;
}

void Bottone::Attiva(bool animazioneIstantantea) {
    attivo = interactable = true;
    Anima(TipoAnimazione::Attiva, animazioneIstantantea);
    Suona(TipoSuono::OnActivate);
    Annuncia("OnAttiva", callback.onAttiva);
}

void Bottone::Disattiva(bool animazioneIstantantea) {
    attivo = interactable = false;
    Anima(TipoAnimazione::Disattiva, animazioneIstantantea);
    Suona(TipoSuono::OnDeactivate);
    Annuncia("OnDisattiva", callback.onDisattiva);
}

void Bottone::DebugPrint(std::string_view message) const {
    if (debug) Log::Info("{}", message);
}

void Bottone::OnPointerDown() {
    // Only the start of a press is refused here; lifting and leaving depend on premuto.
    if (!interactable) return;
    hasLongPressed = hasExit = hasCanceled = false;
    premuto = true;
    timerPremuto = 0;
    Anima(TipoAnimazione::Premi);
    Suona(TipoSuono::OnPress);
    Annuncia("OnPress", callback.onPress);
}

void Bottone::OnPointerUp() {
    if (!premuto) return;
    // A press that left the button, became a long press or was cancelled gives no tap, but still
    // raises onRelease below.
    if (!hasExit && !hasLongPressed && !hasCanceled) {
        Annuncia("OnTap", callback.onTap);
        Suona(TipoSuono::OnTap);
        Anima(TipoAnimazione::Rilascia);
    }
    Annuncia("OnRelease", callback.onRelease);
    premuto = hasLongPressed = hasExit = hasDragged = hasCanceled = false;
}

void Bottone::OnPointerExit() {
    if (!premuto) return;
    // The press stays open, so OnPointerUp still ends it and clears the flags.
    hasExit = true;
    Cancella();
}

void Bottone::OnBeginDrag() {
    Annuncia("OnBeginDrag", callback.onBeginDrag);
    hasDragged = true;
}

void Bottone::OnDrag() {
    DebugPrint("OnDrag");
    // Inside a scroll rect the drag belongs to the scrolling, so the button's own event is held
    // back. OnEndDrag does the same, while onBeginDrag is raised either way.
    if (!scrollRect) callback.onDrag.Invoke();
}

void Bottone::OnEndDrag() {
    if (!scrollRect) callback.onEndDrag.Invoke();
}

void Bottone::OnCreate() {
    for (Elemento& elemento : elementi) elemento.PrendiPosaIniziale();
}

void Bottone::OnFrame() {
    if (!premuto) return;
    Annuncia("OnKeep", callback.onKeep);
    timerPremuto += Time::RealDelta();
    // The threshold must be exceeded, not just met, and a press gives at most one long press.
    if (timerPremuto <= sogliaLongPress || hasExit || hasCanceled || hasLongPressed) return;
    // While the count is 0, holding never sets hasLongPressed, so lifting the pointer can still be
    // a tap however long it was down.
    if (callback.onLongPress.GetPersistentEventCount() == 0) return;

    hasLongPressed = true;
    Annuncia("OnLongPress", callback.onLongPress);
    Suona(TipoSuono::OnLongPress);
    // The elements return to rest while the pointer is still down; OnPointerUp then skips its own
    // release animation.
    Anima(TipoAnimazione::Rilascia);
}

void Bottone::OnDisable() {
    // When the application quits, no exit callback, sound or tween is started.
    if (!isApplicationQuitting) Cancella();
}

void Bottone::OnPointerDown(const PointerEvent& pointer) {
    OnPointerDown();
    // Forwarded even if the button refused the press, so a scroll can begin on a disabled button.
    if (scrollRect) scrollRect->OnDragPrepare(pointer);
}

void Bottone::OnDragBegin(const PointerEvent& pointer) {
    OnBeginDrag();
    if (!scrollRect) return;
    scrollRect->OnDragBegin(pointer);
    // Once the drag scrolls, the press must not end as a tap; hasCanceled prevents that.
    if (premuto) Cancella();
}

void Bottone::OnDragMove(const PointerEvent& pointer) {
    OnDrag();
    if (scrollRect) scrollRect->OnDragMove(pointer);
}

void Bottone::OnDragEnd(const PointerEvent& pointer) {
    if (scrollRect) scrollRect->OnDragEnd(pointer);
    OnEndDrag();
}

void Bottone::Annuncia(std::string_view gesto, const EventoWrapped& evento) const {
    DebugPrint(gesto);
    evento.Invoke();
}

void Bottone::Cancella() {
    hasCanceled = true;
    Annuncia("OnExit", callback.onExit);
    Suona(TipoSuono::OnCancel);
    Anima(TipoAnimazione::Cancella);
}

void Bottone::Anima(TipoAnimazione tipo, bool istantanea) const {
    for (const Elemento& elemento : elementi) elemento.Anima(tipo, istantanea);
}

void Bottone::Suona(TipoSuono tipo) const {
    if (!SUONO || !AudioManager::IsCreato()) return;
    const ParametriSuono& voce = suono.PrendiParametriInBaseAlTipoSuono(tipo);
    Play(voce.suono, voce.pitch, voce.randomPitch, voce.volume);
}

}  // namespace MirvoFramework
