/*
 * Moves the hub's wall when the promoted shelf comes or goes, switches off entries that are out of
 * view, and places the buttons of a shelf.
 */
#include "Scripts/shell/hub/GestoreMenu.h"

#include "Scripts/shell/Controller.h"

namespace Shell {

void GestoreMenu::AttivaScaffaleCrossPromotion() {
    Sposta(gapTraScaffali, -130, 260);
}

void GestoreMenu::DisattivaScaffaleCrossPromotion() {
    Sposta(-gapTraScaffali, 0, 130);
}

// The stretch is relative but both heights are absolute, so the two callers have to alternate. The
// shelves stay put on screen because -130 + 260 equals 0 + 130.
void GestoreMenu::Sposta(float allungamento, float yScaffali, float yScorrimento) {
    if (controller->IsBuildStorvia()) return;
    rect->SetOffsetMin(rect->OffsetMin() - Vec2(0, allungamento));
    containerScaffali->SetAnchoredY(yScaffali);
    rect->SetAnchoredY(yScorrimento);
}

void GestoreMenu::FissaScrollRect() {
    // 130 and 260 are the scrolls that `Sposta` sets without and with the promoted shelf.
    rect->SetAnchoredY(controller->IsBuildStorvia() ? 0 : controller->IsBuildOmbrix() ? 130 : 260);
}

void PoolingMenu::OnFrame() {
    // Checks one frame in three.
    frame = (frame + 1) % 3;
    if (frame == 0) Pooling();
}

void PoolingMenu::Pooling() {
    const float alto = su->Position().y;
    const float basso = giu->Position().y;
    for (const Handle<Object>& voce : obj) {
        const float y = voce->Position().y;
        // An entry exactly on a limit keeps its state.
        if (y != alto && y != basso) voce->SetActive(basso < y && y < alto);
    }
}

void Scaffale::OnReset() {
    // With any other number of children the handles are left as they were.
    if (Owner().ChildCount() != 2) return;
    bottoneDestra = Owner().Child(0)->Get<UiRect>();
    bottoneSinistra = Owner().Child(1)->Get<UiRect>();
}

void Scaffale::UnBottone() {
    bottoneSinistra->Owner().SetActive(false);
    bottoneDestra->SetAnchoredX(0);
}

void Scaffale::DueBottoni() {
    bottoneSinistra->SetAnchoredX(60).Owner().SetActive(true);
    bottoneDestra->SetAnchoredX(-60);
}

}  // namespace Shell
