/*
 * Each late frame copies the target line's points into this object's line, then shifts them all or
 * replaces the chosen coordinates.
 */
#include "MirvoFramework/core/OmbraLineRenderer.h"

namespace MirvoFramework {

void OmbraLineRenderer::OnLateFrame() {
    if (!linea) linea = Owner().Get<LineRenderer>();
    if (!linea || !target) return;
    // Starting again from the target's points keeps the offset from adding up frame after frame.
    linea->points = target->points;
    for (Vec3& punto : linea->points) {
        if (modalita == ModalitaOmbra::Offset) {
            punto += offset;
        } else {
            punto = {overrideX.Applica(punto.x), overrideY.Applica(punto.y),
                     overrideZ.Applica(punto.z)};
        }
    }
    if (usaBordo) linea->width = spessoreBordo;
}

}  // namespace MirvoFramework
