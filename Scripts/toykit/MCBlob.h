#pragma once

#include "Engine/physics/Collider.h"
#include "Engine/render/MeshRenderer.h"
#include "Scripts/toykit/GrigliaMetaball.h"

namespace ToyKit {

/// Gives its object's mesh renderer a soft surface round some child spheres, anew in every frame.
/// The surface is cut off at the object's unit box, so scale the object to hold it.
class MCBlob : public Component {
public:
    /// A lone sphere's surface lies at its diameter divided by this.
    float isoLevel = 2.25f;
    /// If empty at the start, every sphere collider on and below the object.
    std::vector<Handle<SphereCollider>> BlobObjectsLocations;

    // Cells along each axis. Setting any of them rebuilds the grid.
    int DimX() const { return dim.x; }
    int DimY() const { return dim.y; }
    int DimZ() const { return dim.z; }
    void SetDimX(int celle) { Ridimensiona({celle, dim.y, dim.z}); }
    void SetDimY(int celle) { Ridimensiona({dim.x, celle, dim.z}); }
    void SetDimZ(int celle) { Ridimensiona({dim.x, dim.y, celle}); }
    void ImpostaRisoluzione(int numero) { Ridimensiona(glm::ivec3(numero)); }

    /// Begins again with a new grid and an empty mesh.
    void Regen();

private:
    void OnStart() override;
    void OnLateFrame() override;

    void Ridimensiona(glm::ivec3 celle);
    void UpdateBlobs();

    glm::ivec3 dim{30, 20, 30};
    std::vector<Vec4> blobs;
    Transient<std::optional<GrigliaMetaball>> griglia;
    MeshPtr mesh;
};

}  // namespace ToyKit
