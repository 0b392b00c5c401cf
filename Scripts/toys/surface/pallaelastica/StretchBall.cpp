/*
 * Runs the ball through three states: held, flying and going home. The touch handlers set the
 * finger flags, and Deforma turns finger positions into the stretch, the pose and the blend
 * weights. EsciTocco may launch the ball through Lancia, which sets isFliyng and so shuts out new
 * grabs. OnFrame does the rest: it ends the flight, glides the ball home, lets the weights sag,
 * and picks face and volume from the flags and the stretch.
 */
#include "Scripts/toys/surface/pallaelastica/StretchBall.h"

#include <algorithm>

#include "Engine/platform/Log.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::PallaElastica {
namespace {

constexpr float sogliaSpavento = 0.5f;
/// Below these the ball counts as still and a weight or a volume as gone.
constexpr float velocitaFerma = 0.05f;
// Easing by a fraction a frame gets close to zero without reaching it, so small rests are cut to
// exactly 0.
constexpr float pesoNullo = 0.01f;
constexpr float volumeNullo = 0.0005f;
/// Nearer than this to the resting point the ball is home.
constexpr float aCasa = 0.002f;

// A weight of 30 with a fraction of 0.2 becomes 24. A fraction above 1, from a long frame, ends at
// 0 through the clamp.
float VersoZero(float valore, float frazione) {
    const float nuovo = std::clamp(Lerp(valore, 0.0f, frazione), 0.0f, 100.0f);
    return nuovo < pesoNullo ? 0 : nuovo;
}

}  // namespace

void StretchBall::OnStart() {
    pallaContainerRigid = pallaContainer->Get<Body>();
    Faccia(textureDorme);
}

int StretchBall::Dito(const Tocco& tocco) {
    if (tocco.tipoTocco == Tocco::TipoTocco::Mouse) return 0;
    if (tocco.tipoTocco != Tocco::TipoTocco::Touch) return -1;
    return tocco.fingerId <= 1 ? tocco.fingerId : -1;
}

Vec3 StretchBall::PuntoDito(const Tocco& tocco) const {
    const Handle<Camera> camera = Camera::Main();
    const Vec3 riposo = centro->Position();
    // Without a camera, or when the line of sight misses the plane, the touch's own world position
    // stands in.
    if (!camera) return tocco.posizioneWorld;
    const Ray raggio = camera->ViewportRay(Vec2(tocco.posizioneScreen));
    return raggio.HitPlane(riposo, Axis::back).value_or(tocco.posizioneWorld);
}

void StretchBall::EntraTocco(Tocco& tocco) {
    // A flying ball cannot be grabbed; touches count again once OnFrame has ended the flight.
    if (isFliyng) return;
    const int dito = Dito(tocco);
    if (dito == 0) toccoOn_0 = true;
    if (dito == 1) toccoOn_1 = true;
    if (dito >= 0) Play(suoniPresa, 1, 0.1f, 0.5f);
}

void StretchBall::Deforma(Tocco& tocco) {
    // Keep comes for every finger: only one that pressed the ball, and holds it, steers it.
    if (isFliyng || !tocco.oggettoPremuto || tocco.IsFinito()) return;
    const int dito = Dito(tocco);
    if (dito < 0) return;
    // Letting go with finger 0 also clears finger 1's flag. If finger 1 is still on the ball when
    // finger 0 takes hold again, this line brings it back in.
    if (toccoOn_0 && dito == 1) toccoOn_1 = true;
    if (!(dito == 0 ? toccoOn_0 : toccoOn_1)) return;

    const float dt = Time::Delta();
    const Vec3 dove = PuntoDito(tocco);
    const Vec3 riposo = centro->Position();
    if (toccoOn_0 && toccoOn_1) {
        (dito == 0 ? posizioneTocco1 : posizioneTocco2) = dove;
        // The call for one finger updates its own point and uses the other's last one. Points 1.9
        // apart give a weight of 12 * 1.9 = 22.8.
        allungamento = Distance(posizioneTocco1, posizioneTocco2);
        Peso(0, 0);
        Peso(1, std::clamp(12 * allungamento, 0.0f, 100.0f));
        const Vec3 mezzo = (posizioneTocco1 + posizioneTocco2) / 2.0f;
        const Vec3 qui = pallaContainer->Position();
        pallaContainer->SetPosition(Lerp(qui, mezzo, std::clamp(dt * 12, 0.0f, 1.0f)));
        // Two points that nearly coincide give no direction to look in, so the ball keeps its
        // rotation.
        if (Distance(posizioneTocco1, pallaContainer->Position()) > 1e-3f)
            pallaContainer->LookAt(posizioneTocco1, Axis::forward);
    } else {
        // The finger writes its own point, which is the one it launches from.
        (dito == 0 ? posizioneTocco1 : posizioneTocco2) = dove;
        // A finger 1.1 from rest gives a stretch of 0.69 and a weight of 27.5. The scare at 0.5
        // therefore starts 0.8 away.
        allungamento = Distance(riposo, dove) / 1.6f;
        pallaContainer->SetPosition(riposo);
        if (Distance(riposo, dove) > 1e-3f) pallaContainer->LookAt(dove, Axis::forward);
        Peso(0, std::clamp(40 * allungamento, 0.0f, 100.0f));
        // What is left of a two-finger stretch fades here while one finger goes on pulling.
        Peso(1, VersoZero(meshPalla->BlendWeight(1), dt * 30));
    }
    // The pose is set by hand while the ball is held, so no speed may be left to carry it off.
    // Clearing rientro keeps a ball caught on its way home from sounding its arrival later.
    pallaContainerRigid->SetVelocity({});
    rientro = false;
}

void StretchBall::EsciTocco(Tocco& tocco) {
    // Bound to exit and to the lift: whichever comes first lets go, and the other finds nothing.
    if (isFliyng) return;
    const int dito = Dito(tocco);
    if (dito == 0 && toccoOn_0) {
        toccoOn_1 = false;
        // Finger 0 launches only after a pull past the scare threshold; a shorter one leaves
        // OnFrame to let the ball sag back. Finger 1 below launches at any stretch.
        if (allungamento > sogliaSpavento) Lancia(posizioneTocco1);
        toccoOn_0 = false;
    } else if (dito == 1 && toccoOn_1) {
        toccoOn_0 = false;
        Lancia(posizioneTocco2);
        toccoOn_1 = false;
    } else {
        return;
    }
    // Lancia has played its own sound, so this one is for a release without a launch.
    if (!isFliyng) Play(suoniRilascio, 0.9f, 0.1f, 0.45f);
}

void StretchBall::AnnullaTocco(Tocco& tocco) {
    const int dito = Dito(tocco);
    // The stretch may keep its last value here; OnFrame still calms the face and the sound,
    // because no finger flag is left.
    if (dito == 0) toccoOn_0 = false;
    if (dito == 1) toccoOn_1 = false;
}

void StretchBall::OnPinch(Gesture&) {
    Log::Info("Pinching");
}

void StretchBall::OnDrag(Tocco&) {
    Log::Info("Touches on the ball: {}", scriptTouchable->NumeroTocchi());
}

void StretchBall::Lancia(Vec3 da) {
    const Vec3 verso = centro->Position() - da;
    const float lunghezza = Length(verso);
    // The cap of 20 is reached from a stretch of about 0.67; a stretch of 0.31 gives about 9.4.
    const float velocita = std::min(maxVelocita, 30 * allungamento);
    // A finger right at the resting point gives no direction, so the speed is zero, and OnFrame
    // ends that flight when the timer runs out.
    pallaContainerRigid->SetVelocity(lunghezza > 1e-4f ? verso / lunghezza * velocita : Vec3{});
    isFliyng = true;
    allungamento = 0;
    timerRitorno = maxTimerRitorno;
    rientro = false;
    Play(suoniLancio, 1, 0.1f, std::clamp(velocita / maxVelocita, 0.3f, 1.0f) * 0.8f);
}

void StretchBall::OnFrame() {
    const float dt = Time::Delta();
    isDeforming = toccoOn_0 || toccoOn_1;
    if (!isDeforming) {
        if (!isFliyng) Faccia(textureDorme);
        const Vec3 riposo = centro->Position();
        // The ball flies freely until the timer runs out; neither the braking nor the way home
        // starts before that.
        if (timerRitorno > 0) {
            timerRitorno -= dt;
        } else {
            const Vec3 qui = pallaContainer->Position();
            const bool vicina = Distance(qui, riposo) < distanzaRitorno;
            const bool ferma = pallaContainerRigid->Speed() < velocitaFerma;
            // Still within reach and moving, the ball is only braked. The flight ends later, when
            // its speed falls below velocitaFerma or it gets out of reach.
            if (isFliyng && vicina && !ferma) {
                const Vec3 velocita = pallaContainerRigid->Velocity();
                pallaContainerRigid->SetVelocity(
                    Lerp(velocita, Vec3{}, std::clamp(dt * potenzaFrizione, 0.0f, 1.0f)));
            } else if (isFliyng || Distance(qui, riposo) > 0) {
                // Out of reach, or come to rest after a weak launch: the flight is over and the
                // ball is called home.
                if (isFliyng) rientro = true;
                isFliyng = false;
                pallaContainerRigid->SetVelocity({});
                const Vec3 dove = Lerp(qui, riposo, std::clamp(dt * 12, 0.0f, 1.0f));
                // The glide alone would only come near the resting point. The snap makes the
                // positions equal, which the arrival check below and the test for being away from
                // home above rely on.
                pallaContainer->SetPosition(Distance(dove, riposo) < aCasa ? riposo : dove);
                if (rientro && pallaContainer->Position() == riposo) {
                    rientro = false;
                    Play(suoniArrivo, 1, 0.1f, 0.4f);
                }
            }
        }
        // Both weights sag whenever no finger holds the ball, so it regains its round shape during
        // the flight too.
        for (const int forma : {0, 1})
            Peso(forma, VersoZero(meshPalla->BlendWeight(forma), dt * 12));
    }

    if (isFliyng) {
        Faccia(textureSpaventata);
        // The squeal fades out in flight from the volume it had when the ball was let go.
        const float volume = Lerp(myAudio->volume, 0.0f, dt * 3);
        myAudio->volume = volume < volumeNullo ? 0 : volume;
    } else if (allungamento < sogliaSpavento || !isDeforming) {
        Faccia(textureDorme);
        myAudio->volume = 0;
    } else if (allungamento > sogliaSpavento) {
        Faccia(textureSpaventata);
        // A stretch of 0.69 with a gain of 24 gives a volume of about 0.83.
        myAudio->volume = allungamento / 20 * guadagnoSquittio;
    }
}

void StretchBall::Faccia(const TexturePtr& texture) {
    // OnFrame asks for a face each frame, so the material is written only when the face changes.
    if (facciaMostrata == texture) return;
    facciaMostrata = texture;
    materiale->Set("_Matcap", texture);
}

void StretchBall::Peso(int forma, float peso) {
    if (meshPalla->BlendWeight(forma) != peso) meshPalla->SetBlendWeight(forma, peso);
}

}  // namespace Toys::PallaElastica
