#pragma once

#include "Engine/render/LineRenderer.h"

namespace MirvoFramework {

using namespace Engine;

/// Makes its object's line the shadow of another: the same points, shifted or flattened.
class OmbraLineRenderer : public Component {
public:
    enum class ModalitaOmbra { Offset, Override };

    /// A value that replaces one coordinate of every point.
    struct ComponenteOverride {
        bool attivo = false;
        float valore = 0;

        float Applica(float coordinata) const { return attivo ? valore : coordinata; }
    };

    Handle<LineRenderer> target;
    ModalitaOmbra modalita = ModalitaOmbra::Offset;
    Vec3 offset;
    ComponenteOverride overrideX, overrideY, overrideZ;
    /// Gives the line the width `spessoreBordo`, in world units.
    bool usaBordo = false;
    float spessoreBordo = 1;

private:
    void OnLateFrame() override;

    Handle<LineRenderer> linea;
};

}  // namespace MirvoFramework
