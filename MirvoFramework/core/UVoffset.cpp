/*
 * Scrolls a texture by moving the offset half of the material's tiling vector on each frame.
 */
#include "MirvoFramework/core/UVoffset.h"

#include "Engine/scene/Time.h"

namespace MirvoFramework {

void UVoffset::OnStart() {
    if (!materiale) return;
    const Vec4 tiling = materiale->GetVector(Property::tiling);
    // Starts from the offset already held in z and w, so the scroll carries on from there.
    offset = {tiling.z, tiling.w};
}

void UVoffset::OnFrame() {
    if (!materiale) return;
    offset += velocitaUV * Time::Delta();
    if (offset.x > 1) offset.x = 0;
    const Vec2 scala = materiale->GetVector(Property::tiling);
    materiale->Set(Property::tiling, Vec4(scala, offset));
}

}  // namespace MirvoFramework
