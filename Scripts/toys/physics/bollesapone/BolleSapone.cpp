#include "Scripts/toys/physics/bollesapone/BolleSapone.h"

#include "Engine/animation/Ease.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::BolleSapone {

using namespace MirvoFramework;

/// Where a bubble comes back, just under the screen.
constexpr float ySotto = -6;
/// The bubble eases in over this long as it comes back, in seconds.
constexpr float tempoComparsa = 0.6f;

void Bolla::OnCreate() {
    _renderer = Owner().Get<SpriteRenderer>();
}

void Bolla::OnStart() {
    coloreIniziale = _renderer->color;
    coloreOmbraIniziale = ombra->color;
    col = Owner().Get<Collider2D>();
    scalaIniziale = Owner().LocalScale();
}

void Bolla::OnFrame() {
    const Vec3 posto = Owner().LocalPosition();
    if (!Input::Touches().empty() || !IsIntera() || posto != ultimoPosto)
        ultimoMovimento = Time::Now();
    ultimoPosto = posto;
    const float verso = Time::Now() - ultimoMovimento < tempoQuiete ? 1 : -1;
    const float prima = ampiezza;
    ampiezza = std::clamp(ampiezza + verso * Time::Delta() / tempoQuiete, 0.0f, 1.0f);
    if (ampiezza > 0 || prima > 0) {
        const float w = std::sin(float(Time::Now()) * velocitaAnimazione);
        Owner().SetLocalScale(scalaIniziale * (1 + Eased(Ease::SineInOut, ampiezza) * w / 10));
    }
    _renderer->custom.x = treshold;

    if (!IsIntera()) return;
    for (const Touch& tocco : Input::Touches()) {
        if (tocco.phase != Touch::Phase::Began && tocco.phase != Touch::Phase::Moved) continue;
        const Camera& camera = *Camera::Main();
        const Vec2 punto = Vec2(camera.ScreenToWorld(Vec3(tocco.position, 0)));
        if (Physics2D::TopAt(punto) != col) continue;
        Play(suoni, 1, 0.1f, 1);
        Scompari();
        VibrationManager::Instance()->VibraMedium(true, 0);
        // Once popped it cannot pop again, whatever other finger is on it.
        return;
    }
}

void Bolla::Scompari() {
    col->SetEnabled(false);
    MirvoTween::Alpha(ombra, 0, tempoAnimazione * 0.5f);
    MirvoTween::Valore(Owner(), 0, 1, tempoAnimazione)
        .SetOnUpdate([this](float valore) { treshold = Eased(Ease::CircOut, valore); })
        .SetOnComplete([this] { Scomparsa(); });
    for (const Handle<Object>& riflesso : riflessi) riflesso->SetActive(false);
}

void Bolla::Scomparsa() {
    Owner().SetLocalPosition({Random().Range(-xMassimo, xMassimo), ySotto, 0});
    col->SetEnabled(true);
    treshold = 0;
    ombra->color = coloreOmbraIniziale;
    for (const Handle<Object>& riflesso : riflessi) riflesso->SetActive(true);
    // On a tall screen the place below it is in view: there it fades in rather than appears.
    _renderer->color = coloreIniziale.WithAlpha(0);
    MirvoTween::Colore(_renderer, coloreIniziale, tempoComparsa);
}

void Corrente::OnStart() {
    for (size_t i = 0; i < bolle->bolle.size(); ++i) {
        salita.push_back(Random().Range(velocita.x, velocita.y));
        fase.push_back(Random().Range(0.0f, 6.3f));
        quota.push_back(NuovaQuota(i));
    }
}

float Corrente::NuovaQuota(size_t i) const {
    // Each in a band of its own, so that they spread over the screen.
    const float banda = (quote.y - quote.x) / float(bolle->bolle.size());
    return quote.x + banda * (float(i) + Random().Range(0.15f, 0.85f));
}

void Corrente::OnFrame() {
    const float dt = Time::Delta();
    for (size_t i = 0; i < bolle->bolle.size(); ++i) {
        Object& bolla = *bolle->bolle[i];
        Vec3 posto = bolla.LocalPosition();
        // One that has come back from below rises to a new height.
        if (posto.y < quote.x - 1) quota[i] = NuovaQuota(i);
        const float manca = quota[i] - posto.y;
        if (manca == 0) continue;
        // Full speed until the last unit, then slowing to a stop.
        const float passo = salita[i] * dt * std::clamp(std::abs(manca), 0.15f, 1.0f);
        posto.y = std::abs(manca) <= passo ? quota[i] : posto.y + std::copysign(passo, manca);
        posto.x += deriva * std::cos(float(Time::Now()) * 0.7f + fase[i]) * passo;
        // Within the band that the bubbles come back in, which the screen always shows.
        posto.x = std::clamp(posto.x, -xMassimo, xMassimo);
        bolla.SetLocalPosition(posto);
    }
}

void SfondoCoprente::OnLateFrame() {
    const Vec2 vista(camera->orthographicSize * 2 * camera->Aspect(), camera->orthographicSize * 2);
    if (vista == vistaPrecedente) return;
    vistaPrecedente = vista;
    const Vec2 misura = Owner().Get<SpriteRenderer>()->sprite.size;
    Owner().SetLocalScale(std::max(vista.x / misura.x, vista.y / misura.y));
    const Vec3 centro = camera->Owner().Position();
    Owner().SetPosition({centro.x, centro.y, Owner().Position().z});
}

}  // namespace Toys::BolleSapone
