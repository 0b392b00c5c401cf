#include "MirvoFramework/input/ToccoVirtuale.h"

#include "Engine/scene/Scene.h"

namespace MirvoFramework {

void ToccoVirtuale::OnStart() {
    if (!specificaTouchable) PrendiTouchables();
}

void ToccoVirtuale::OnFrame() {
    for (const ToccoPtr& tocco : listaTocchiCreati) {
        if (tocco) tocco->SetPosizioneVirtuale(Owner().Position(), true);
    }
}

void ToccoVirtuale::PrendiTouchables() {
    listaTouchable.lista = Scene::FindAll<Touchable>();
}

void ToccoVirtuale::Press() {
    if (std::exchange(*haPremuto, true)) return;
    if (!specificaTouchable) PrendiTouchables();
    for (const Handle<Touchable>& touchable : std::vector(listaTouchable.lista)) {
        listaTocchiCreati.push_back(
            touchable ? touchable->CreaToccoVirtuale(Owner().Position(), true) : nullptr);
    }
}

void ToccoVirtuale::Release() {
    Alza(&Touchable::DistruggiTocco);
}

void ToccoVirtuale::Cancel() {
    Alza(&Touchable::CancellaTocco);
}

void ToccoVirtuale::Alza(void (Touchable::*fine)(ToccoPtr)) {
    while (!listaTocchiCreati.empty()) {
        const ToccoPtr tocco = listaTocchiCreati.back();
        listaTocchiCreati.pop_back();
        if (tocco && tocco->GetTouchable()) std::invoke(fine, *tocco->GetTouchable(), tocco);
    }
    *haPremuto = false;
}

void ToccoVirtuale::Tap() {
    AvviaTap(1);
}

void ToccoVirtuale::DoubleTap() {
    AvviaTap(2);
}

void ToccoVirtuale::AvviaTap(int volte) {
    if (!*haPremuto && !tapInCorso->IsRunning()) *tapInCorso = Run(Batti(volte));
}

Routine ToccoVirtuale::Batti(int volte) {
    constexpr float pausa = 0.1f;
    for (int i = 0; i < volte; ++i) {
        if (i > 0) co_await Seconds(pausa);
        Press();
        co_await Seconds(pausa);
        Release();
    }
}

}  // namespace MirvoFramework
