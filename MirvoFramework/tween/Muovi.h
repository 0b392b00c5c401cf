#pragma once

#include "MirvoFramework/tween/AnimatoreCiclico.h"

namespace Engine {
class UiRect;
}

namespace MirvoFramework {

/// Moves its object along a curve, over and over. In a scene the curve starts as `Onda`.
class Muovi : public AnimatoreCiclico {
public:
    /// By an offset from the start position, or between two objects.
    enum class TipoMovimento { Vector3, Transform };

    TipoMovimento tipoMovimento = TipoMovimento::Vector3;
    /// The offset at a curve value of 1. An interface element moves its anchored position by it.
    Vec3 vettoreMovimento;
    bool isLocale = false;
    /// Read every frame, so they may move.
    Handle<Object> posizioneIniziale;
    Handle<Object> posizioneFinale;

    Muovi();

    bool IsMovimentoTransform() const { return tipoMovimento == TipoMovimento::Transform; }

private:
    void OnReset() override { curva = Onda(); }
    void OnStart() override;
    void Applica(float valore) override;
    void Riposa() override { Applica(0); }

    Vec3 posizioneInizialeVettore;
    Vec2 posizioneInizialeVettoreAnchored;
    Handle<UiRect> rectTrans;
};

}  // namespace MirvoFramework
