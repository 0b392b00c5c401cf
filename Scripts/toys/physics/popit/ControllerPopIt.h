#pragma once

#include "Engine/audio/Clip.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toys/physics/common/BolleDaPremere.h"

namespace Toys::PopIt {

/// A silicone board whose bubbles give way under every finger that passes over them.
class ControllerPopIt : public PlanciaGirevole {
public:
    using BollaPopIt = BollaDaPremere;

    /// World units from a bubble's centre; about half the distance between two.
    float raggioTocco = 0.5f;
    /// Seconds.
    float durataAnimazioneBolla = 0.2f;
    Curve curvaPremuta;
    /// One for each variant.
    std::vector<Color> colori;
    /// Where two are within reach, the earlier is pushed.
    std::vector<Handle<Object>> bolleObj;
    /// What hops and turns over.
    Handle<Object> container;
    Handle<Touchable> touchable;
    Handle<Object> ombra;
    MaterialPtr materiale;
    Clips suonoBolla;
    ClipPtr suonoGirata;

    /// One for each of `bolleObj`.
    std::vector<BollaPopIt> bolle;

    void OnKeep(Tocco& tocco);
    void Gira();
    /// Null when no bubble is within reach.
    BollaPopIt* PrendiBolla(Vec3 punto);

private:
    void OnStart() override;
};

}  // namespace Toys::PopIt
