/*
 * Draws a mesh, one entry in the list per section, after bending it on the processor if blend
 * weights or bones ask for that. WorldBounds and Submit both go through DeformedMesh, which keeps
 * its last result and rebuilds it only when the source mesh, the weights or the bone matrices
 * differ. Shapes are blended first and bones applied to the outcome.
 */
#include "Engine/render/MeshRenderer.h"

#include "Engine/platform/Log.h"

namespace Engine {
namespace {

void AddBlendShape(std::vector<Vertex>& result, const std::vector<Vertex>& base,
                   const std::vector<Vertex>& shape, float amount) {
    for (size_t i = 0; i < std::min(base.size(), shape.size()); ++i) {
        // The difference is taken from the base and not from the result so far, so several shapes
        // add up whatever their order.
        result[i].position += (shape[i].position - base[i].position) * amount;
        result[i].normal += (shape[i].normal - base[i].normal) * amount;
        result[i].occlusion += (shape[i].occlusion - base[i].occlusion) * amount;
        result[i].color = result[i].color + (shape[i].color - base[i].color) * amount;
    }
}

void ApplyBones(std::vector<Vertex>& vertices,
                const std::vector<MeshRenderer::Influence>& influences,
                const std::vector<Mat4>& bones) {
    for (size_t i = 0; i < std::min(vertices.size(), influences.size()); ++i) {
        Vec3 position, normal;
        for (int k = 0; k < 4; ++k) {
            const float weight = influences[i].weights[k];
            // An unused slot is skipped. The weights are not normalised here: a sum of 0.5 would
            // draw the vertex halfway to the origin.
            if (weight == 0) continue;
            const Mat4& bone = bones[influences[i].bones[k]];
            position += TransformPoint(bone, vertices[i].position) * weight;
            normal += TransformVector(bone, vertices[i].normal) * weight;
        }
        vertices[i].position = position;
        vertices[i].normal = normal;
    }
}

/// The identity where the object has been scaled to nothing, and so shows nothing.
Mat4 WorldToLocal(const Object& object) {
    const Mat4& matrix = object.Matrix();
    // The determinant goes with the cube of the scale, so the limit is tiny: a scale of 0.001
    // gives 1e-9 and is still inverted.
    return std::abs(glm::determinant(matrix)) > 1e-18f ? glm::inverse(matrix) : Mat4(1);
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    materials = {std::move(material)};
}

float MeshRenderer::BlendWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(blendWeights) ? blendWeights[shape] : 0;
}

void MeshRenderer::SetBlendWeight(int shape, float weight) {
    if (shape < 0) return;
    // Shapes passed over on the way get weight 0.
    if (shape >= std::ssize(blendWeights)) blendWeights.resize(shape + 1);
    blendWeights[shape] = weight;
}

void MeshRenderer::BindSkin(std::vector<Handle<Object>> bones, std::vector<Influence> influences) {
    const auto isStray = [&](const Influence& influence) {
        return glm::any(
            glm::greaterThanEqual(glm::uvec4(influence.bones), glm::uvec4(bones.size())));
    };
    // ApplyBones indexes the bones without a check, so a bad skin is refused here and the previous
    // one stays.
    if (std::ranges::any_of(influences, isStray)) {
        return Log::Error("The skin of \"{}\" names a bone that it does not have", Owner().name);
    }
    skin = {std::move(bones), {}, std::make_shared<std::vector<Influence>>(std::move(influences))};
    for (const Handle<Object>& bone : skin.bones) {
        // Leads from this object's space to the bone's, as both stand now. So the bones must exist
        // and be in their rest pose when this is called.
        skin.bindPoses.push_back(WorldToLocal(*bone) * Owner().Matrix());
    }
}

std::vector<Mat4> MeshRenderer::BoneMatrices() const {
    std::vector<Mat4> matrices(skin.bones.size(), Mat4(1));
    if (matrices.empty()) return matrices;
    const Mat4 toLocal = WorldToLocal(Owner());
    for (size_t i = 0; i < matrices.size(); ++i) {
        // In the rest pose the three cancel out to the identity. A bone that is gone keeps the
        // identity, so its vertices stay where the mesh has them.
        if (skin.bones[i]) matrices[i] = toLocal * skin.bones[i]->Matrix() * skin.bindPoses[i];
    }
    return matrices;
}

const Mesh* MeshRenderer::DeformedMesh() const {
    const bool blended =
        std::ranges::any_of(blendWeights, [](float weight) { return weight != 0; });
    // An undeformed mesh is returned itself and not copied, so renderers that share it can still
    // be drawn together.
    if (!mesh || (!blended && skin.bones.empty())) return mesh.get();

    Deformation& last = *deformation;
    std::vector<Mat4> bones = BoneMatrices();
    if (last.sourceRevision == mesh->Revision() && last.weights == blendWeights &&
        last.bones == bones) {
        return last.mesh.get();
    }
    // The same Mesh object is refilled, which keeps its device buffers.
    last = {last.mesh ? last.mesh : Mesh::Create(), mesh->Revision(), blendWeights,
            std::move(bones)};
    std::vector<Vertex>& vertices = (last.mesh->Edit() = mesh->Data()).vertices;
    for (size_t i = 0; i < std::min(blendWeights.size(), mesh->blendShapes.size()); ++i) {
        if (blendWeights[i] == 0) continue;
        // Weights are percentages: 100 is the whole shape.
        AddBlendShape(vertices, mesh->Data().vertices, mesh->blendShapes[i].vertices,
                      blendWeights[i] / 100);
    }
    if (!last.bones.empty()) ApplyBones(vertices, *skin.influences, last.bones);
    return last.mesh.get();
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? DeformedMesh()->LocalBounds().Transformed(Owner().Matrix()) : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
    const Mesh* shown = DeformedMesh();
    if (!shown || materials.empty()) return;
    // Sections beyond the last material share it.
    for (int section = 0; section < shown->SectionCount(); ++section) {
        // With three sections and two materials the indices are 0, 1, 1.
        const MaterialPtr& material = materials[std::min<size_t>(section, materials.size() - 1)];
        list.Add({.mesh = shown,
                  .section = section,
                  .material = material.get(),
                  .matrix = Owner().Matrix(),
                  .tint = tint,
                  .custom = custom});
    }
}

}  // namespace Engine
