/*
 * Advances one tween by a step for each call of Update and raises its callbacks on the way. The
 * first step reads the start values, so options that shape them must be set before it; later steps
 * use up the delay, then move the progress from 0 to 1 and write the mixed value to the object, a
 * material, a sound source or a callback. Completion comes in the step after the end value was
 * applied. Cancelling and completing both hand the tween back to MirvoTween, and inLista tells
 * whether it is still held there.
 */
#include "MirvoFramework/tween/Tween.h"

#include <array>

#include "Engine/audio/SoundSource.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Tinte.h"

namespace MirvoFramework {
namespace {

/// Calls a copy, since a callback may replace itself.
template <class... Args>
void Chiama(const std::function<void(Args...)>& azione, std::type_identity_t<Args>... args) {
    // An unset std::function tests false and is skipped, where calling it would throw
    // std::bad_function_call.
    if (const auto copia = azione) copia(args...);
}

}  // namespace

Tween::Tween(MirvoTween& mirvoTween, Handle<Object> gameObject, TipoTween tipoTween, float tempo)
    : gameObject(gameObject),
      tipoTween(tipoTween),
      tempo(tempo),
      mirvoTween(&mirvoTween),
      tempoCreazione(Time::Now()) {}

// Defined here because the header only forward-declares Tinte, and the unique_ptr to it needs the
// complete type to delete it.
Tween::~Tween() = default;

// Allocates the callback block on first use. Code that only wants to raise a callback can test
// eventi first, which spares tweens without callbacks the allocation.
Tween::Eventi& Tween::Callbacks() {
    if (!eventi) eventi = std::make_unique<Eventi>();
    return *eventi;
}

Tween& Tween::SetCurvaAnimazione(TipoCurvaAnimazione tipo) {
    return SetCurvaAnimazione(CurvaAnimazione::TipoCurva(tipo));
}

void Tween::Cancella(bool chiamaEventoOnCancel) {
    if (nonCancellabile || !inLista) return;
    // Removed first, so that a callback which cancels it again finds nothing to do.
    mirvoTween->RimuoviTween(*this);
    if (chiamaEventoOnCancel && eventi) Chiama(eventi->onCancel);
}

void Tween::Stampa() const {
    // Indexed by the value of TipoTween, so the order must follow that enum: Punch is 7 and finds
    // "Punch". A new type needs its name at the same place.
    static constexpr std::array nomi{
        "Default", "Muovi",  "Scala",         "Ruota",         "ValoreFloat", "Alfa", "DelayedCall",
        "Punch",   "Colore", "ValoreVector3", "ValoreVector2", "Salto",       "Audio"};
    Log::Info("{}  di Tipo {}", gameObject ? gameObject->name : "",
              nomi[static_cast<size_t>(tipoTween)]);
}

void Tween::Update() {
    Object* oggetto = gameObject.Get();
    // A kept tween goes with its object, as a running one does.
    if (prontoPerEssereEliminato) {
        if (!oggetto && inLista) mirvoTween->RimuoviTween(*this);
        return;
    }
    if (!oggetto) return Cancella();
    if (inPausa) return;
    // Must precede the choice of dt, since it also fills in fixedDeltaTime.
    if (!inizializzato) Inizializza(*oggetto);

    // The fixed step wins if both it and unscaled time are asked for.
    const float dt = runOnFixedUpdate       ? fixedDeltaTime
                     : usaUnscaledTimeScale ? mirvoTween->unscaledDeltaTime
                                            : mirvoTween->deltaTime;
    // The step that uses up the delay moves nothing, and its excess is not carried over. With a
    // delay of 0.25 and steps of 0.1, the count reaches 0.1, 0.2 and 0.3, and the value first
    // moves in the fourth step.
    if (delayTrascorso < delay) {
        delayTrascorso += dt;
        return;
    }
    // A delayed call has no value to apply, so it completes in the same step as its call.
    if (tipoTween == TipoTween::DelayedCall) {
        Chiama(Callbacks().delayedCall);
        completato = true;
    }
    // The exchange is reached only if onStart is set, and marks it as raised before it runs.
    if (eventi && eventi->onStart && !std::exchange(eventi->onStartInvocato, true)) {
        Chiama(eventi->onStart);
    }
    if (completato) return Completa();

    // A duration of 0 goes straight to the end without dividing by it. Otherwise the progress
    // stops at 1: with tempo 0.5 and steps of 0.2 it goes 0.4, 0.8, 1.
    percentualeProgresso = tempo > 0 ? std::min(percentualeProgresso + dt / tempo, 1.0f) : 1;
    completato = percentualeProgresso >= 1;
    // Completion was decided on the linear progress, so a curve that passes 1 early does not end
    // the tween.
    Applica(*oggetto, curvaAnimazione.IsEmpty() ? percentualeProgresso
                                                : curvaAnimazione.Evaluate(percentualeProgresso));
    if (eventi) Chiama(eventi->onUpdate);
}

void Tween::Inizializza(Object& oggetto) {
    if (cancellaTweenDelloStessoTipo) MirvoTween::CancellaTranne(oggetto, *this, tipoTween);
    if (ignoraSeIsTweening && MirvoTween::IsTweening(oggetto, tipoTween, *this)) Cancella(false);
    fixedDeltaTime = Time::PhysicsStep();

    switch (tipoTween) {
        case TipoTween::Muovi:
        case TipoTween::Salto:
            InizializzaPosizione(oggetto);
            break;
        case TipoTween::Scala:
        case TipoTween::Punch:
            if (hasSetFrom) break;
            valoreVector3.iniziale = oggetto.LocalScale();
            // The target of a punch is a factor of the current scale: 1.2 on a scale of 2 gives
            // 2.4.
            if (tipoTween == TipoTween::Punch) valoreVector3.daRaggiungere *= oggetto.LocalScale();
            break;
        case TipoTween::Ruota:
            if (hasSetFrom) break;
            valoreQuaternione.iniziale =
                localCoordinate ? oggetto.LocalRotation() : oggetto.Rotation();
            break;
        case TipoTween::Audio:
            if (!hasSetFrom && audioSource) valoreFloat.iniziale = audioSource->volume;
            break;
        case TipoTween::Colore:
        case TipoTween::Alfa:
            InizializzaTinte(oggetto);
            break;
        default:
            break;
    }
    // Runs after the start values are known, because it adds them to the target. A move along x
    // from 3 with a target of 2 ends at 5. Quaternion products depend on their order, so the start
    // must stay on the left.
    if (isAdditivo) {
        if (asse < 0)
            valoreVector3.daRaggiungere += valoreVector3.iniziale;
        else
            valoreVector3.daRaggiungere[asse] += valoreVector3.iniziale[asse];
        valoreQuaternione.daRaggiungere =
            valoreQuaternione.iniziale * valoreQuaternione.daRaggiungere;
    }
    inizializzato = true;
}

void Tween::InizializzaPosizione(const Object& oggetto) {
    const Vec3 posizione = localCoordinate ? oggetto.LocalPosition() : oggetto.Position();
    // A move on one axis keeps its numbers in valoreFloat. From (1, 2, 3) with asse 1 and a target
    // of 5, the ends become (1, 2, 3) and (1, 5, 3).
    if (asse >= 0) {
        valoreVector3.iniziale = valoreVector3.daRaggiungere = posizione;
        if (hasSetFrom) valoreVector3.iniziale[asse] = valoreFloat.iniziale;
        valoreVector3.daRaggiungere[asse] = valoreFloat.daRaggiungere;
    } else if (!hasSetFrom) {
        valoreVector3.iniziale = posizione;
        // The target of a jump is an offset from where the object stands, unless a start was
        // given.
        if (tipoTween == TipoTween::Salto) valoreVector3.daRaggiungere += posizione;
    }
}

void Tween::InizializzaTinte(Object& oggetto) {
    const bool soloAlfa = tipoTween == TipoTween::Alfa;
    if (soloAlfa) {
        valoreColore.iniziale.a = valoreFloat.iniziale;
        valoreColore.daRaggiungere.a = valoreFloat.daRaggiungere;
    }
    tinte = std::make_unique<Tinte>(Tinte::Opzioni{
        .soloAlfa = soloAlfa,
        .usaSharedMaterial = usaSharedMaterial,
        .nomeProprietaColore = nomeProprietaColore,
        .partenza = hasSetFrom ? std::optional(valoreColore.iniziale) : std::nullopt});
    if (myMaterial) tinte->Aggiungi(myMaterial);
    if (elementoGrafico) tinte->Aggiungi(*elementoGrafico);
    // Read before the children are added, so that the start reported to onUpdateColor does not
    // come from one of them.
    if (const auto partenza = tinte->PrimaPartenza()) valoreColore.iniziale = *partenza;
    if (agisceSuiChildren) tinte->AggiungiAlbero(oggetto);
}

void Tween::Applica(Object& oggetto, float t) {
    switch (tipoTween) {
        case TipoTween::Muovi:
        case TipoTween::Salto: {
            // A Bezier path supplies the whole position, so both ends and asse are ignored.
            Vec3 posizione =
                curvaBezierMovimento ? curvaBezierMovimento->GetPosizione(t) : valoreVector3.A(t);
            // One axis leaves the others to whatever else moves them, such as a tween of each.
            if (asse >= 0 && !curvaBezierMovimento) {
                const float coordinata = posizione[asse];
                posizione = localCoordinate ? oggetto.LocalPosition() : oggetto.Position();
                posizione[asse] = coordinata;
            }
            localCoordinate ? oggetto.SetLocalPosition(posizione) : oggetto.SetPosition(posizione);
            break;
        }
        case TipoTween::Scala:
        case TipoTween::Punch:
            oggetto.SetLocalScale(valoreVector3.A(t));
            break;
        case TipoTween::Ruota: {
            const Quat rotazione = valoreQuaternione.A(t);
            localCoordinate ? oggetto.SetLocalRotation(rotazione) : oggetto.SetRotation(rotazione);
            break;
        }
        case TipoTween::ValoreFloat:
            Chiama(Callbacks().onUpdateFloat, valoreFloat.A(t));
            break;
        case TipoTween::ValoreVector2:
            Chiama(Callbacks().onUpdateVector2, valoreVector2.A(t));
            break;
        case TipoTween::ValoreVector3:
            Chiama(Callbacks().onUpdateVector3, valoreVector3.A(t));
            break;
        case TipoTween::Colore:
            tinte->Scrivi(valoreColore.daRaggiungere, t);
            // Clamped, so a curve value of 1.1 reports exactly the target colour.
            if (eventi) Chiama(eventi->onUpdateColor, valoreColore.A(Clamp01(t)));
            break;
        case TipoTween::Alfa:
            tinte->Scrivi(valoreColore.daRaggiungere, t);
            break;
        case TipoTween::Audio:
            if (audioSource) audioSource->volume = valoreFloat.A(Clamp01(t));
            break;
        case TipoTween::Default:
        case TipoTween::DelayedCall:
            break;
    }
}

// Runs once: afterwards the tween is either out of the list or stopped by prontoPerEssereEliminato
// at the top of Update. The callback may have cancelled the tween, hence the test of inLista after
// it.
void Tween::Completa() {
    if (eventi) Chiama(eventi->onComplete);
    if (!eliminaOnComplete)
        prontoPerEssereEliminato = true;
    else if (inLista)
        mirvoTween->RimuoviTween(*this);
}

void Tween::Rilascia() {
    eventi.reset();
    tinte.reset();
    myMaterial.reset();
}

}  // namespace MirvoFramework
