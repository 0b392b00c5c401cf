/*
 * Rebuilds a metaball surface late in each frame: the spheres become a list of centres and sizes,
 * the grid marches over that list into the mesh, and the new normals give the texture coordinates.
 * Grid and mesh are made together. The renderer holds the same mesh, so an edit needs no new
 * assignment.
 */
#include "Scripts/toykit/MCBlob.h"

namespace ToyKit {

void MCBlob::Regen() {
    griglia->emplace(dim);
    mesh = Mesh::Create();
    Owner().GetOrAdd<MeshRenderer>().mesh = mesh;
}

void MCBlob::OnStart() {
    if (BlobObjectsLocations.empty())
        BlobObjectsLocations = Owner().GetAllInChildren<SphereCollider>();
    Regen();
}

void MCBlob::OnLateFrame() {
    UpdateBlobs();
    MeshData& superficie = mesh->Edit();
    (*griglia)->March(blobs, isoLevel, superficie);
    // The normal is moved as a point, so a picture slides over the blob as its object moves.
    const Mat4& posa = Owner().Matrix();
    for (Vertex& vertice : superficie.vertices)
        vertice.uv = (Vec2(Normalized(TransformPoint(posa, vertice.normal))) + 1.0f) * 0.5f;
}

void MCBlob::Ridimensiona(glm::ivec3 celle) {
    dim = celle;
    // Before the start there is no grid, so the size is only stored for `OnStart` to use.
    if (*griglia) Regen();
}

void MCBlob::UpdateBlobs() {
    blobs.clear();
    for (const Handle<SphereCollider>& sfera : BlobObjectsLocations) {
        if (!sfera) continue;
        const Object& oggetto = sfera->Owner();
        // Only the x scale counts: radius 0.5 at scale 0.4 gives 2 * 0.5 * 0.4 = 0.4.
        blobs.emplace_back(oggetto.LocalPosition(), 2 * sfera->Radius() * oggetto.LocalScale().x);
    }
}

}  // namespace ToyKit
