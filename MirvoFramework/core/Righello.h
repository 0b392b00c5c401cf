#pragma once

#include "Engine/math/Color.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Measures the distance between two objects, for laying out scenes.
class Righello : public Component {
public:
    float misura = 0;
    std::string testoMisura = "0";
    int cifreDecimali = 2;
    /// Multiplies the distance, to show it in another unit.
    float modificatore = 1;
    Handle<Object> uno;
    Handle<Object> due;

    /// For a tool that draws the ruler.
    bool mostraCoordinate = true;
    float raggioSfere = 0.1f;
    Color coloreLinea{1, 1, 0, 1};
    Color coloreSfere = Colors::red;

    /// Makes whichever end is missing, one unit to its side.
    void Inizializza();
    void AggiornaScritta();

private:
    void OnValidate() override { AggiornaScritta(); }
    void OnFrame() override;
};

}  // namespace MirvoFramework
