#pragma once

#include <optional>
#include <vector>

#include "MirvoFramework/core/Singleton.h"
#include "MirvoFramework/tween/Tween.h"

namespace Engine {
class Camera;
}

namespace MirvoFramework {

/// The tween engine: makes tweens, steps them in order of creation, and cancels them. It makes
/// itself on first use. Durations are seconds, scaled unless a tween is told otherwise.
///
///     MirvoTween::Muovi(pin, spot, 0.5f)
///         .SetFrom(above)
///         .SetCurva(CurvaAnimazione::BackOut())
///         .SetOnComplete([this] { Pronto(); });
///
/// Callbacks may make and cancel tweens; one made during a walk takes its first step in that walk.
class MirvoTween : public SingletonIstanziabile<MirvoTween> {
public:
    using TipoTween = Tween::TipoTween;

    // Poses. Positions and quaternions are in the world unless `SetLocalCoordinate` is given.

    static Tween& Muovi(Handle<Object> oggetto, Vec3 posizione, float tempo);
    /// Along a copy of the curve.
    template <std::same_as<CurvaBezier> Percorso>
    static Tween& Muovi(Handle<Object> oggetto, const Percorso& curva, float tempo) {
        return Muovi(oggetto, std::make_shared<Percorso>(curva), tempo);
    }
    /// Along a curve that its maker may go on changing.
    static Tween& Muovi(Handle<Object> oggetto, std::shared_ptr<CurvaBezier> curva, float tempo);
    /// The other two coordinates are held at their values of the first step.
    static Tween& MuoviX(Handle<Object> oggetto, float coordinata, float tempo);
    static Tween& MuoviY(Handle<Object> oggetto, float coordinata, float tempo);
    static Tween& MuoviZ(Handle<Object> oggetto, float coordinata, float tempo);

    static Tween& Scala(Handle<Object> oggetto, float scala, float tempo);
    static Tween& Scala(Handle<Object> oggetto, Vec3 scala, float tempo);
    /// The other two axes end at the values that they have now.
    static Tween& ScalaX(Handle<Object> oggetto, float scala, float tempo);
    static Tween& ScalaY(Handle<Object> oggetto, float scala, float tempo);
    static Tween& ScalaZ(Handle<Object> oggetto, float scala, float tempo);

    static Tween& Ruota(Handle<Object> oggetto, Quat rotazione, float tempo);
    /// Angles are local, and are reached by the shortest arc.
    static Tween& Ruota(Handle<Object> oggetto, Vec3 angoli, float tempo);
    static Tween& RuotaX(Handle<Object> oggetto, float angolo, float tempo);
    static Tween& RuotaY(Handle<Object> oggetto, float angolo, float tempo);
    static Tween& RuotaZ(Handle<Object> oggetto, float angolo, float tempo);

    // Values. `oggetto` only owns the tween; the value goes to `SetOnUpdate`.

    static Tween& Valore(Handle<Object> oggetto, float da, float a, float tempo);
    static Tween& Valore(Handle<Object> oggetto, Vec2 da, Vec2 a, float tempo);
    static Tween& Valore(Handle<Object> oggetto, Vec3 da, Vec3 a, float tempo);
    static Tween& Colore(Handle<Object> oggetto, Color da, Color a, float tempo);
    /// Never called if the object goes, or its tweens are cancelled, first.
    static Tween& DelayedCall(Handle<Object> oggetto, Tween::Action azione, float delay);

    // Colour and volume

    /// `visual` is an interface group or graphic, a sprite, a text or any other renderer.
    static Tween& Colore(Handle<Component> visual, Color colore, float tempo);
    static Tween& Alpha(Handle<Component> visual, float alfa, float tempo,
                        std::string nomeProprietaColore = {});
    /// The object's own visual, groups aside; without one, every visual below it.
    static Tween& Colore(Handle<Object> oggetto, Color colore, float tempo);
    static Tween& Alpha(Handle<Object> oggetto, float alfa, float tempo);
    static Tween& Colore(Handle<Object> oggetto, std::shared_ptr<Material> material, Color colore,
                         float tempo);
    static Tween& Alpha(Handle<Object> oggetto, std::shared_ptr<Material> material, float alfa,
                        float tempo);
    static Tween& Audio(Handle<SoundSource> sorgente, float volume, float tempo);

    // There and back. An empty curve stands for the usual one.

    /// From `scalaIniziale` to `scala` and back, both absolute. Replaces the object's other
    /// punches.
    static Tween& Punch(Handle<Object> oggetto, float scala = 1.2f, float scalaIniziale = 1,
                        float tempo = 0.3f, const Curve& curva = {});
    /// To the present scale times `fattore`, and back.
    static Tween& Punch(Handle<Object> oggetto, Vec3 fattore, float tempo = 0.3f,
                        const Curve& curva = {});
    static Tween& Salta(Handle<Object> oggetto, Vec3 direzione, float tempo = 0.3f,
                        const Curve& curva = {});
    /// Jolts of 0.05 s around a local position, dying away. Replaces the object's moves.
    static void Shake(Handle<Object> oggetto, float tempoTotale = 0.5f, float magnitudine = 0.5f,
                      std::optional<Vec3> posizioneLocaleIniziale = {},
                      std::optional<Vec3> modificatoreAssi = {});
    /// `curva` gives the strength of each jolt in turn.
    static void Shake(Handle<Object> oggetto, int numeroVibrazioni, float tempoPerVibrazione,
                      float magnitudine, const Curve& curva = {},
                      std::optional<Vec3> posizioneLocaleIniziale = {},
                      std::optional<Vec3> modificatoreAssi = {});
    /// Pulses the field of view. The defaults mean the main camera, its present view, and 5° more.
    static void CameraHitPOV(Handle<Camera> telecamera = {}, float fovIniziale = 0,
                             float fovFinale = 0, int numeroVibrazioni = 4,
                             float tempoPerVibrazione = 0.1f, const Curve& curva = {});

    // Queries

    static bool IsTweening(Handle<Object> oggetto);
    static bool IsTweening(Handle<Object> oggetto, TipoTween tipo, const TweenHandle& escluso = {});
    static bool IsTweening(const TweenHandle& tween);
    static std::vector<TweenHandle> TweenSuGameObject(Handle<Object> oggetto);
    /// How many tweens are listed; back to 0 soon after a toy has gone.
    static int TweenAttivi();
    static void StampaTweenAttivi();

    // Cancelling by object is silent, and removes even what is `NonCancellabile`.

    static void Cancella(Handle<Object> oggetto);
    static void Cancella(Handle<Object> oggetto, TipoTween tipo);
    static void CancellaTranne(Handle<Object> oggetto, const TweenHandle& daTenere, TipoTween tipo);

    // Cancelling by tween or kind calls the cancel callback, and spares what is `NonCancellabile`.

    static void Cancella(const TweenHandle& tween);
    static void CancellaTutti(TipoTween tipo);
    static void CancellaTutti();
    /// Removes those kept by `SetNonEliminareOnComplete`.
    static void CancellaTweenCompletati();

    static void Pausa(Handle<Object> oggetto);
    static void Pausa(const TweenHandle& tween);
    static void Riprendi(Handle<Object> oggetto);
    static void Riprendi(const TweenHandle& tween);

    /// Does nothing; `Instance()->Crea()` makes sure that the engine exists.
    void Crea() {}

private:
    friend class Tween;
    using Lista = std::vector<std::shared_ptr<Tween>>;

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    static Tween& Nuovo(Handle<Object> oggetto, TipoTween tipo, float tempo);
    static Tween& MuoviAsse(Handle<Object> oggetto, int asse, float coordinata, float tempo);
    static Tween& VersoVettore(Handle<Object> oggetto, TipoTween tipo, Vec3 valore, float tempo);
    static Tween& SuVisual(Handle<Component> visual, TipoTween tipo, float tempo);
    static Tween& SuOggetto(Handle<Object> oggetto, TipoTween tipo, float tempo);
    /// Empty while the engine does not exist.
    static const Lista& Tutti();
    /// Visits the listed tweens, newest first; `visita` may add and remove any.
    template <class Visita>
    static void PerOgni(Visita visita);
    template <class Visita>
    static void PerOgni(Handle<Object> oggetto, Visita visita);

    void AggiungiTween(std::shared_ptr<Tween> tween);
    void RimuoviTween(Tween& tween);
    void Avanza(bool passoFisico);
    void Compatta();

    int tweenGenerati = 0;
    int tweenAttivi = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    /// A removed tween keeps its place until the end of the next frame walk, so that indices and
    /// references stay good whatever callbacks do.
    Transient<Lista> listaTween;
};

}  // namespace MirvoFramework
