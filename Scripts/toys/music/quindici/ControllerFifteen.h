#pragma once

#include <span>
#include <utility>
#include <vector>

#include "Engine/math/Random.h"
#include "Engine/scene/Object.h"

namespace Engine {
class TextRenderer;
}

namespace Toys::Quindici {

using namespace Engine;

/// Deals the fifteen puzzle: when the toy starts, the numbers are shuffled and written on the
/// tiles. How the tiles move is `VassoioQuindici`'s business.
class ControllerFifteen : public Component {
public:
    /// The tiles, in reading order of the cells that they are dealt into.
    std::vector<Handle<Object>> cubetti;
    /// The labels, one for each tile of `cubetti`.
    std::vector<Handle<TextRenderer>> cubettiText;
    /// One for each tile; 1 to 15 in reading order, so that each stands in its own cell.
    std::vector<int> numeri;

    /// Swaps each item with one before it, never with itself: every item leaves its place, and the
    /// items make a single cycle. Fifteen numbers so dealt into the cells before an empty last one
    /// can always be slid home, as a single cycle of an odd number of items is an even arrangement.
    template <class T>
    static void ShuffleArray(std::span<T> a) {
        for (int i = static_cast<int>(a.size()) - 1; i >= 1; --i)
            std::swap(a[i], a[Random().Range(0, i)]);
    }
    void AssegnaNumeri();

private:
    void OnStart() override {
        ShuffleArray(std::span(numeri));
        AssegnaNumeri();
    }
};

}  // namespace Toys::Quindici
