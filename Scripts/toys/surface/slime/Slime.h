#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Mesh.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Slime {

using namespace Engine;
using namespace MirvoFramework;

/// The slime's mesh as a field of springs: each vertex is pulled back to where it rests, and
/// loses speed as it goes, so that a dent springs back with a wobble.
class MeshDeformer : public Component {
public:
    float springForce = 20;
    /// Of the speed, each second.
    float damping = 5;
    MeshPtr deformingMesh;
    std::vector<Vec3> originalVertices, displacedVertices, vertexVelocities;
    float uniformScale = 1;

    /// Pushes every vertex away from a point in the world, the nearer the harder, for this frame.
    void AddDeformingForce(Vec3 point, float force);
    /// The same push given at once, as the speed it adds, whatever the frame's length.
    void AddDeformingImpulse(Vec3 point, float impulse);
    /// Puts every vertex back where it rests, and still.
    void Rest();
    /// Whether every vertex is back where it rests, and the mesh no longer changes.
    bool IsFermo() const { return fermo; }

private:
    void OnStart() override;
    void OnFrame() override;

    bool fermo = true;
};

/// Turns the fingers on the slime into pushes, with a squish and a buzz where one lands.
class MeshDeformerInput : public Component {
public:
    float force = 10;
    /// How far in front of the surface the push is applied.
    float forceOffset = 0.1f;
    Handle<MeshDeformer> deformer;
    ClipPtr audioClippo;
    /// What the rays may meet.
    LayerMask layerSlime = allLayers;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);

private:
    void OnFrame() override;

    std::optional<RayHit> Colpisci(Ray raggio) const;
    void Spingi(const RayHit& colpo);
    void Schiaccia();
};

/// The look and the feel of the slime, one preset at a time.
class Slime : public Component {
public:
    struct MaterialeSlime {
        MaterialPtr materiale;
        float force = 10;
        float forceOffset = 0.1f;
        float springForce = 20;
        float damping = 5;
        Color coloreSfondo;
    };

    int numeroSlime = 0;
    Handle<Camera> telecamera;
    Handle<MeshDeformer> scriptMeshDeformer;
    Handle<MeshDeformerInput> scriptMeshDeformerInput;
    Handle<MeshRenderer> meshRenderer;
    std::vector<MaterialeSlime> materiali;
    /// The table under the slime, which takes the background colour too.
    Handle<MeshRenderer> sfondo;
    /// The plop of a new slime dropped in.
    Clips suoniCambio;

    void CambiaSlime();
    /// The change button: a new preset, which lands with a plop and a wobble.
    void OnCambia();

private:
    void OnStart() override;
};

}  // namespace Toys::Slime
