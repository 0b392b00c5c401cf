/*
 * Draws the knife after the finger and turns what its collider meets into cuts. OnKeep moves it,
 * OnOverlapBegin loosens slices and reports a finished cut to the controller, and OnFrame runs the
 * slow-down timer, the tilt and the advance to the next slice. The controller answers a counted
 * slice through PuoCambiareLivello, and canAbbassarsi then stays true until the knife is lifted,
 * so one slice is not counted twice.
 */
#include "Scripts/toys/surface/sabbia/ColtelloKineticSand.h"

#include "Engine/physics/Body.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/toys/surface/sabbia/ControllerKineticSand.h"

namespace Toys::Sabbia {

void ColtelloKineticSand::OnStart() {
    posizioneIniziale = Owner().Position();
    velocitaLerp = velocitaLerpNormale;
}

void ColtelloKineticSand::OnFrame() {
    const bool tagliando = timerTagliando > 0;
    if (tagliando) {
        timerTagliando -= Time::Delta();
        velocitaLerp = velocitaLerpTagliando;
        VibrationManager::Instance()->VibraLight(true, 200);
    } else {
        velocitaLerp = velocitaLerpNormale;
    }
    if (scriptSuonoSabbia) scriptSuonoSabbia->attivo = tagliando;

    if (Owner().Position().y > controller->altezzaFetta + 1 && canAbbassarsi) {
        touchable->Move(Axis::forward * controller->spessoreFetta);
        canAbbassarsi = false;
    }

    // Maps x from -2.5..2.5 to 0..1 for the tilt: x = 0 gives 0.5 and x = 1 gives 0.7.
    const float t = Clamp01((Owner().Position().x + 2.5f) / 5);
    Owner().SetRotation(Lerp(rotazioneMinima->Rotation(), rotazioneMassima->Rotation(), t));
}

void ColtelloKineticSand::OnKeep(Tocco& tocco) {
    if (!controller->canTap || !preso || !tocco.isOnGameObject) return;
    const Vec3 p = tocco.posizioneWorld;
    // Aims beyond the finger by the remaining gap, at most 1: with the finger 0.4 ahead the target
    // is 0.8 ahead, with it 3 ahead the target is 4. Sideways there is no such lead.
    Vec3 avanti = p - Owner().Position();
    if (Length(avanti) > 1) avanti = Normalized(avanti);
    posizioneVoluta = p + avanti;
    posizioneVoluta.x = Clamp(p.x, -2.5f, 2.5f);

    // At 60 frames a second the knife covers about 23% of the gap at speed 14 and 7% at speed 4.
    // The clamp stops a long frame from carrying it past the target.
    Vec3 posto = Lerp(Owner().Position(), posizioneVoluta, Clamp01(Time::Delta() * velocitaLerp));
    // The upper limit must exceed the altezzaFetta + 1 that OnFrame waits for, which holds only if
    // altezzaFetta is above 1.
    posto.y = Clamp(posto.y, 0.0f, 2 * controller->altezzaFetta);
    Owner().SetPosition(posto);
}

void ColtelloKineticSand::PosizionaColtello() {
    posizioneVoluta = posizioneIniziale;
    posizioneVoluta.z = controller->spessoreFetta * 0.5f + 2.5f;
    posizioneVoluta.x = 2;
    Owner().SetPosition(posizioneVoluta);
    Vec3 piano = touchable->Position();
    piano.y = posizioneVoluta.y;
    touchable->SetPosition(piano);
}

void ColtelloKineticSand::OnOverlapBegin(Collider& other) {
    if (const Handle<Body> corpo = other.AttachedBody()) {
        // A kinematic body is a slice still standing. One already loose is ignored, so it does not
        // slow the knife again.
        if (!corpo->IsKinematic()) return;
        corpo->SetKinematic(false);
        velocitaLerp = velocitaLerpTagliando;
        timerTagliando = tempoTagliando;
        return;
    }
    // Anything without a body is the table.
    if (canAbbassarsi) {
        Play(suonoToccoTavolo, 1, 0.1f);
    } else {
        Play(suonoToccoTavoloSabbioso, 1, 0.1f);
        controller->FettaTagliata();
    }
}

}  // namespace Toys::Sabbia
