#pragma once

#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::LibroDaColorare {

using namespace MirvoFramework;

class ControllerColoringBook;

/// A cup of paint, which swells when it is tapped and gives the brush its colour.
class CoppettaTempera : public Component {
public:
    Handle<ControllerColoringBook> controller;
    /// The paint in the cup.
    Handle<Object> tempera;
    Handle<MeshRenderer> temperaMesh;

    Color colore;
    bool isPressing = false;

    void ColoraContenuto(Color nuovoColore);
    void OnTap(Tocco& tocco);
};

}  // namespace Toys::LibroDaColorare
