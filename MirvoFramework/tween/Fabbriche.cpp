// The factories of `MirvoTween`.
#include "Engine/audio/SoundSource.h"
#include "Engine/math/Random.h"
#include "Engine/render/Camera.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Tinte.h"

namespace MirvoFramework {
namespace {

// An empty curve stands for the usual one. The result refers to one of the two arguments and must
// not outlive it.
const Curve& Oppure(const Curve& curva, const Curve& solita) {
    return curva.IsEmpty() ? solita : curva;
}

// A null component gives a null object, so the factories below can pass it on without a check of
// their own.
Handle<Object> Proprietario(Handle<Component> componente) {
    return componente ? &componente->Owner() : nullptr;
}

// Reads the other two axes when the tween is created, not when its delay ends. For a scale of (2,
// 3, 4), axis 0 and value 5 give (5, 3, 4). Without an object the others are 1.
Vec3 ScalaConAsse(Handle<Object> oggetto, int asse, float valore) {
    Vec3 scala = oggetto ? oggetto->LocalScale() : Vec3(1);
    scala[asse] = valore;
    return scala;
}

}  // namespace

// Sets only the target. The start is left to the tween, or to a later `SetFrom`.
Tween& MirvoTween::VersoVettore(Handle<Object> oggetto, TipoTween tipo, Vec3 valore, float tempo) {
    Tween& tween = Nuovo(oggetto, tipo, tempo);
    tween.valoreVector3.daRaggiungere = valore;
    return tween;
}

Tween& MirvoTween::Muovi(Handle<Object> oggetto, Vec3 posizione, float tempo) {
    return VersoVettore(oggetto, TipoTween::Muovi, posizione, tempo);
}

// The path takes the place of a target vector, and the tween shares its ownership.
Tween& MirvoTween::Muovi(Handle<Object> oggetto, std::shared_ptr<CurvaBezier> curva, float tempo) {
    Tween& tween = Nuovo(oggetto, TipoTween::Muovi, tempo);
    tween.curvaBezierMovimento = std::move(curva);
    return tween;
}

// Stores one axis and one number rather than a whole vector, so unlike `ScalaX` it need not read
// the other coordinates. `asse` is 0, 1 or 2 for x, y or z.
Tween& MirvoTween::MuoviAsse(Handle<Object> oggetto, int asse, float coordinata, float tempo) {
    Tween& tween = Nuovo(oggetto, TipoTween::Muovi, tempo);
    tween.asse = asse;
    tween.valoreFloat.daRaggiungere = coordinata;
    return tween;
}

Tween& MirvoTween::MuoviX(Handle<Object> oggetto, float coordinata, float tempo) {
    return MuoviAsse(oggetto, 0, coordinata, tempo);
}
Tween& MirvoTween::MuoviY(Handle<Object> oggetto, float coordinata, float tempo) {
    return MuoviAsse(oggetto, 1, coordinata, tempo);
}
Tween& MirvoTween::MuoviZ(Handle<Object> oggetto, float coordinata, float tempo) {
    return MuoviAsse(oggetto, 2, coordinata, tempo);
}

Tween& MirvoTween::Scala(Handle<Object> oggetto, Vec3 scala, float tempo) {
    return VersoVettore(oggetto, TipoTween::Scala, scala, tempo);
}
Tween& MirvoTween::Scala(Handle<Object> oggetto, float scala, float tempo) {
    return Scala(oggetto, Vec3(scala), tempo);
}
Tween& MirvoTween::ScalaX(Handle<Object> oggetto, float scala, float tempo) {
    return Scala(oggetto, ScalaConAsse(oggetto, 0, scala), tempo);
}
Tween& MirvoTween::ScalaY(Handle<Object> oggetto, float scala, float tempo) {
    return Scala(oggetto, ScalaConAsse(oggetto, 1, scala), tempo);
}
Tween& MirvoTween::ScalaZ(Handle<Object> oggetto, float scala, float tempo) {
    return Scala(oggetto, ScalaConAsse(oggetto, 2, scala), tempo);
}

// Does not switch to local coordinates, as the overload that takes angles does.
Tween& MirvoTween::Ruota(Handle<Object> oggetto, Quat rotazione, float tempo) {
    Tween& tween = Nuovo(oggetto, TipoTween::Ruota, tempo);
    tween.valoreQuaternione.daRaggiungere = rotazione;
    return tween;
}

// The angles become a single orientation first, so full turns are lost: an angle and the same
// angle plus a whole turn name the same target.
Tween& MirvoTween::Ruota(Handle<Object> oggetto, Vec3 angoli, float tempo) {
    return Ruota(oggetto, Euler(angoli), tempo).SetLocalCoordinate();
}
// The other two angles are set to 0, not kept as they are; the same holds for `RuotaY` and
// `RuotaZ`.
Tween& MirvoTween::RuotaX(Handle<Object> oggetto, float angolo, float tempo) {
    return Ruota(oggetto, Vec3(angolo, 0, 0), tempo);
}
Tween& MirvoTween::RuotaY(Handle<Object> oggetto, float angolo, float tempo) {
    return Ruota(oggetto, Vec3(0, angolo, 0), tempo);
}
Tween& MirvoTween::RuotaZ(Handle<Object> oggetto, float angolo, float tempo) {
    return Ruota(oggetto, Vec3(0, 0, angolo), tempo);
}

// Both ends come from the caller, so nothing is read from the object. The running value can be
// received through `SetOnUpdate`, as `CameraHitPOV` does.
Tween& MirvoTween::Valore(Handle<Object> oggetto, float da, float a, float tempo) {
    Tween& tween = Nuovo(oggetto, TipoTween::ValoreFloat, tempo);
    tween.valoreFloat = {da, a};
    return tween;
}

Tween& MirvoTween::Valore(Handle<Object> oggetto, Vec2 da, Vec2 a, float tempo) {
    Tween& tween = Nuovo(oggetto, TipoTween::ValoreVector2, tempo);
    tween.valoreVector2 = {da, a};
    return tween;
}

Tween& MirvoTween::Valore(Handle<Object> oggetto, Vec3 da, Vec3 a, float tempo) {
    Tween& tween = Nuovo(oggetto, TipoTween::ValoreVector3, tempo);
    tween.valoreVector3 = {da, a};
    return tween;
}

Tween& MirvoTween::Colore(Handle<Object> oggetto, Color da, Color a, float tempo) {
    Tween& tween = Nuovo(oggetto, TipoTween::Colore, tempo);
    tween.valoreColore = {da, a};
    return tween;
}

Tween& MirvoTween::DelayedCall(Handle<Object> oggetto, Tween::Action azione, float delay) {
    Tween& tween = Nuovo(oggetto, TipoTween::DelayedCall, delay);
    tween.Callbacks().delayedCall = std::move(azione);
    // The delay is given both as length and as delay, and the progress begins at its end, so that
    // the wait comes from the delay alone.
    tween.percentualeProgresso = 1;
    return tween.SetDelay(delay);
}

// Ties the tween to the visual's owner as its object, and keeps the visual itself as the thing to
// change.
Tween& MirvoTween::SuVisual(Handle<Component> visual, TipoTween tipo, float tempo) {
    Tween& tween = Nuovo(Proprietario(visual), tipo, tempo);
    tween.elementoGrafico = visual;
    return tween;
}

// Prefers the visual found on the object itself. When there is none, as for a mere container, the
// tween is told to act on the children instead.
Tween& MirvoTween::SuOggetto(Handle<Object> oggetto, TipoTween tipo, float tempo) {
    const Handle<Component> visual = oggetto ? Tinte::VisualDi(*oggetto) : nullptr;
    return visual ? SuVisual(visual, tipo, tempo)
                  : Nuovo(oggetto, tipo, tempo).SetAgisceSuiChildren();
}

Tween& MirvoTween::Colore(Handle<Component> visual, Color colore, float tempo) {
    Tween& tween = SuVisual(visual, TipoTween::Colore, tempo);
    tween.valoreColore.daRaggiungere = colore;
    return tween;
}

Tween& MirvoTween::Colore(Handle<Object> oggetto, Color colore, float tempo) {
    Tween& tween = SuOggetto(oggetto, TipoTween::Colore, tempo);
    tween.valoreColore.daRaggiungere = colore;
    return tween;
}

Tween& MirvoTween::Colore(Handle<Object> oggetto, std::shared_ptr<Material> material, Color colore,
                          float tempo) {
    Tween& tween = Colore(oggetto, colore, colore, tempo);
    tween.myMaterial = std::move(material);
    return tween;
}

Tween& MirvoTween::Alpha(Handle<Component> visual, float alfa, float tempo,
                         std::string nomeProprietaColore) {
    Tween& tween = SuVisual(visual, TipoTween::Alfa, tempo);
    tween.valoreFloat.daRaggiungere = alfa;
    tween.nomeProprietaColore = std::move(nomeProprietaColore);
    return tween;
}

Tween& MirvoTween::Alpha(Handle<Object> oggetto, float alfa, float tempo) {
    Tween& tween = SuOggetto(oggetto, TipoTween::Alfa, tempo);
    tween.valoreFloat.daRaggiungere = alfa;
    return tween;
}

// Goes straight to `Nuovo` rather than through `SuOggetto`: the material is what changes, so no
// visual is looked up and the children are not involved.
Tween& MirvoTween::Alpha(Handle<Object> oggetto, std::shared_ptr<Material> material, float alfa,
                         float tempo) {
    Tween& tween = Nuovo(oggetto, TipoTween::Alfa, tempo);
    tween.valoreFloat.daRaggiungere = alfa;
    tween.myMaterial = std::move(material);
    return tween;
}

Tween& MirvoTween::Audio(Handle<SoundSource> sorgente, float volume, float tempo) {
    Tween& tween = Nuovo(Proprietario(sorgente), TipoTween::Audio, tempo);
    tween.valoreFloat.daRaggiungere = volume;
    tween.audioSource = sorgente;
    return tween;
}

// The same factor on all three axes, with a start fixed by the caller instead of left to the
// tween.
Tween& MirvoTween::Punch(Handle<Object> oggetto, float scala, float scalaIniziale, float tempo,
                         const Curve& curva) {
    return Punch(oggetto, Vec3(scala), tempo, curva).SetFrom(Vec3(scalaIniziale));
}

// The usual curve goes out to 1 at half time and back to 0, so the object ends where it began; a
// curve of the caller's should end at 0 for the same effect. Unlike `Salta`, this also asks for
// similar tweens to be cancelled.
Tween& MirvoTween::Punch(Handle<Object> oggetto, Vec3 fattore, float tempo, const Curve& curva) {
    return VersoVettore(oggetto, TipoTween::Punch, fattore, tempo)
        .SetCancellaTweenSimili()
        .SetCurva(Oppure(curva, CurvaAnimazione::Pulse()));
}

Tween& MirvoTween::Salta(Handle<Object> oggetto, Vec3 direzione, float tempo, const Curve& curva) {
    return VersoVettore(oggetto, TipoTween::Salto, direzione, tempo)
        .SetCurva(Oppure(curva, CurvaAnimazione::Pulse()));
}

void MirvoTween::Shake(Handle<Object> oggetto, float tempoTotale, float magnitudine,
                       std::optional<Vec3> posizioneLocaleIniziale,
                       std::optional<Vec3> modificatoreAssi) {
    constexpr float tempoPerVibrazione = 0.05f;
    // The count is cut to a whole number: 0.33 s gives 6 vibrations, which take 0.3 s. Below 0.05
    // s there are none, and only the return to rest is left. The empty curve selects the usual
    // decay.
    Shake(oggetto, static_cast<int>(tempoTotale / tempoPerVibrazione), tempoPerVibrazione,
          magnitudine, {}, posizioneLocaleIniziale, modificatoreAssi);
}

void MirvoTween::Shake(Handle<Object> oggetto, int numeroVibrazioni, float tempoPerVibrazione,
                       float magnitudine, const Curve& curva,
                       std::optional<Vec3> posizioneLocaleIniziale,
                       std::optional<Vec3> modificatoreAssi) {
    if (!oggetto) return;
    // Has to precede the moves created below, which are of the same type on the same object.
    Cancella(oggetto, TipoTween::Muovi);
    // Without a given position, rest is wherever the object is now, even halfway through a move
    // just cancelled. Callers that shake repeatedly can pass the true rest position to keep the
    // object from drifting.
    const Vec3 riposo = posizioneLocaleIniziale.value_or(oggetto->LocalPosition());
    const Vec3 ampiezza = modificatoreAssi.value_or(Vec3(1)) * magnitudine;
    const Curve& decadimento = Oppure(curva, CurvaAnimazione::LineareInversa());

    // A closing move that leaves the object exactly at rest. With 6 vibrations of 0.05 s the last
    // one ends at 0.3 s, and this runs from 0.35 to 0.4 s.
    Muovi(oggetto, riposo, tempoPerVibrazione)
        .SetLocalCoordinate()
        .SetDelay((numeroVibrazioni + 1) * tempoPerVibrazione);
    for (int i = 0; i < numeroVibrazioni; ++i) {
        // The cast avoids an integer division, which would give 0 each time. With 4 vibrations and
        // the usual decay the force is 1, 0.75, 0.5 and 0.25. A count of 0 skips the loop, so
        // there is no division by it.
        const float forza = decadimento.Evaluate(float(i) / numeroVibrazioni);
        // All the moves are created now and told apart by their delays. Each starts from `riposo`,
        // goes out in a random direction and comes back within its own slot, so the next one
        // begins from rest. A modifier of (1, 1, 0) keeps the shake off the z axis.
        Muovi(oggetto, riposo + forza * ampiezza * Engine::Random().OnSphere(), tempoPerVibrazione)
            .SetLocalCoordinate()
            .SetCurva(CurvaAnimazione::Pulse())
            .SetFrom(riposo)
            .SetDelay(i * tempoPerVibrazione);
    }
}

void MirvoTween::CameraHitPOV(Handle<Camera> telecamera, float fovIniziale, float fovFinale,
                              int numeroVibrazioni, float tempoPerVibrazione, const Curve& curva) {
    if (!telecamera) telecamera = Camera::Main();
    if (!telecamera) return Log::Warning("CAMERA SHAKE: Non trovo telecamere!");
    // A field of view of 0 means that none was given. The start must be settled first, since the
    // default end is built on it: a camera at 60 gets 60 and 65.
    if (fovIniziale == 0) fovIniziale = telecamera->fieldOfView;
    if (fovFinale == 0) fovFinale = fovIniziale + 5;
    const Curve& decadimento = Oppure(curva, CurvaAnimazione::LineareInversa());

    for (int i = 0; i < numeroVibrazioni; ++i) {
        // From 60 to 65 with 5 vibrations and the usual decay, the peaks are 65, 64, 63, 62 and
        // 61. The pulse returns to `fovIniziale` after each, so no closing tween is needed as in
        // `Shake`.
        const float picco =
            Lerp(fovIniziale, fovFinale, decadimento.Evaluate(float(i) / numeroVibrazioni));
        Valore(telecamera->Owner(), fovIniziale, picco, tempoPerVibrazione)
            .SetCurva(CurvaAnimazione::Pulse())
            .SetDelay(i * tempoPerVibrazione)
            .SetOnUpdate([telecamera](float fov) {
                // Checked at each update, because the camera may be gone by the time a delayed
                // vibration runs.
                if (telecamera) telecamera->fieldOfView = fov;
            });
    }
}

}  // namespace MirvoFramework
