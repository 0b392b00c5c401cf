#pragma once

#include "Engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh at its object's pose, bent by the mesh's blend shapes and by bones.
class MeshRenderer : public Renderer {
public:
    /// Which bones move one vertex, and by how much; the weights add up to 1.
    struct Influence {
        glm::ivec4 bones;
        Vec4 weights{1, 0, 0, 0};
    };

    MeshPtr mesh;
    /// Multiplies the colour of every material.
    Color tint;
    /// Reaches the shader as `custom`, without breaking the batch.
    Vec4 custom;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    /// 0 is the mesh itself and 100 the full shape; weights beyond that range overshoot.
    float BlendWeight(int shape) const;
    void SetBlendWeight(int shape, float weight);

    /// Ties the mesh to `bones` as they stand now, with one influence for each vertex.
    void BindSkin(std::vector<Handle<Object>> bones, std::vector<Influence> influences);
    const std::vector<Handle<Object>>& Bones() const { return skin.bones; }

    /// The mesh as it is drawn now, in the object's space.
    const Mesh* DeformedMesh() const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    struct Skin {
        std::vector<Handle<Object>> bones;
        /// From the mesh's space to each bone's, when they were bound.
        std::vector<Mat4> bindPoses;
        std::shared_ptr<const std::vector<Influence>> influences;
    };

    /// The last deformation and what it was made from.
    struct Deformation {
        MeshPtr mesh;
        uint64_t sourceRevision = 0;
        std::vector<float> weights;
        std::vector<Mat4> bones;
    };

    std::vector<Mat4> BoneMatrices() const;

    std::vector<float> blendWeights;
    Skin skin;
    mutable Transient<Deformation> deformation;
};

}  // namespace Engine
