/*
 * Collects draws, each stamped with the placement and clip current when it is added, so both must
 * be set beforehand. Clips form chains through parent indices.
 */
#include "Engine/render/DrawList.h"

namespace Engine {

void DrawList::Add(const Draw& draw) {
    if (!draw.mesh || !draw.material || draw.mesh->Data().indices.empty()) return;
    if (draw.section >= draw.mesh->SectionCount()) return;
    entries.push_back({draw, placement, currentClip});
}

// Equal clips share an index, so that the draws under them can still be batched.
std::optional<Bounds> DrawList::Entry::Reach() const {
    const Bounds& own = draw.mesh->LocalBounds();
    if (!draw.material->GetShader().movesVertices) return own;
    // An unlimited reach gives no box, as the shader may move vertices anywhere.
    if (placement.vertexReach == infinity || own.IsEmpty()) return std::nullopt;
    return Bounds{own.min - placement.vertexReach, own.max + placement.vertexReach};
}

void DrawList::PushClip(const Clip& clip) {
    const NestedClip nested{clip, currentClip};
    currentClip = static_cast<int>(std::ranges::find(clips, nested) - clips.begin());
    if (currentClip == std::ssize(clips)) clips.push_back(nested);
}

// The clip stays in the list, since entries refer to it by index.
void DrawList::PopClip() {
    if (currentClip >= 0) currentClip = clips[currentClip].parent;
}

}  // namespace Engine
