#pragma once

#include "MirvoFramework/input/Touchable.h"

namespace MirvoFramework {

/// A scripted finger: it presses whatever is seen at its object's position, and follows it.
class ToccoVirtuale : public Component {
public:
    struct ListaTouchables {
        std::vector<Handle<Touchable>> lista;

        void AggiungiTouchable() { lista.emplace_back(); }
    };

    /// Presses only `listaTouchable`; otherwise that is refilled from the scene at every press.
    bool specificaTouchable = false;
    ListaTouchables listaTouchable;
    /// One for each listed `Touchable` while the finger is down; null where it was refused.
    ListaTransitoria<ToccoPtr> listaTocchiCreati;

    void Press();
    void Release();
    void Cancel();
    /// Both are refused while the finger is down or tapping.
    void Tap();
    void DoubleTap();
    void SetPosizione(Vec3 posizione) { Owner().SetPosition(posizione); }
    void PrendiTouchables();

private:
    void OnStart() override;
    void OnFrame() override;

    void Alza(void (Touchable::*fine)(ToccoPtr));
    void AvviaTap(int volte);
    Routine Batti(int volte);

    Transient<bool> haPremuto;
    Transient<RoutineHandle> tapInCorso;
};

}  // namespace MirvoFramework
