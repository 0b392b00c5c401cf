#include "Scripts/toys/physics/rigori/Rete.h"

#include "Engine/physics/Body.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Rigori {
namespace {

/// Sways this long at most.
constexpr float durata = 3;

}  // namespace

void Rete::OnContactBegin(const Contact& urto) {
    const Handle<Body> palla = urto.OtherObject().Get<Body>();
    if (!palla) return;
    const float velocita = urto.Speed();
    if (velocita < 1) return;
    // The cords give instead of throwing it back: what is left of its speed runs along the net,
    // with a little still into it.
    const Vec3 prima = urto.relativeVelocity;
    const Vec3 lungo = prima - urto.normal * Dot(prima, urto.normal);
    palla->SetVelocity(lungo * trattenuta + urto.normal * 0.3f);
    palla->SetSpin(palla->Spin() * trattenuta);

    spinta = urto.normal * std::min(velocita * cedevolezza, spintaMassima);
    maglia->Set("_Colpo", Vec4(urto.point, portata));
    tempoDalColpo = 0;
    MirvoFramework::Play(suoni, 1, 0.1f, std::clamp(velocita / 20, 0.25f, 1.0f));
}

void Rete::OnFrame() {
    if (tempoDalColpo >= durata) return;
    tempoDalColpo += Time::Delta();
    const float t = std::min(tempoDalColpo, durata);
    // It gives within a few hundredths of a second, then swings back once, a little past where
    // it hung, and settles.
    const float ampiezza = (1 - std::exp(-30 * t)) * std::exp(-t / smorzamento) *
                           std::cos(2 * pi * frequenza * t) * (1 - t / durata);
    maglia->Set("_Spinta", Vec4(spinta * ampiezza, 0));
}

}  // namespace Toys::Rigori
