#pragma once

#include "MirvoFramework/tween/AnimatoreCiclico.h"

namespace MirvoFramework {

/// Scales its object from its start scale towards another along a curve, over and over.
class Scala : public AnimatoreCiclico {
public:
    /// `scalaFinale` is the scale itself, or a factor of the start scale.
    enum class TipoScala { Assoluta, Relativa };

    Vec3 scalaFinale{1.1f};
    TipoScala tipoScala = TipoScala::Assoluta;
    /// Moves in jumps, one every `frequenzaAggiornamento` real seconds.
    bool dontRunEveryFrame = false;
    float frequenzaAggiornamento = 0.5f;

    Scala() : AnimatoreCiclico("Scala", 5, AndataERitorno()) {}

    /// Takes up a change of `scalaFinale` or `tipoScala`.
    void CalcolaScalaFinale();

private:
    void OnStart() override;
    void OnFrame() override;
    void Applica(float valore) override;

    Vec3 scalaIniziale;
    Vec3 scalaFinaleCalcolata;
    /// Seconds not yet applied.
    float deltaTime = 0;
    float timerAggiornamento = 0;
};

inline namespace ScalaExtensionMethod {
/// Plays one cycle of the object's `Scala`, if it has one.
void ScalaOneShot(Handle<Object> oggetto);
}  // namespace ScalaExtensionMethod

}  // namespace MirvoFramework
