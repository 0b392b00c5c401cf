// The touch visualiser: a hand under one finger, and a ring under each of several.
#include "Engine/scene/Scene.h"
#include "MirvoFramework/input/VisualizzatoreTocchi.h"
#include "Scripts/shell/Pannelli.h"

namespace Shell {
namespace {

Object& Alone(Object& canvas) {
    UiImage& disco =
        Ui::AddDisc(canvas, "Alone", UiLayout::Centred(Vec2(78)), Palette::white.WithAlpha(0.35f));
    UiImage& anello = Ui::AddDisc(disco.Owner(), "Anello", UiLayout::Fill(), Palette::coral);
    anello.outline = 5;
    ConScatto(disco.Owner());
    return disco.Owner();
}

Object& Dito(Object& canvas) {
    constexpr Vec2 polpastrello{48 / 128.0f, 1 - 16 / 160.0f};
    Object& dito = Ui::AddRect(canvas, "Dito", UiLayout::Centred({})).Owner();
    Ui::AddImage(dito, "Mano", UiLayout::Centred({104, 130}).WithPivot(polpastrello),
                 Disegno("dito"));
    ConScatto(dito);
    return dito;
}

void Costruisci(Object& radice) {
    Canvas& canvas = Ui::AddCanvas(radice, "Schermo", Ordine::visualizzatore);
    canvas.takesPointers = false;
    VisualizzatoreTocchi& visualizzatore = radice.Add<VisualizzatoreTocchi>();
    visualizzatore.containerAloni = canvas.Owner();
    visualizzatore.prefabAlone = Alone(canvas.Owner());
    visualizzatore.prefabDito = Dito(canvas.Owner());
    // Far above and to the left, so that the hand leans as a right hand does.
    visualizzatore.targetDito =
        Ui::AddRect(canvas.Owner(), "Bersaglio", UiLayout::At(UiAnchor::topLeft, {-200, 900}, {}))
            .Owner();
}

const Resource risorsa("Prefab/VisualizzatoreTocco", Costruisci);

}  // namespace
}  // namespace Shell
