#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Material.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"

namespace Toys::Motivi {

using namespace Engine;

/// A pattern that drifts slowly on the diagonal; each new touch cross-fades it to the next picture
/// of the list, and after the last comes the first. Its material's shader mixes two pictures.
class AccelerometroValore : public Component {
public:
    /// Seconds of one cross-fade; about 1.
    float velocitaTransizione = 1;
    /// Shows "_Texture" and "_TextureSecondaria" mixed by "_Lerp", sampled with "_TilingOffset".
    MaterialPtr materiale;
    /// Offset a second, in repeats of the picture.
    float velocitaOffset = 0.1f;
    /// At least two, in order.
    std::vector<TexturePtr> listaSprite;
    /// A soft note as a cross-fade begins.
    Clips suonoCambio;
    /// The view of the pattern, and the world size of one repeat in it. With both, the offset
    /// reaches the material a screen pixel at a time, so that the screen is drawn again only when
    /// it would look different.
    Handle<Camera> telecamera;
    float latoRipetizione = 0;

    int indiceSprite = 0;
    int indiceSpriteSuccessivo = 1;
    bool isFading = false;
    /// Tiling x and y, then offset x and y.
    Vec4 tilingOffset;
    /// 0..1.
    float timerUV = 0;

    /// Begins a cross-fade to the next picture, unless one runs.
    void CambiaSprite();
    void FineTransizione();
    void AumentaIndice();

private:
    void OnStart() override;
    void OnFrame() override;

    /// The offset as a screen shows it.
    Vec2 OffsetVisto() const;
    Vec2 offsetMostrato{-1};
};

}  // namespace Toys::Motivi
