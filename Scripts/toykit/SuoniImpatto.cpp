/*
 * Turns contacts into sounds whose volume grows with the impact speed, often with a vibration.
 * `SuonoCollisione` filters by tag and layer and maps the speed onto its own volume range. The
 * classes based on `RumoreImpatto` share `Suona`, whose result tells them whether to vibrate, so
 * an impact too soft to hear gives no pulse either. `CubettoLegno` also times its sliding, and
 * `ParticleTrigger` answers a particle system instead of a contact.
 */
#include "Scripts/toykit/SuoniImpatto.h"

#include "Engine/math/Random.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace ToyKit {

using namespace MirvoFramework;

void SuonoCollisione::Impatto(float velocita, const Object& oggetto) const {
    if (velocita < sogliaRumore) return;
    // When both filters are on, the object must pass both. An empty tag list lets nothing through.
    if (usaTag && std::ranges::count(tagConsentite.tag, oggetto.tag) == 0) return;
    if (usaLayer && !(layerConsentiti & LayerBit(oggetto.Layer()))) return;
    // With the default volumes, speed 15 gives 0.5.
    const float volume = Remap(velocita, 0, 30, volumeMinimoImpatto, volumeMassimoImpatto);
    Play(suoni, 1, randomPitch, volume * modificatoreVolume);
}

bool RumoreImpatto::Suona(const Clips& clips, float velocita, float volume,
                          float variazione) const {
    // At the default threshold of 0, a contact with no speed stays silent.
    if (velocita <= sogliaRumore) return false;
    // Speed 2.5 plays at half of `volume`, and anything from 5 up at all of it.
    Play(clips, 1, variazione, std::min(velocita / 5, 1.0f) * volume);
    return true;
}

void Pallina::OnContactBegin2D(const Contact2D& urto) {
    if (Suona(Clips(1, suono), urto.Speed())) VibrationManager::Instance()->VibraLight();
}

void PallaGommosa::OnStart() {
    // Without colours the ball keeps its material, and no renderer is looked up.
    if (colori.empty()) return;
    const Color colore = colori[Random().Range(0, static_cast<int>(colori.size()))];
    Owner().GetInChildren<Renderer>()->OwnMaterial().SetColor(colore);
}

void PallaGommosa::OnContactBegin(const Contact& urto) {
    if (Suona(suoni, urto.Speed(), modificatoreVolume)) VibrationManager::Instance()->VibraMedium();
}

void Rumore3D::OnContactBegin(const Contact& urto) {
    if (Suona(suoni, urto.Speed()) && !noVibrazione) VibrationManager::Instance()->VibraMedium();
}

void SuonoOnCollision::Impatto(float velocita) const {
    // `Suona` is called first, so a pulse length of 0 silences only the vibration.
    if (Suona(suoni, velocita, modificatoreVolume, randomPitch) && vibrazione != 0) {
        VibrationManager::Instance()->Vibra(vibrazione);
    }
}

void CubettoLegno::OnFrame() {
    // A sleeping block is at rest, so its shadow can stay where it is.
    if (trans && !rigid->IsAsleep())
        trans->SetPosition(parent->Position() + Vec3(0, distanza, 0.2f));
    if (slideTime <= sogliaSlide) return;
    Play(suonoSlide, 1, 0.2f, 0.3f, 1);
    slideTime = 0;
}

void CubettoLegno::OnContactBegin2D(const Contact2D& urto) {
    // Every new knock restarts the count towards the next scrape, even one too soft to sound.
    slideTime = 0;
    if (Suona(suoniCubetto, urto.Speed(), modificatoreVolume) && !noVibrazione) {
        VibrationManager::Instance()->VibraMedium();
    }
}

void CubettoLegno::OnContactStay2D(const Contact2D&) {
    // Counts only time spent moving with little spin, so a tumbling block does not scrape.
    if (std::abs(rigid->Spin()) < 1 && rigid->Speed() > 1) slideTime += Time::Delta();
}

void ParticleTrigger::OnCreate() {
    Owner().Get<ParticleSystem>()->onTrigger.Listen(*this, &ParticleTrigger::Suona);
}

void ParticleTrigger::Suona() const {
    Play(suono, 1, 0.2f, 1, 0, true);
}

}  // namespace ToyKit
