/*
 * Pushes bubbles through by tweening one signed value that drives two opposite blend shapes, and
 * turns boards over with a hop and a half turn. A busy flag on the bubble or the board refuses a
 * second start, and the recorded side changes when the motion has ended.
 */
#include "Scripts/toys/physics/common/BolleDaPremere.h"

#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys {

bool BollaDaPremere::Premi(Direzione verso, float durata, const Curve& curva) {
    if (verso == direzioneBolla || isAnimando) return false;
    isAnimando = true;
    valoreVoluto = verso == Direzione::Up ? 1 : -1;
    VibrationManager::Instance()->VibraHeavy();
    MirvoTween::Valore(skinnedMesh->Owner(), valoreAttuale, valoreVoluto, durata)
        .SetCurva(curva)
        .SetOnUpdate([this](float valore) { AggiornaShape(valore); })
        .SetOnComplete([this] { BollaPremuta(); });
    return true;
}

void BollaDaPremere::AggiornaShape(float valore) {
    valoreAttuale = valore;
    // At -0.4 the weights are 0 and 40; at 0 both vanish.
    skinnedMesh->SetBlendWeight(0, 100 * std::max(valore, 0.0f));
    skinnedMesh->SetBlendWeight(1, 100 * std::max(-valore, 0.0f));
}

void BollaDaPremere::BollaPremuta() {
    isAnimando = false;
    direzioneBolla = Inverso(direzioneBolla);
}

bool PlanciaGirevole::GiraPlancia(Handle<Object> plancia) {
    if (isGirando) return false;
    isGirando = true;
    canTap = false;
    MirvoTween::Salta(plancia, {0, 3, 0}, 0.3f);
    MirvoTween::RuotaZ(plancia, 180, 0.3f).SetAdditivo();
    // Longer than the 0.3 s tweens, so taps return after the board has landed.
    After(Seconds(0.4f), [this] {
        direzioneAttuale = Inverso(direzioneAttuale);
        canTap = true;
        isGirando = false;
    });
    return true;
}

}  // namespace Toys
