#pragma once

#include "Engine/math/Curve.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Makes a grey gradient texture from a curve, for use while building scenes.
class FalloffGenerator : public Component {
public:
    enum class Direzione { Orizzontale, Verticale };

    /// Brightness by position, 0..1.
    Curve curva = Curve::Smooth();
    Curve::Wrap wrapCurva = Curve::Wrap::PingPong;
    /// How much of the curve the texture spans.
    float intervalloCurva = 1;
    /// Swaps dark and light.
    bool inverti = false;
    /// Swaps the two ends.
    bool rifletti = false;
    /// Derived: along the longer side.
    Direzione direzione = Direzione::Orizzontale;
    Int2 risoluzione{256, 4};
    /// The one made last.
    TexturePtr texture;
    /// Where a tool that saves the texture should put it.
    std::string cartellaSalvataggio = "Modelli/0_Falloff";
    std::string nomeImmagine = "Falloff_";

    void CalcolaDirezione();
    TexturePtr Genera();
    bool IsTextureCreata() const { return texture != nullptr; }
    bool IsOrizzontale() const { return direzione == Direzione::Orizzontale; }
    bool IsVerticale() const { return direzione == Direzione::Verticale; }

private:
    void OnValidate() override { CalcolaDirezione(); }
};

}  // namespace MirvoFramework
