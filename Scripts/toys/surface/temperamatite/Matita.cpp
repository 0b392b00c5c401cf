/*
 * Turns the finger's circling into pencil rotation and a running total of sharpening degrees, from
 * which length and camera position follow on each frame. At `maxGirata` a chain of tweens takes
 * over: pencil out, camera back, new pencil in, each starting the next on completion.
 * `matitaInserita` is false throughout that chain, which keeps `Gira` and `OnFrame` from
 * interfering.
 */
#include "Scripts/toys/surface/temperamatite/Matita.h"

#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Temperamatite {
namespace {

/// A step this large or larger is a flick or the seam of the angle, and sharpens nothing.
constexpr float passoMassimo = 30;
/// Turned this far, the first pencil has taught the gesture and the hint goes.
constexpr float girataIstruzioni = 1000;

}  // namespace

void Matita::Tocca(Tocco& tocco) {
    oldTocco = tocco.posizioneWorld;
}

void Matita::Gira(Tocco& tocco) {
    if (!matitaInserita) return;
    const Vec3 centro = centroAngolo->Position(), asse = centroAngolo->Forward();
    const Vec3 verso = tocco.posizioneWorld - centro;
    deltaTocco = SignedAngle(centroAngolo->Up(), verso, asse);

    if (oldTocco) {
        angolo = oldDeltaTocco - deltaTocco;
        if (Dot(verso, *oldTocco - centro) < 0) angolo = -angolo;
        // At a factor of 1 the seam of the angle does not show: going from 179 to -179 gives 358,
        // the same rotation as -2.
        containerMatita->SetLocalRotation(containerMatita->LocalRotation() *
                                          Euler(0, 0, -angolo * modificatoreRotazione));
    }

    if (angolo > 0 && angolo < passoMassimo) {
        girataAttuale += angolo;
        if (girataAttuale > girataIstruzioni && istruzioniAttive) {
            MirvoTween::Scala(istruzioni, 0, 0.3f).SetCurva(curvaInserimento);
            istruzioniAttive = false;
        }
        girataAttuale = Clamp(girataAttuale, 0.0f, maxGirata);
        // Halfway, 720 of 1440 degrees, gives 0.5 and a length of 2.3.
        lunghezzaNormalizzata = girataAttuale / maxGirata;
        lunghezza = Lerp(lunghezzaIntera, lunghezzaFinale, lunghezzaNormalizzata);
        if (girataAttuale >= maxGirata)
            TogliMatita();
        else
            Tempera(angolo);
    }

    oldTocco = tocco.posizioneWorld;
    oldDeltaTocco = deltaTocco;
}

void Matita::Tempera(float angoloPasso) {
    angoloTempera += angoloPasso;
    if (angoloTempera < sogliaTempera) return;
    VibrationManager::Instance()->VibraMedium(true, 0);
    // The excess is dropped, not carried over: with steps of 8 and a threshold of 12 this fires at
    // 16, so every second step.
    angoloTempera = 0;
    particelle->Play();
    Play(suoniTempera, 1, 0.1f, modificatoreVolume);
    Play(suoniScatto, 1, 0.1f, modificatoreVolume);
}

void Matita::OnFrame() {
    // While the pencil is out the tweens own the camera; writing it here would override them.
    if (!matitaInserita) return;
    const Vec3 scala = manico->LocalScale();
    manico->SetLocalScale({scala.x, scala.y, lunghezza});
    ombraMatita->SetLocalScale({scala.x, scala.y, lunghezza * 0.25f});
    telecamera->SetPosition(Mix(posCameraInizio->Position(), posCameraFine->Position(),
                                Clamp01(lunghezzaNormalizzata)));
}

// A new pencil

void Matita::TogliMatita() {
    // Cleared before the tween starts, so that further dragging can't finish the same pencil
    // twice.
    matitaInserita = false;
    matiteAppuntite += 1;
    Play(suonoUscita, 1, 0.05f, 0.6f);
    MirvoTween::Muovi(containerMatita, matitaFuoriDalTemperino->Position(), velocitaUscita * 2)
        .SetCurva(curvaUscita)
        .SetOnComplete(*this, &Matita::MatitaTolta);
}

void Matita::MatitaTolta() {
    MirvoTween::Muovi(telecamera, posCameraInizio->Position(), velocitaUscita)
        .SetCurva(curvaUscita)
        .SetOnComplete(*this, &Matita::MettiMatita);
    // `OnFrame` is idle now, so the scales are set by hand; the shadow's 1 is a quarter of 4. The
    // progress has to be reset too before `MatitaInserita`, or the next frame would bring back the
    // short pencil and the lowered camera.
    const Vec3 scala = manico->LocalScale();
    manico->SetLocalScale({scala.x, scala.y, lunghezzaIntera});
    ombraMatita->SetLocalScale({scala.x, scala.y, 1});
    lunghezzaNormalizzata = 0;
    lunghezza = lunghezzaIntera;
    girataAttuale = 0;
    scrittaPunti->text = std::to_string(matiteAppuntite);
}

void Matita::MettiMatita() {
    Play(suonoInserimento, 1, 0.05f, 0.6f);
    MirvoTween::Muovi(containerMatita, matitaNelTemperino->Position(), velocitaInserimento)
        .SetCurva(curvaInserimento)
        .SetOnComplete(*this, &Matita::MatitaInserita);
}

void Matita::MatitaInserita() {
    matitaInserita = true;
}

}  // namespace Toys::Temperamatite
