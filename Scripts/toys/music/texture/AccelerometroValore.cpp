/*
 * Scrolls a repeating texture and fades it to the next picture when a touch begins. Each frame
 * advances the offset, then looks for a new touch; `CambiaSprite` hands the fade to a tween, whose
 * end calls `FineTransizione` to step the indices and reset the material. `isFading` is set for
 * that whole span and turns further touches away.
 */
#include "Scripts/toys/music/texture/AccelerometroValore.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Motivi {

using MirvoFramework::MirvoTween;

void AccelerometroValore::OnStart() {
    tilingOffset = Vec4(1, 1, 0, 0);
    materiale->Set("_Texture", listaSprite[0])
        .Set("_TextureSecondaria", listaSprite[1])
        .Set("_Lerp", 0.0f);
}

void AccelerometroValore::OnFrame() {
    timerUV += Time::Delta() * velocitaOffset;
    if (timerUV >= 1) timerUV -= 1;
    const Vec2 offset = OffsetVisto();
    if (offset != offsetMostrato) {
        offsetMostrato = offset;
        materiale->Set("_TilingOffset", Vec4(tilingOffset.x, tilingOffset.y, offset.x, offset.y));
    }

    const std::span<const Touch> tocchi = Input::Touches();
    if (!tocchi.empty() && tocchi.front().phase == Touch::Phase::Began) CambiaSprite();
}

Vec2 AccelerometroValore::OffsetVisto() const {
    const Vec2 offset(timerUV, -timerUV);
    if (!telecamera || latoRipetizione <= 0) return offset;
    // One screen pixel in repeats of the picture: a view 16 units high on 1600 pixels gives 0.01
    // units, and with repeats of 4.4 units about 0.0023.
    const float pixel =
        2 * telecamera->orthographicSize / float(telecamera->PixelSize().y) / latoRipetizione;
    return Vec2(std::round(offset.x / pixel), std::round(offset.y / pixel)) * pixel;
}

void AccelerometroValore::CambiaSprite() {
    if (isFading) return;
    isFading = true;
    MirvoFramework::Play(suonoCambio, 1, 0, 0.8f);
    MirvoTween::Valore(Owner(), 0, 1, velocitaTransizione)
        .SetOnUpdate(std::function<void(float)>(
            [materiale = materiale](float valore) { materiale->Set("_Lerp", valore); }))
        .SetOnComplete(*this, &AccelerometroValore::FineTransizione);
}

void AccelerometroValore::FineTransizione() {
    isFading = false;
    AumentaIndice();
    // The fade ends on the second picture alone, so making that one the first and setting the mix
    // to 0 in the same step changes nothing on screen.
    materiale->Set("_Texture", listaSprite[indiceSprite])
        .Set("_TextureSecondaria", listaSprite[indiceSpriteSuccessivo])
        .Set("_Lerp", 0.0f);
}

void AccelerometroValore::AumentaIndice() {
    const int numero = static_cast<int>(listaSprite.size());
    if (++indiceSprite >= numero) indiceSprite = 0;
    if (++indiceSpriteSuccessivo >= numero) indiceSpriteSuccessivo = 0;
}

}  // namespace Toys::Motivi
