/*
 * Gathers frame time and hands it to the base class, each frame or in jumps, while `Applica`
 * blends from the scale found at start.
 */
#include "MirvoFramework/tween/Scala.h"

#include "Engine/scene/Time.h"

namespace MirvoFramework {

void Scala::CalcolaScalaFinale() {
    // A start scale of 2 with a factor of 1.1 ends at 2.2 when relative, at 1.1 when absolute.
    scalaFinaleCalcolata =
        tipoScala == TipoScala::Relativa ? scalaIniziale * scalaFinale : scalaFinale;
}

void Scala::OnStart() {
    scalaIniziale = Owner().LocalScale();
    CalcolaScalaFinale();
}

void Scala::OnFrame() {
    if (!isPlaying) return;
    deltaTime += TempoFrame();
    if (dontRunEveryFrame && frequenzaAggiornamento != 0) {
        timerAggiornamento += Time::RealDelta();
        if (timerAggiornamento < frequenzaAggiornamento) return;
        // The remainder carries over: at an interval of 0.5, a timer of 1.2 makes one jump and
        // leaves 0.2.
        timerAggiornamento = std::fmod(timerAggiornamento, frequenzaAggiornamento);
    }
    Avanza(std::exchange(deltaTime, 0.0f));
}

void Scala::Applica(float valore) {
    Owner().SetLocalScale(Lerp(scalaIniziale, scalaFinaleCalcolata, valore));
}

void ScalaExtensionMethod::ScalaOneShot(Handle<Object> oggetto) {
    if (const Handle<Scala> scala = oggetto->Get<Scala>()) scala->PlayOneShot();
}

}  // namespace MirvoFramework
