#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/math/Color.h"
#include "Engine/scene/Object.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"

namespace Engine {
class Material;
class SoundSource;
}  // namespace Engine

namespace MirvoFramework {

struct CurvaBezier;
class MirvoTween;
class Tinte;

/// One timed change of one value of an object, made by a factory of `MirvoTween`.
///
/// It reads its start value at its first step, before any delay, and completes one step after it
/// has applied its end value. It is cancelled when its object is gone, so a callback may capture
/// `this` of a component that lives at least as long as that object.
///
/// A `Tween&` is for chaining options. To keep one beyond the frame, assign it to a `TweenHandle`.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class TipoTween {
        Default,
        Muovi,
        Scala,
        Ruota,
        ValoreFloat,
        Alfa,
        DelayedCall,
        Punch,
        Colore,
        ValoreVector3,
        ValoreVector2,
        Salto,
        Audio
    };
    using Action = std::function<void()>;

    Tween(MirvoTween& mirvoTween, Handle<Object> gameObject, TipoTween tipoTween, float tempo);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    // Options that may be changed at any time

    /// Linear unless set. Colours, alphas and volumes do not follow a curve outside 0..1.
    Tween& SetCurvaAnimazione(const Curve& curva) { return Con(curvaAnimazione, curva); }
    Tween& SetCurvaAnimazione(TipoCurvaAnimazione tipo);
    /// Short for `SetCurvaAnimazione`.
    Tween& SetCurva(const auto& curva) { return SetCurvaAnimazione(curva); }
    Tween& SetDelay(float secondi) { return Con(delay, secondi); }
    Tween& SetIgnoreTimeScale(bool ignoraTimeScale = true) {
        return Con(usaUnscaledTimeScale, ignoraTimeScale);
    }
    Tween& SetRunOnFixedUpdate(bool valore = true) { return Con(runOnFixedUpdate, valore); }
    Tween& SetLocalCoordinate(bool valore = true) { return Con(localCoordinate, valore); }
    /// Only a cancel by object removes it.
    Tween& SetNonCancellabile(bool valore = true) { return Con(nonCancellabile, valore); }
    Tween& SetIniziaInPausa(bool valore = true) { return Con(inPausa, valore); }
    /// Once complete it stays listed, inert, until `MirvoTween::CancellaTweenCompletati`.
    Tween& SetNonEliminareOnComplete(bool elimina = false) {
        return Con(eliminaOnComplete, elimina);
    }

    /// Called in the first step after the delay.
    Tween& SetOnStart(Action action) { return Con(Callbacks().onStart, std::move(action)); }
    Tween& SetOnComplete(Action action) { return Con(Callbacks().onComplete, std::move(action)); }
    /// Calls a method, unless `target` is gone by then.
    template <std::derived_from<Entity> T, class Method>
    Tween& SetOnComplete(T& target, Method method) {
        return SetOnComplete([handle = Handle<T>(target), method] {
            if (handle) std::invoke(method, *handle);
        });
    }
    Tween& SetOnCancel(Action action) { return Con(Callbacks().onCancel, std::move(action)); }
    Tween& SetOnUpdate(Action action) { return Con(Callbacks().onUpdate, std::move(action)); }
    /// These receive the value of a `Valore` or `Colore` tween of their type.
    Tween& SetOnUpdate(std::function<void(float)> action) {
        return Con(Callbacks().onUpdateFloat, std::move(action));
    }
    Tween& SetOnUpdate(std::function<void(Vec2)> action) {
        return Con(Callbacks().onUpdateVector2, std::move(action));
    }
    Tween& SetOnUpdate(std::function<void(Color)> action) {
        return Con(Callbacks().onUpdateColor, std::move(action));
    }
    /// A template, so that it loses to the 2D form for an action that could take either vector.
    template <class = void>
    Tween& SetOnUpdate(std::function<void(Vec3)> action) {
        return Con(Callbacks().onUpdateVector3, std::move(action));
    }

    // Options that are read at the first step

    /// The start of a number, an alpha, a volume or the one coordinate of `MuoviX`, `Y` or `Z`.
    Tween& SetFrom(float valore) { return Da(valoreFloat, valore); }
    /// The start position or scale.
    Tween& SetFrom(Vec3 valore) { return Da(valoreVector3, valore); }
    Tween& SetFrom(std::same_as<Quat> auto valore) { return Da(valoreQuaternione, valore); }
    Tween& SetFrom(std::same_as<Color> auto valore) { return Da(valoreColore, valore); }
    /// The target is relative to the start.
    Tween& SetAdditivo(bool valore = true) { return Con(isAdditivo, valore); }
    /// Silently removes the object's other tweens of this kind.
    Tween& SetCancellaTweenSimili(bool cancella = true) {
        return Con(cancellaTweenDelloStessoTipo, cancella);
    }
    /// Gives way if the object has another tween of this tween's own kind, whichever is named.
    Tween& SetIgnoraSeIsTweening(TipoTween = TipoTween::Default, bool ignora = true) {
        return Con(ignoraSeIsTweening, ignora);
    }
    /// Tints a renderer's shared materials rather than copies of its own.
    Tween& SetSharedMaterial(bool valore = true) { return Con(usaSharedMaterial, valore); }
    /// Tints every visual on and below the object, inactive ones included.
    Tween& SetAgisceSuiChildren(bool valore = true) { return Con(agisceSuiChildren, valore); }

    int Id() const { return id; }
    TipoTween Tipo() const { return tipoTween; }
    Handle<Object> Oggetto() const { return gameObject; }
    /// The scaled clock when it was made.
    double TempoCreazione() const { return tempoCreazione; }
    bool IsPlaying() const { return inizializzato && !inPausa && !completato; }
    /// True from the step that applies the end value.
    bool IsCompletato() const { return completato; }
    bool IsProntoPerEssereEliminato() const { return prontoPerEssereEliminato; }
    float GetPercentualeProgresso() const { return percentualeProgresso; }

    void Pausa() { inPausa = true; }
    void Riprendi() { inPausa = false; }
    void PlayTween() { inPausa = false; }
    /// Does nothing if the tween cannot be cancelled or has left the list.
    void Cancella(bool chiamaEventoOnCancel = true);
    void Stampa() const;

private:
    friend class MirvoTween;

    /// The two ends of a value.
    template <class T>
    struct Valore {
        T iniziale{};
        T daRaggiungere{};

        /// Lands on the end to the last bit, so that callers may compare with it.
        T A(float t) const { return t == 1 ? daRaggiungere : Mix(iniziale, daRaggiungere, t); }
    };

    struct Eventi {
        Action delayedCall, onStart, onComplete, onCancel, onUpdate;
        std::function<void(float)> onUpdateFloat;
        std::function<void(Vec2)> onUpdateVector2;
        std::function<void(Vec3)> onUpdateVector3;
        std::function<void(Color)> onUpdateColor;
        bool onStartInvocato = false;
    };

    template <class T>
    Tween& Con(T& opzione, std::type_identity_t<T> valore) {
        opzione = std::move(valore);
        return *this;
    }
    template <class T>
    Tween& Da(Valore<T>& valore, T partenza) {
        hasSetFrom = true;
        return Con(valore.iniziale, partenza);
    }
    Eventi& Callbacks();

    void Update();
    void Inizializza(Object& oggetto);
    void InizializzaPosizione(const Object& oggetto);
    void InizializzaTinte(Object& oggetto);
    void Applica(Object& oggetto, float t);
    void Completa();
    /// Drops the callbacks, which may hold a handle to this very tween, and the materials.
    void Rilascia();

    // What every step reads comes first, to share cache lines.
    Handle<Object> gameObject;
    TipoTween tipoTween;
    bool inLista = false;
    bool inizializzato = false;
    bool inPausa = false;
    bool completato = false;
    bool prontoPerEssereEliminato = false;
    bool runOnFixedUpdate = false;
    bool usaUnscaledTimeScale = false;
    bool localCoordinate = false;
    float tempo;
    float delay = 0;
    float delayTrascorso = 0;
    float percentualeProgresso = 0;
    /// Good only while `inLista`.
    MirvoTween* mirvoTween;
    Valore<Vec3> valoreVector3;
    Curve curvaAnimazione;
    std::shared_ptr<CurvaBezier> curvaBezierMovimento;
    /// Made when the first callback is set.
    std::unique_ptr<Eventi> eventi;

    int id = 0;
    double tempoCreazione;
    float fixedDeltaTime = 0;
    /// The only coordinate that a move changes, or -1 for all three.
    int asse = -1;
    bool hasSetFrom = false;
    bool isAdditivo = false;
    bool nonCancellabile = false;
    bool eliminaOnComplete = true;
    bool cancellaTweenDelloStessoTipo = false;
    bool ignoraSeIsTweening = false;
    bool usaSharedMaterial = false;
    bool agisceSuiChildren = false;

    Valore<float> valoreFloat;
    Valore<Vec2> valoreVector2;
    Valore<Quat> valoreQuaternione;
    Valore<Color> valoreColore;
    Handle<Component> elementoGrafico;
    std::shared_ptr<Material> myMaterial;
    std::string nomeProprietaColore;
    std::unique_ptr<Tinte> tinte;
    Handle<SoundSource> audioSource;
};

/// Keeps a tween, for as long as it likes; one that has ended is inert. Compares by identity.
///
///     caduta = MirvoTween::Muovi(pin, spot, 0.5f);
///     ...
///     MirvoTween::Cancella(caduta);
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    TweenHandle(Tween& tween) : tween(tween.shared_from_this()) {}

    /// Whether there is a tween at all; `MirvoTween::IsTweening` says whether it still runs.
    explicit operator bool() const { return tween != nullptr; }
    Tween* operator->() const { return &**this; }
    Tween& operator*() const {
        if (!tween) throw EmptyHandleError();
        return *tween;
    }
    bool operator==(const TweenHandle&) const = default;

private:
    std::shared_ptr<Tween> tween;
};

}  // namespace MirvoFramework
