#pragma once

#include "MirvoFramework/input/Draggable.h"

namespace Toys::Pizza {

using namespace MirvoFramework;

/// Lets a finger that lands anywhere on a bowl's heap take a piece of it: the one nearest to the
/// finger, the upper ones first. Pieces in the bowl are taken only so, and those out of it by
/// their own touch, so that one finger never takes two.
class PresaCiotola : public Component {
public:
    std::vector<Handle<Draggable>> pezzi;
    /// Inside the bowl's wall, in world units.
    float raggio = 1;
    /// The layer of the pieces, which a finger on a piece meets first.
    LayerMask layerPezzi = 0;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

private:
    struct Presa {
        ToccoPtr tocco;
        Handle<Draggable> pezzo;
    };

    void OnFrame() override;
    bool InCiotola(const Draggable& pezzo) const;
    Handle<Draggable> Scegli(const Ray& raggio) const;

    std::vector<Presa> prese;
};

}  // namespace Toys::Pizza
