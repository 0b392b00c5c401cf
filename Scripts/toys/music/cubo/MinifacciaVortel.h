#pragma once

#include <array>

#include "Engine/scene/Object.h"
#include "MirvoFramework/core/Enumerazioni.h"

namespace Toys::Cubo {

using namespace Engine;
using namespace MirvoFramework;

enum class ColoreVortel { Giallo, Bianco, Rosso, Blu, Verde, Arancione };

/// One sticker. It faces along its own up axis.
class MinifacciaVortel : public Component {
public:
    /// In the order of `Direzione`.
    static constexpr std::array direzioniVettoriali{Axis::up,    Axis::down, Axis::left,
                                                    Axis::right, Axis::back, Axis::forward};

    ColoreVortel colore = ColoreVortel::Giallo;
    /// As of the last `GetDirezione`.
    Direzione direzione = Direzione::Up;
    Handle<Object> cubettoParente;

    /// Where it faces now; `Up` if that is near none of the six directions.
    Direzione GetDirezione();
    /// Whether two unit vectors are within 60 degrees of each other.
    static bool VettoriUguali(Vec3 uno, Vec3 due) { return LengthSquared(uno - due) < 1; }

private:
    void OnReset() override;
};

/// Marks one of the 27 small cubes.
class CubettoVortel : public Component {};

/// Marks the middle of an outer face.
class FacciaVortel : public Component {
public:
    Direzione direzione = Direzione::Up;
};

/// Marks a pivot about which a slice turns.
class PernoVortel : public Component {};

}  // namespace Toys::Cubo
