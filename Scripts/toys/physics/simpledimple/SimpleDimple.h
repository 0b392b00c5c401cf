#pragma once

#include "Engine/audio/Clip.h"
#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toys/physics/common/BolleDaPremere.h"

namespace Toys::SimpleDimple {

/// One small silicone board, which hops and turns over to show its other face.
class ContenitoreSimpleDimple : public PlanciaGirevole {
public:
    /// Mirrored with each turn.
    Handle<Object> ombra;
    Clips suonoPop;

    /// Starts the turn. False while the board is turning already.
    bool Gira();
};

/// A bubble of a board: a press pushes it through to the face that is hidden.
class BollaSimpleDimple : public Component, public BollaDaPremere {
public:
    /// Seconds.
    float durataAnimazioneBolla = 0.2f;
    Curve curvaPremuta;
    Handle<ContenitoreSimpleDimple> contenitore;

    /// For the press event of the bubble's own touch area.
    void OnPress(Tocco& tocco);
};

/// Turns every board over at once, and fades their shadows out and back in as they go.
class ControllerSimpleDimple : public Component {
public:
    ClipPtr suonoGirata;
    /// Shared by the boards' shadows; its "_Alfa" is how dark they are.
    MaterialPtr materialeOmbra;
    std::vector<Handle<ContenitoreSimpleDimple>> simpleDimples;
    bool isGirando = false;

    /// For the flip control.
    void Gira();

private:
    void OnStart() override;

    Routine EffettoGirata();
};

}  // namespace Toys::SimpleDimple
