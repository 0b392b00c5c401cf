/*
 * Turns a finger's drag into motion of the mouse's body, the body's velocity into motion of the
 * cursor, and a button press into a point. The drag handlers only record a goal; the physics step
 * steers the body towards it, and the controller reads the resulting velocity every frame. That
 * frame also decides whether the cursor is on the target, and a press relies on the last such
 * answer. Buttons and drag each hold on to the finger that started them and ignore others until it
 * lifts.
 */
#include "Scripts/toys/physics/mouse/ControllerMouse.h"

#include "Engine/math/Random.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/Oggetti.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Mouse {

void ControllerMouse::OnStart() {
    coordinataCursoreInizialeZ = cursore->LocalPosition().z;
    wasOnBottone = isOnBottone;
    scrittaPunti->text = std::to_string(punteggio);
}

void ControllerMouse::OnFrame() {
    const Vec3 v = mouseRigid->Velocity();
    // Near rest the factor is 0.2, for fine aiming; at speed 10 it is 2, so the cursor runs at 20.
    const float k = Remap(Length(v), 0, 10, 0.2f, 2);
    velocitaCursore = Vec2(v.x, v.z) * k;
    MuoviCursore(velocitaCursore * Time::Delta());

    isOnBottone =
        bottone->IsActive() && Distance(cursore->Position(), bottone->Position()) < raggioBottone;
    if (isOnBottone != wasOnBottone)
        CambiaCursore(isOnBottone ? TipoCursore::Mano : TipoCursore::Freccia);

    mouse->LookAt(lookAtMouse->Position(), Axis::up);
    wasOnBottone = isOnBottone;
}

void ControllerMouse::MuoviCursore(Vec2 direzione) {
    if (direzione == Vec2(0)) return;
    const Vec3 altoSx = limiteSchermoAltoSx->LocalPosition();
    const Vec3 bassoDx = limiteSchermoBassoDx->LocalPosition();
    const Vec3 posto = cursore->LocalPosition();
    // The top left corner holds the least x but the greatest y, so the lower bound of y comes from
    // the other corner.
    cursore->SetLocalPosition({Clamp(posto.x + direzione.x, altoSx.x, bassoDx.x),
                               Clamp(posto.y + direzione.y, bassoDx.y, altoSx.y),
                               coordinataCursoreInizialeZ});
}

void ControllerMouse::CambiaCursore(TipoCursore tipo) {
    cursorePuntatore->SetActive(false);
    cursoreManina->SetActive(false);
    const Vec3 punta = cursorePuntatore->Position();
    motionBlurPuntatore->ImpostaPosizioneSamples(punta);
    motionBlurManina->ImpostaPosizioneSamples(punta);
    (tipo == TipoCursore::Freccia ? cursorePuntatore : cursoreManina)->SetActive(true);
}

void ControllerMouse::PulsantePremuto() {
    if (!isOnBottone) return;
    scrittaPunti->text = std::to_string(++punteggio);
    particelleBottone->PlayAt(bottone->Position());
    Play(suonoPunto, 1, 0.05f, 0.7f);
    bottone->SetActive(false);
    InvokeNextFrame(
        *this,
        [this] {
            const Vec3 altoSx = limiteSchermoAltoSx->LocalPosition();
            const Vec3 bassoDx = limiteSchermoBassoDx->LocalPosition();
            Dice& dice = Random();
            bottone->SetLocalPosition({dice.Range(altoSx.x, bassoDx.x),
                                       dice.Range(bassoDx.y, altoSx.y),
                                       bottone->LocalPosition().z});
            // Shrunk before it is shown, so that it never flashes at full size; BackOut then
            // overshoots 1 slightly before settling.
            bottone->SetLocalScale(0.3f).SetActive(true);
            MirvoTween::Scala(bottone, 1, 0.25f).SetCurva(TipoCurvaAnimazione::BackOut);
        },
        1);
}

void ClickDelMouse::OnPress(Tocco& nuovoTocco) {
    if (isPressed) return;
    tocco = nuovoTocco.Ptr();
    isPressed = true;
    Suona(suoniClickGiu);
    // Measured from the resting height, not from where the mesh is now, so that quick clicks which
    // interrupt a tween cannot make the button drift.
    Muovi(coordinataIniziale - lunghezzaClick);
    particella->Play();
    VibrationManager::Instance()->VibraHeavy(true, 0);
    controller->PulsantePremuto();
}

// Only the wheel rolls, and only under the finger that pressed it.
void ClickDelMouse::OnKeep(Tocco& toccoCorrente) {
    if (!isPressed || !IsRotellina() || !toccoCorrente.oggettoPremuto || tocco != toccoCorrente)
        return;
    const float s = toccoCorrente.deltaPosizioneScreen.y * Time::Delta() * 100;
    // Loudness and pitch stop growing at 0.4: an `s` of 0.2 or -0.2 gives 0.5, so half volume and
    // pitch 1. The rotation takes `s` unclamped, with its sign.
    const float w = Remap(Clamp(std::abs(s), 0, 0.4f), 0, 0.4f, 0, 1);
    suonoRotellina->volume = w;
    suonoRotellina->pitch = Remappa(w, 0, 1, 0.9f, 1.1f);
    pulsanteMesh->RotateLocal(AngleAxis(2000 * s, Axis::right));
    if (std::abs(s) > 0.1f) VibrationManager::Instance()->VibraLight(true, 100);
}

void ClickDelMouse::OnRelease(Tocco& toccoCorrente) {
    if (!isPressed || tocco != toccoCorrente) return;
    Suona(suoniClickSu);
    Muovi(coordinataIniziale);
    VibrationManager::Instance()->VibraMedium(true, 0);
    if (IsRotellina()) {
        suonoRotellina->volume = 0;
        suonoRotellina->pitch = 0;
    }
    isPressed = false;
    tocco.reset();
}

void ClickDelMouse::Suona(const Clips& suoni) const {
    const bool destro = pulsante == PulsanteDelMouse::Destro;
    Play(suoni, destro ? 0.8f : 1, destro ? 0 : 0.1f, 1, 0, false, true);
}

void ClickDelMouse::Muovi(float y) const {
    MirvoTween::MuoviY(pulsanteMesh, y, velocitaClick)
        .SetLocalCoordinate()
        .SetCancellaTweenSimili();
}

void TrascinaMouse::OnPress(Tocco& tocco) {
    if (dito) return;
    const std::optional<Vec3> punto = SulPiano(tocco);
    if (!punto) return;
    dito = tocco.Ptr();
    // The offset keeps the body from jumping under the finger: a body at x = 2 taken at 1.5 keeps
    // 0.5, so a finger at 3 aims it at 3.5.
    presa = corpo->Owner().Position() - *punto;
    // Without this, a physics step before the first OnKeep would chase the previous drag's goal.
    meta = corpo->Owner().Position();
}

void TrascinaMouse::OnKeep(Tocco& tocco) {
    if (dito != tocco) return;
    if (const std::optional<Vec3> punto = SulPiano(tocco)) meta = *punto + presa;
}

void TrascinaMouse::OnRelease(Tocco& tocco) {
    if (dito == tocco) dito.reset();
}

void TrascinaMouse::OnPhysicsStep() {
    if (!dito) return;
    Vec3 scarto = meta - corpo->Owner().Position();
    scarto.y = 0;
    // With the default values a lag of 1 gives speed 20, while a lag of 2 would give 40 and is cut
    // to 30.
    corpo->SetVelocity(ClampLength(scarto * potenza, velocitaMassima));
}

std::optional<Vec3> TrascinaMouse::SulPiano(const Tocco& tocco) const {
    const Handle<Camera> telecamera = Camera::Main();
    if (!telecamera) return std::nullopt;
    return telecamera->ScreenRay(Vec2(tocco.posizionePixel)).HitPlane({0, quota, 0}, Axis::up);
}

}  // namespace Toys::Mouse
