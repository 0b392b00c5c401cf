#pragma once

#include "Engine/physics/Collider.h"
#include "Engine/render/Camera.h"

namespace Toys::Peluche {

using namespace Engine;

/// Keeps the room's ceiling and side walls inside the camera's view, so that a bear lifted high or
/// thrown aside stays whole at any window shape: in a wide window the ceiling comes down, in a
/// narrow one the walls come in. The walls are boxes whose inner faces it moves.
class LimitiVista : public Component {
public:
    Handle<Camera> telecamera;
    Handle<BoxCollider> soffitto, sinistra, destra;
    /// The depth at which the view is narrowest and lowest for the bear: the front wall, in world
    /// z; usually -0.75.
    float zVicino = 0;
    /// How far the bear's drawing reaches beyond its colliders, its arms and ears, with a margin,
    /// in world units; usually 0.22.
    float sporgenza = 0.22f;
    /// The most that the room reaches: up from the floor, and to either side of the middle.
    float altezzaMassima = 3.8f, mezzaLarghezzaMassima = 1.2f;
    /// The least, so that the bear still fits: its body's half width and its height.
    float altezzaMinima = 1.8f, mezzaLarghezzaMinima = 0.55f;

    /// Where the ceiling and the right wall now are; the left wall mirrors the right.
    float Altezza() const;
    float MezzaLarghezza() const;

private:
    void OnStart() override { Adatta(); }
    /// After the camera has fitted itself to the window of the frame.
    void OnLateFrame() override { Adatta(); }
    void Adatta();
};

}  // namespace Toys::Peluche
