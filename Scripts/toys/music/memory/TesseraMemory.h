#pragma once

#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toys/Scena.h"

namespace Engine {
class SpriteRenderer;
}

namespace Toys::Memory {

class ControllerMemory;

enum class TipoTesseraMemory {
    Banana,
    Mela,
    Ciliegia,
    Pera,
    Limone,
    Fragola,
    Susina,
    Arancio,
    Mirtillo
};
constexpr int frutti = 9;

/// A card that lies on the table with its fruit down until it is tapped.
class TesseraMemory : public Component {
public:
    TipoTesseraMemory frutto{};
    Handle<ControllerMemory> controllerMemory;
    /// Flips about its own z axis.
    Handle<Object> meshTessera;
    Handle<Object> ombraTessera;
    Handle<SpriteRenderer> spriteImmagine;
    bool coperta = true;
    /// A flip's length in seconds; longer, and a mismatch would turn a tile back mid-flip.
    float velocitaRotazioneTessera = 0.5f;
    bool isRotating = false;

    void GiraTessera(Tocco& tocco);
    void CreaTessera(TipoTesseraMemory tipoTessera);
    void CopriTessera();

private:
    void Gira();
};

}  // namespace Toys::Memory
