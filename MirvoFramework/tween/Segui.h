#pragma once

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Keeps its object at the offset from a target that it started with, after everything has moved.
/// Its mesh and sprite hide while the target is inactive.
class Segui : public Component {
public:
    /// The world coordinates that are left alone.
    struct AssiBloccate {
        bool x = false;
        bool y = false;
        bool z = false;

        bool IsSomethingBlocked() const { return x || y || z; }
    };

    Handle<Object> target;
    /// The share of the gap closed in a second; 0 leaves no gap.
    float velocitaFollow = 0;
    /// Leaves its parent, keeps the offset between the local positions, and goes with the target.
    bool isShadow = false;
    AssiBloccate bloccaAssi;
    bool copiaRotazione = false;

    void SetRendererAttivo(bool attivo);
    /// One frame's move towards a world point.
    void Posiziona(Vec3 punto);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Quat rotazioneIniziale;
    Vec3 offset;
    bool rendererDisattivato = false;
};

/// Trails a target at a fixed distance; several in a row make a chain.
class SeguiCatena : public Component {
public:
    Handle<Object> target;
    /// The share of the gap closed in a second.
    float velocitaFollow = 20;
    /// World units.
    float distanzaMinima = 1;

private:
    void OnFrame() override;
};

}  // namespace MirvoFramework
