/*
 * Shakes an object by hopping between random points around its rest position. In each active frame
 * OnLateFrame adds up the constant, the volumes and the impulses into `intensita`, moves along the
 * current hop, and lets NuovoSalto pick the next point with that strength. Posizione and
 * SetPosizione hide whether the object is an interface element or a plain one.
 */
#include "MirvoFramework/tween/Shaker.h"

#include "Engine/math/Random.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/UiRect.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace MirvoFramework {

void OneShotShake::Update() {
    // Testing before the division also covers a `tempo` of 0: the impulse ends at once and the
    // curve is not evaluated.
    terminato = timerLifeTime >= tempo;
    if (terminato) return;
    timerLifeTime += Time::Delta();
    intensitaCorrente = curva.Evaluate(timerLifeTime / tempo) * intensita;
}

void Shaker::OneShot(float forza, float tempo, const Curve& curva) {
    if (!attivo) return;
    listaOneShot.emplace_back(forza, tempo,
                              curva.IsEmpty() ? CurvaAnimazione::LogaritmicaInversa() : curva);
}

void Shaker::OneShot(const OneShotShake& modello) {
    OneShot(modello.intensita, modello.tempo, modello.curva);
}

void Shaker::Attiva() {
    attivo = true;
    // The first hop starts from where the object stands now, so switching on during the glide of
    // Disattiva causes no jump. NuovoSalto copies this value, so it has to be set first.
    posizioneRandom = Posizione();
    NuovoSalto();
}

// The rest point is the local position shifted by the distance still to go. With local x 130,
// anchored x 30 and a starting anchored x of 25, the glide ends at local x 125.
void Shaker::Disattiva() {
    attivo = false;
    timer = 0;
    // An interface element rests at an anchored position, which is not its local one.
    const Vec3 riposo = Owner().LocalPosition() + posizioneLocalIniziale - Posizione();
    MirvoTween::Muovi(Owner(), riposo, tempoMovimento).SetLocalCoordinate();
}

void Shaker::CercaVolumi() {
    listaVolumi =
        Scene::FindAll<VolumeShaker>(prendiAncheVolumiInattivi ? Search::All : Search::Active);
}

void Shaker::RegistraVolume(Handle<VolumeShaker> volume) {
    if (metodoRicercaVolumi != TipoRicercaVolumi::Observer) return;
    // A volume listed twice would count twice in the sum of IntensitaVolumi.
    if (std::ranges::count(listaVolumi, volume) == 0) listaVolumi.push_back(volume);
}

void Shaker::UnregistraVolume(Handle<VolumeShaker> volume) {
    if (metodoRicercaVolumi == TipoRicercaVolumi::Observer) std::erase(listaVolumi, volume);
}

void Shaker::OnReset() {
    if (!Owner().Get<Camera>()) return;
    Log::Warning(
        "CAMERA SHAKER: Non attaccarmi direttamente ad una telecamera! Attaccala a un parent "
        "apposito!");
}

void Shaker::OnValidate() {
    if (tempoMovimento <= 0) tempoMovimento = 0.001f;
}

void Shaker::OnCreate() {
    // With all three points equal, the object stays at rest until the first hop has run out.
    posizioneLocalIniziale = posizioneRandomPrecedente = posizioneRandom = Posizione();
    listaOneShot.clear();
}

void Shaker::OnEnable() {
    if (usaVolumi && cercaVolumiOnEnable) CercaVolumi();
}

void Shaker::OnLateFrame() {
    if (!attivo) return;
    // Sources add up and are then capped: a constant 0.5 and an impulse at 0.8 give 1.
    // IntensitaVolumi and IntensitaOneShot also advance their timers, so call them just once per
    // frame.
    intensita = Clamp01((usaCostante ? intensitaCostante : 0) +
                        (usaVolumi ? IntensitaVolumi() : 0) + IntensitaOneShot());
    timer += Time::Delta();
    const float parametro = curvaMovimento.Evaluate(InverseLerp(0, tempoMovimento, timer));
    SetPosizione(Lerp(posizioneRandomPrecedente, posizioneRandom, parametro));
    if (timer >= tempoMovimento) NuovoSalto();
}

float Shaker::IntensitaVolumi() {
    if (metodoRicercaVolumi == TipoRicercaVolumi::Continua) {
        // The first search comes after a full interval, and a frequency of 0 searches in every
        // frame.
        if (timerAggiornamentoRicercaVolumi < frequenzaAggiornamentoRicercaVolumi) {
            timerAggiornamentoRicercaVolumi += Time::Delta();
        } else {
            CercaVolumi();
            timerAggiornamentoRicercaVolumi = 0;
        }
    }
    float somma = 0;
    for (const Handle<VolumeShaker>& volume : listaVolumi) {
        if (volume) somma += volume->IntensitaIn(Owner().Position());
    }
    return somma;
}

float Shaker::IntensitaOneShot() {
    float somma = 0;
    for (OneShotShake& impulso : listaOneShot) {
        impulso.Update();
        if (!impulso.IsTerminato()) somma += impulso.GetIntensitaCorrente();
    }
    // Erasing waits until the loop is over, because removing elements inside it would invalidate
    // its iterators.
    std::erase_if(listaOneShot, [](const OneShotShake& impulso) { return impulso.IsTerminato(); });
    return somma;
}

void Shaker::NuovoSalto() {
    timer = 0;
    posizioneRandomPrecedente = posizioneRandom;
    // Points are measured from the fixed rest position, not from the last point, so the shaking
    // cannot drift away.
    posizioneRandom =
        posizioneLocalIniziale + Engine::Random().OnSphere() * modificatoreIntensita * intensita;
}

Vec3 Shaker::Posizione() const {
    const Handle<UiRect> rect = Owner().Get<UiRect>();
    return rect ? rect->AnchoredPosition3D() : Owner().LocalPosition();
}

void Shaker::SetPosizione(Vec3 posizione) {
    if (const Handle<UiRect> rect = Owner().Get<UiRect>()) {
        // Depth is dropped here: an interface element shakes in x and y only.
        rect->SetAnchoredPosition(Vec2(posizione));
    } else {
        Owner().SetLocalPosition(posizione);
    }
}

}  // namespace MirvoFramework
