#pragma once

#include "Engine/scene/Object.h"

namespace Toys::PingPong {

using namespace Engine;

/// For the visible child of an object that moves in physics steps and has no body: keeps it between
/// the parent's last two positions, so that it does not judder at another frame rate.
class PosaFluida : public Component {
private:
    void OnStart() override { Run(SeguiPassi()); }
    void OnLateFrame() override;

    Routine SeguiPassi();
    Vec3 PosizioneVera() const { return Owner().Parent()->Position(); }

    Vec3 precedente;
    Vec3 corrente;
};

}  // namespace Toys::PingPong
