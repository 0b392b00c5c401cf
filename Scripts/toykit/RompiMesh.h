#pragma once

#include "Engine/physics/Contact.h"

namespace ToyKit {

using namespace Engine;

/// Swaps an intact object for its twin in pieces, which carry on with its motion. Added to a parent
/// of the two, it takes the first child for the intact one and the second for the broken one.
class RompiMesh : public Component {
public:
    Handle<Object> oggettoIntegro;
    /// The inactive parent of the pieces, each of which has a `Body`.
    Handle<Object> oggettoRotto;
    /// Filled by `PrendiReferences`.
    std::vector<Handle<Object>> pezzi;
    std::vector<Handle<Body>> pezziRigidbody;

    void Rompi(bool esplodi = false);
    /// A contact alone breaks nothing.
    void Rompi(const Contact&) {}
    /// Breaks an object that is in play, and warns about one that is still being built.
    void RompiInspector();

    void PrendiReferences();
    std::vector<Handle<Object>> PrendiChildren() const { return oggettoRotto->Children(); }
    /// Takes the body and the collider from every piece.
    void PulisciPezzi();

private:
    void OnReset() override;
    void CopiaTransform();
};

}  // namespace ToyKit
