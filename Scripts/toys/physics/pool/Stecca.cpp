/*
 * Cancels the parent's z stretch on every late frame so the cue keeps its length, hiding it below
 * 0.001.
 */
#include "Scripts/toys/physics/pool/Stecca.h"

namespace Toys::Pool {

void Stecca::OnLateFrame() {
    const float allungo = Owner().Parent()->LocalScale().z;
    if (allungo < 1e-3f) {
        Owner().SetLocalScale(0.0f);
        return;
    }
    Owner()
        .SetLocalScale({1, 1, 1 / allungo})
        .SetLocalPosition({0, 0, (distanzaMinima + ritiro * allungo) / allungo});
}

}  // namespace Toys::Pool
