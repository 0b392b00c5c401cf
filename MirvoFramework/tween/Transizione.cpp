/*
 * Plays an object's entrance and exit as parallel tweens of scale, rotation, movement and opacity.
 * Inizializza records the rest pose once; Appari sets the starting values and tweens back to rest,
 * while Scompari tweens away from the present state. Both go through Avvia, which cancels what is
 * running, raises the events and schedules the end. The flags `isAppearing` and `isDisappearing`
 * block a repeated call and give way to the opposite one.
 */
#include "MirvoFramework/tween/Transizione.h"

#include "Engine/platform/Runtime.h"
#include "Engine/ui/UiRect.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace MirvoFramework {
namespace {

std::string_view Proprieta(const Transizione::AnimazioneOpacita& parte) {
    // The property name counts only when `hasMaterial` is set.
    return parte.hasMaterial ? parte.nomeProprietaColore : std::string_view();
}

bool RichiediPlayMode() {
    if (!Runtime::IsRunning()) Log::Warning("♦ Transizione: Chiamami in PLAY MODE!");
    return Runtime::IsRunning();
}

}  // namespace

float Transizione::AnimazioneCompleta::TempoAnimazioneTotale() const {
    const auto durata = [](bool attiva, const Animazione& parte) {
        return attiva ? parte.parametri.DurataComplessiva() : 0;
    };
    // The parts run side by side, so the longest one decides: 0.3 for scale and 0.5 for opacity
    // give 0.5. A part that is switched off counts as 0.
    return std::max({durata(SCALA, scala), durata(MOVIMENTO, movimento),
                     durata(ROTAZIONE, rotazione), durata(OPACITA, opacita)});
}

void Transizione::OnCreate() {
    MirvoTween::Instance()->Crea();
    // An interface element is not in its place until the layout has run.
    if (!Owner().Get<UiRect>()) Inizializza();
}

void Transizione::OnEnable() {
    if (onEnable) Appari();
}

void Transizione::OnStart() {
    Inizializza();
    // With `onEnable` set, the entrance has already been started by OnEnable.
    if (onStart && !onEnable) Appari();
}

void Transizione::OnDisable() {
    // Once the tweens are cancelled, the delayed end from Avvia cannot be relied on to clear
    // these. A flag left at true would make the next Appari or Scompari return early.
    isAppearing = isDisappearing = false;
    MirvoTween::Cancella(Owner());
}

void Transizione::Inizializza() {
    // The first call wins, whether it comes from OnCreate, OnStart or an early Appari, so later
    // calls cannot record a half-animated pose as the rest.
    if (std::exchange(*inizializzato, true)) return;
    // Has to exist before GetOpacity below, which reads through it.
    elementoGrafico = ElementoGrafico(Owner(), true);
    scalaIniziale = Owner().LocalScale();
    rotazioneIniziale = Owner().LocalRotation();
    posizioneIniziale = Owner().Position();
    posizioneLocaleIniziale = Owner().LocalPosition();
    if (animazioneEntrata.OPACITA) {
        opacitaIniziale = GetOpacity(animazioneEntrata.opacita);
    } else if (animazioneUscita.OPACITA) {
        opacitaIniziale = GetOpacity(animazioneUscita.opacita);
    }
}

void Transizione::Appari(Callback callback) {
    if (!Runtime::IsRunning()) return;
    Inizializza();
    isDisappearing = false;
    // A second call during an entrance is ignored together with its callback. The flag is set
    // before SetActive, so an OnEnable that calls Appari in turn stops here.
    if (std::exchange(isAppearing, true)) return;
    Owner().SetActive(true);
    // An object that is not `statico` may have been moved since, so its present place is recorded,
    // but not in the middle of a tween, when it is off its place. This must come before Avvia,
    // which cancels the tweens that are tested for.
    if (!statico && !MirvoTween::IsTweening(Owner())) posizioneIniziale = Owner().Position();

    Avvia(animazioneEntrata, isAppearing, std::move(callback));
    EntraScalaERotazione();
    EntraMovimento();
    EntraOpacita();
}

void Transizione::Scompari(bool disattiva, Callback callback) {
    if (!Runtime::IsRunning()) return;
    Inizializza();
    // On an object that is already off nothing happens, and the callback is not called.
    if (!Owner().IsActiveSelf()) return;
    isAppearing = false;
    if (std::exchange(isDisappearing, true)) return;

    // Switching off comes last, after the callback, because OnDisable cancels the object's tweens.
    Avvia(animazioneUscita, isDisappearing, [this, disattiva, callback] {
        if (callback) callback();
        if (disattiva) Owner().SetActive(false);
    });
    Esci();
}

void Transizione::BottoneAppari() {
    if (RichiediPlayMode()) Appari();
}

void Transizione::BottoneScompari() {
    if (RichiediPlayMode()) Scompari(disattivaAllUscita);
}

void Transizione::Avvia(const AnimazioneCompleta& blocco, bool& inCorso, Callback fine) {
    // Cancelling must come before the delayed call and the part tweens are created, or it would
    // remove them too.
    MirvoTween::Cancella(Owner());
    blocco.eventoAnimazioneIniziata.Invoke();
    // `blocco` and `inCorso` refer to members of this component, so the handle is tested before
    // either is touched.
    const auto concludi = [self = Handle(*this), &blocco, &inCorso, fine] {
        if (!self) return;
        // Cleared before the event and the callback, so that either may start the same animation
        // again without being refused.
        inCorso = false;
        blocco.eventoAnimazioneFinita.Invoke();
        if (fine) fine();
    };
    MirvoTween::DelayedCall(Owner(), concludi, blocco.TempoAnimazioneTotale());

    // The sound is skipped when there is no AudioManager yet, rather than creating one for it.
    if (blocco.SUONO && AudioManager::IsCreato()) {
        const ParametriSuono& suono = blocco.suono;
        AudioManager::Instance()->Play(suono.suono, suono.pitch, suono.randomPitch, suono.volume);
    }
}

void Transizione::Tempi(Tween& tween, const Animazione& parte) const {
    tween.SetCurva(parte.parametri.curva)
        .SetDelay(parte.parametri.delay)
        .SetIgnoreTimeScale(timeIndipendent);
}

void Transizione::EntraScalaERotazione() {
    if (const auto& parte = animazioneEntrata.scala; animazioneEntrata.SCALA) {
        Owner().SetLocalScale(parte.scala);
        Tempi(MirvoTween::Scala(Owner(), scalaIniziale, parte.parametri.durata), parte);
    } else if (animazioneUscita.SCALA) {
        // With no scale entrance, the rest scale is put back at once, because an earlier exit may
        // have left it changed. Rotation and opacity follow the same pattern.
        Owner().SetLocalScale(scalaIniziale);
    }

    if (const auto& parte = animazioneEntrata.rotazione; animazioneEntrata.ROTAZIONE) {
        // The starting angles are world ones, while the way back runs to the local rest rotation.
        Owner().SetWorldEuler(parte.rotazione);
        Tween& ritorno = MirvoTween::Ruota(Owner(), rotazioneIniziale, parte.parametri.durata);
        Tempi(ritorno.SetLocalCoordinate(), parte);
    } else if (animazioneUscita.ROTAZIONE) {
        Owner().SetLocalRotation(rotazioneIniziale);
    }
}

void Transizione::EntraMovimento() {
    if (!animazioneEntrata.MOVIMENTO) return;
    const AnimazioneMovimento& parte = animazioneEntrata.movimento;
    const bool locale = parte.coordinateLocali;
    // A movement vector is added to the present position, so a `statico` object first returns to
    // rest. If an exit by -500 left it at x -500, an entrance by -500 would otherwise begin at
    // -1000.
    if (statico) Posiziona(Riposo(locale), locale);
    Posiziona(PuntoLontano(parte), locale);
    Tween& ritorno = MirvoTween::Muovi(Owner(), Riposo(locale), parte.parametri.durata);
    Tempi(ritorno.SetLocalCoordinate(locale), parte);
}

void Transizione::EntraOpacita() {
    if (const auto& parte = animazioneEntrata.opacita; animazioneEntrata.OPACITA) {
        SetOpacity(parte.opacita, parte);
        Sfuma(parte, parte.opacita, opacitaIniziale);
    } else if (animazioneUscita.OPACITA) {
        SetOpacity(opacitaIniziale, animazioneUscita.opacita);
    }
}

void Transizione::Esci() {
    if (const auto& parte = animazioneUscita.scala; animazioneUscita.SCALA) {
        Tempi(MirvoTween::Scala(Owner(), parte.scala, parte.parametri.durata), parte);
    }
    if (const auto& parte = animazioneUscita.rotazione; animazioneUscita.ROTAZIONE) {
        Tempi(MirvoTween::Ruota(Owner(), parte.rotazione, parte.parametri.durata), parte);
    }
    if (const auto& parte = animazioneUscita.movimento; animazioneUscita.MOVIMENTO) {
        // The rest point is taken in the coordinates of the entrance, even if the exit moves in
        // the other kind.
        const bool riposoLocale = animazioneEntrata.movimento.coordinateLocali;
        if (statico) Posiziona(Riposo(riposoLocale), riposoLocale);
        Tween& uscita = MirvoTween::Muovi(Owner(), PuntoLontano(parte), parte.parametri.durata);
        Tempi(uscita.SetLocalCoordinate(parte.coordinateLocali), parte);
    }
    if (const auto& parte = animazioneUscita.opacita; animazioneUscita.OPACITA) {
        // Fades from the present opacity, so an entrance interrupted at 0.4 goes on from 0.4
        // without a jump.
        Sfuma(parte, GetOpacity(parte), parte.opacita);
    }
}

void Transizione::Posiziona(Vec3 posizione, bool locale) {
    locale ? Owner().SetLocalPosition(posizione) : Owner().SetPosition(posizione);
}

// The result depends on where the object is now if a vector is used, so position it first.
// Otherwise `posizioneMovimento` must be set; its world position is converted for the parent when
// the part uses local coordinates, and without a parent it is used as it is.
Vec3 Transizione::PuntoLontano(const AnimazioneMovimento& parte) const {
    if (parte.IsMovimentoVettore()) {
        return (parte.coordinateLocali ? Owner().LocalPosition() : Owner().Position()) +
               parte.vettoreMovimento;
    }
    const Vec3 punto = parte.posizioneMovimento->Position();
    const Handle<Object> parent = Owner().Parent();
    return parte.coordinateLocali && parent ? parent->PointToLocal(punto) : punto;
}

void Transizione::Sfuma(const AnimazioneOpacita& parte, float da, float a) {
    Tween& tween = MirvoTween::Valore(Owner(), da, a, parte.parametri.durata);
    // `parte` is a reference into this component, so the handle is checked before it is used.
    tween.SetOnUpdate([self = Handle(*this), &parte](float valore) {
        if (self) self->SetOpacity(valore, parte);
    });
    Tempi(tween, parte);
}

float Transizione::GetOpacity(const AnimazioneOpacita& parte) const {
    return elementoGrafico.GetAlpha(Proprieta(parte));
}

void Transizione::SetOpacity(float valore, const AnimazioneOpacita& parte) const {
    elementoGrafico.SetAlpha(valore, true, Proprieta(parte));
}

void TransizioneExtensionMethod::Appari(Handle<Object> proprietario,
                                        Transizione::Callback callback) {
    // Without a Transizione the object just switches on and the callback runs at once, so callers
    // need not know which kind they have.
    if (const auto transizione = proprietario->Get<Transizione>()) {
        return transizione->Appari(std::move(callback));
    }
    proprietario->SetActive(true);
    if (callback) callback();
}

void TransizioneExtensionMethod::Scompari(Handle<Object> proprietario, bool disattiva,
                                          Transizione::Callback callback) {
    if (const auto transizione = proprietario->Get<Transizione>()) {
        return transizione->Scompari(disattiva, std::move(callback));
    }
    // Here the callback runs after switching off, whereas the animated exit runs it before.
    proprietario->SetActive(false);
    if (callback) callback();
}

}  // namespace MirvoFramework
