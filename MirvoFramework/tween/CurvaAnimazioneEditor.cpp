/*
 * Refreshes the displayed keys and makes the curve loop on validation, and prints the curve on
 * request.
 */
#include "MirvoFramework/tween/CurvaAnimazioneEditor.h"

#include "MirvoFramework/core/Piattaforma.h"

namespace MirvoFramework {

void CurvaAnimazioneEditor::Stampa() const {
    StampaCurvaAnimazione(curva);
}

void CurvaAnimazioneEditor::OnValidate() {
    // The list is a copy, so editing it does not change `curva`.
    AggiornaListaKeyframe();
    curva.before = curva.after = Curve::Wrap::Loop;
}

}  // namespace MirvoFramework
