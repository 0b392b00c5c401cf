/*
 * Builds new geometry and hands it to a renderer, so that other users of the source mesh see no
 * change. Painting and flipping start from a copy of existing mesh data, while the polygon is
 * built from its points alone. `MuoviLineRenderer` is the exception: it changes the line's own
 * points in place. The `OnReset` methods find the component to work on.
 */
#include "Scripts/toykit/StrumentiMesh.h"

#include "Art/meshes/Edits.h"
#include "MirvoFramework/core/Vettori.h"

namespace ToyKit {

void ImpostaVertexColor::Colora() {
    const MeshPtr originale = meshFilter->mesh;
    if (!originale) return;
    meshFilter->mesh = Mesh::Create(Art::Shapes::Painted(originale->Data(), colore));
    meshFilter->mesh->blendShapes = originale->blendShapes;
    // Blend shapes hold vertices of their own, so painting the base mesh does not reach them.
    for (Mesh::BlendShape& forma : meshFilter->mesh->blendShapes)
        for (Vertex& vertice : forma.vertices) vertice.color = colore;
}

void ImpostaVertexColor::OnReset() {
    meshFilter = Owner().Get<MeshRenderer>();
}

void ImpostaVertexColor::OnStart() {
    if (onStart) Colora();
}

void PlaneFromPoly::CreaMesh() {
    if (!rend) rend = Owner().Add<MeshRenderer>(Mesh::Create(), mat);
    MeshData ventaglio;
    // Fewer than three points enclose no area and leave an empty mesh.
    if (poly.size() >= 3) {
        for (Vec3& punto : poly) punto.z = 0;
        const Vec3 centro = FindCenter();
        // The first vertex is the centre, at the origin because the centre is subtracted from each
        // point. Point i of the polygon thus becomes vertex i + 1.
        std::vector<Vec3> vertici(1);
        for (Vec3 punto : poly) vertici.push_back(punto - centro);

        const std::vector<Vec2> uv = BuildUVs(vertici);
        for (size_t i = 0; i < vertici.size(); ++i)
            ventaglio.vertices.push_back({.position = vertici[i], .uv = uv[i]});
        // The remainder closes the fan: four points give (2, 0, 1), (3, 0, 2), (4, 0, 3) and (1,
        // 0, 4).
        for (size_t i = 1; i <= poly.size(); ++i) ventaglio.AddTriangle(i % poly.size() + 1, 0, i);
        ventaglio.RecalculateNormals();
    }
    rend->mesh = Mesh::Create(std::move(ventaglio));
}

void PlaneFromPoly::AssegnaVertici(std::vector<Vec3> vertici) {
    poly = std::move(vertici);
    CreaMesh();
}

Vec3 PlaneFromPoly::FindCenter() const {
    return MirvoFramework::Centroide(poly);
}

std::vector<Vec2> PlaneFromPoly::BuildUVs(const std::vector<Vec3>& vertici) {
    Bounds limiti;
    for (Vec3 vertice : vertici) limiti.Include(vertice);
    std::vector<Vec2> uv;
    for (Vec3 vertice : vertici)
        uv.emplace_back(InverseLerp(limiti.min.x, limiti.max.x, vertice.x),
                        InverseLerp(limiti.min.y, limiti.max.y, vertice.y));
    return uv;
}

void FlipMesh::FlipCompleto() {
    if (!meshFilter || !meshOriginale) return;
    meshFilter = Owner().Get<MeshRenderer>();
    // Starting from the original each time keeps repeated calls from undoing one another.
    mesh = Mesh::Create(meshOriginale->Data());
    Flip();
    if (flipNormals) FlipNormals();
    meshFilter->mesh = mesh;
}

void FlipMesh::Flip() {
    if (!mesh) return;
    const Vec3 specchio(flipX ? -1 : 1, flipY ? -1 : 1, flipZ ? -1 : 1);
    mesh->Edit() = Art::Shapes::Scaled(mesh->Data(), specchio);
}

void FlipMesh::FlipNormals() {
    if (!mesh) return;
    std::vector<uint32_t>& indici = mesh->Edit().indices;
    // Exchanging the outer two corners turns 0, 1, 2 into 2, 1, 0, which reverses the winding. The
    // vertices and their stored normals are left alone.
    for (size_t i = 0; i + 2 < indici.size(); i += 3) std::swap(indici[i], indici[i + 2]);
}

void FlipMesh::OnReset() {
    meshFilter = Owner().Get<MeshRenderer>();
    if (meshFilter) meshOriginale = meshFilter->mesh;
}

void MuoviLineRenderer::Muovi() {
    // The shift adds up: two calls move the line by twice the offset.
    for (Vec3& punto : lineRenderer->points) punto += offset;
}

void MuoviLineRenderer::OnReset() {
    lineRenderer = Owner().Get<LineRenderer>();
}

}  // namespace ToyKit
