#include "MirvoFramework/input/VisualizzatoreTocchi.h"

#include "Engine/input/Input.h"
#include "MirvoFramework/tween/Transizione.h"

namespace MirvoFramework {

void VisualizzatoreTocchi::OnStart() {
    prefabAlone->SetActive(false);
    prefabDito->SetActive(false);
    listaAloni.clear();
    for (int i = 0; i < numeroDitaMassime; ++i)
        listaAloni.emplace_back(prefabAlone->Clone(Vec3(0), Quat(), containerAloni));
}

// The left mouse button needs no case of its own: it arrives as a finger.
void VisualizzatoreTocchi::OnFrame() {
    const std::span<const Touch> tocchi = Input::Touches();
    const size_t prima = std::exchange(oldNumeroTocchi, tocchi.size());

    if (tocchi.size() == 1) {
        if (prima != 1) Appari(*prefabDito);
        PosizionaDito(tocchi[0].position);
    } else if (prima == 1) {
        Scompari(*prefabDito);
    }

    for (size_t i = 0; i < listaAloni.size(); ++i) {
        Object& alone = *listaAloni[i];
        if (tocchi.size() < 2) {
            alone.SetActive(false);
        } else if (i < tocchi.size()) {
            if (!alone.IsActiveSelf() || i >= prima) Appari(alone);
            alone.SetPosition(Vec3(tocchi[i].position, 0));
        } else if (i < prima) {
            Scompari(alone);
        }
    }
}

void VisualizzatoreTocchi::PosizionaDito(Vec2 pixel) {
    const Vec3 posizione(pixel, 0);
    prefabDito->SetPosition(posizione).SetRotation(
        LookRotation(Axis::forward, targetDito->Position() - posizione));
}

}  // namespace MirvoFramework
