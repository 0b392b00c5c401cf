#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Scripts/toykit/LimitiFisici.h"

namespace Toys::Buste {

using namespace Engine;

/// A heap of envelopes on a desk, one of them sealed with the heart shown apart as the sample. A
/// shake scatters the heap; picking the right envelope chimes, and a second later a new one is
/// hidden in the heap and the heap is thrown about again.
class EnvelopeController : public Component {
public:
    /// Inactive templates of the plain envelopes, each with a 3D body.
    std::vector<Handle<Object>> listaBustePrefab;
    /// Inactive templates of the envelopes to find, each wired to `Trovato`.
    std::vector<Handle<Object>> listaBusteCuorePrefab;
    Handle<Object> limiteSu;
    Handle<Object> limiteGiu;
    Handle<Object> limiteDx;
    Handle<Object> limiteSx;
    /// The one to find included.
    int busteDaCreare = 1;
    Handle<Object> postoLetteraDaCercare;
    Handle<ToyKit::Shake> shakeScript;
    Clips suonoTrovato;
    Clips suonoShake;
    Handle<Object> container;
    /// Active while the heap is being rebuilt; it covers the heap and takes every touch.
    Handle<Object> bloccoIsResetting;

    /// The last one is the one to find.
    std::vector<Handle<Object>> listaBusteObj;
    int bustaScelta = 0;
    Handle<Object> letteraDaCercare;
    /// The depth of the last envelope placed.
    float z = 0;

    void Trovato();
    void RumoreShake();
    void Reset();
    void Crea();

private:
    void OnStart() override { Crea(); }

    Vec2 PostoACaso() const;
    Handle<Object> Copia(const Object& modello, Vec3 posto);
    void CreaCampione();
    void Ricostruisci();
};

}  // namespace Toys::Buste
