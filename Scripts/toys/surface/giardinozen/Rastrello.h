#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/render/Camera.h"

namespace Toys::GiardinoZen {

using namespace Engine;

/// A wooden rake that a finger pulls by any point of it: the head follows where it is held as a
/// cart follows its shaft, so its tines always trail behind. Its object is the head's middle,
/// with the handle along local +y and the sand at z = 0; it reads the fingers itself.
class Rastrello : public Component {
public:
    /// The layers of its touch area.
    LayerMask layerMask = 0;
    /// World units from the head to the far end of the handle, and the least hold from the head,
    /// so that a finger on the head still steers it; usually 5 and 0.9.
    float lunghezza = 0;
    float presaMinima = 0;
    /// Where the head's middle may go, in world x and y.
    Vec2 minimo, massimo;
    /// The stones that the head goes round: x and y of the middle, and the radius.
    std::vector<Vec3> sassi;
    /// Knocked wood as it is taken up.
    Clips suonoPresa;

    bool Preso() const { return dito >= 0; }

private:
    void OnFrame() override;
    void Prendi(Vec3 punto, int id);
    void Tira(Vec3 punto);
    /// Pushes the head, lying across `lungo`, out of the stones.
    Vec2 Scansa(Vec2 testa, Vec2 lungo) const;

    /// The finger that holds it, and how far along the handle.
    int dito = -1;
    float presa = 0;
    Vec3 scarto;
};

}  // namespace Toys::GiardinoZen
